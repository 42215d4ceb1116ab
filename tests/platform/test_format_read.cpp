// Formatted read: field rules, implied decimals, blanks, exponents, kP,
// reversion over records, A fields, and the error statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/io/edit_in.h"
#include "platform/io/format.h"
#include "platform/io/format_exec.h"

namespace qor {
namespace {

TEST(FormatRead, RealFields) {
  const struct {
    const char* format;
    const char* record;
    float expected;
  } cases[] = {
      {"(F5.1)", "  1.5", 1.5f},
      {"(F5.1)", "   15", 1.5f},       // no point: the last d digits are decimals
      {"(F5.2)", "12345", 123.45f},
      {"(F5.2)", "  12.", 12.0f},      // a point overrides d
      {"(F5.1)", "     ", 0.0f},       // all blank
      {"(F5.1)", "", 0.0f},            // short record: blank-padded
      {"(F5.1)", " 1 5 ", 1.5f},       // blanks inside are ignored
      {"(F5.1)", "-  15", -1.5f},
      {"(F8.3)", "1.5E2   ", 150.0f},
      {"(F8.3)", "15E2", 1.5f},        // implied decimals, then the exponent: 0.015E2
      {"(E8.3)", " 1.5D-02", 0.015f},
      {"(E8.3)", "  1.5-02", 0.015f},  // sign alone starts the exponent
      {"(E8.3)", "  1.5+2 ", 150.0f},
      {"(E8.3E1)", "0.100E+6", 1.0e5f},
      {"(E15.8)", " 0.12345678E+01", 1.2345678f},
      {"(F4.1)", "1.234567", 1.23f},  // a field takes only its w characters
      {"(1PF6.2)", "  1500", 1.5f},   // scale without exponent: divided by 10^k
      {"(1PE10.3)", " 1.500E+03", 1500.0f},  // with an exponent: no effect
      {"(-1PF5.1)", "  150", 150.0f},
      {"(f5.1)", "  2.5", 2.5f},
      {"(F6.1)", "1.0e39", INFINITY},  // overflow: checked below as an error
  };
  for (const auto& c : cases) {
    float v = -99.0f;
    IoStatus st = read_text(c.record, c.format, {v});
    if (std::isinf(c.expected)) {
      EXPECT_EQ(st.code, iostat::bad_value) << c.format << " '" << c.record << "'";
      continue;
    }
    EXPECT_TRUE(st.ok()) << c.format << " '" << c.record << "': " << st.message;
    EXPECT_EQ(v, c.expected) << c.format << " '" << c.record << "'";
  }
}

// A plain decimal ("-012.3450") reads as the same value as its digits with
// a power of ten taken by the general reading ("-0 123450E-4": the blank
// keeps it off the plain path), in single and double precision, whatever
// the digits: both are the one decimal number, rounded once.
TEST(FormatRead, PlainDecimalsReadAsTheirExponentForms) {
  std::mt19937 rng(20240);
  int compared = 0;
  for (int n = 0; n < 20000; ++n) {
    const int before = 1 + static_cast<int>(rng() % 15), after = 1 + static_cast<int>(rng() % 14);
    std::string digits;
    for (int i = 0; i < before + after; ++i) digits += static_cast<char>('0' + rng() % (n % 7 == 0 ? 2 : 10));
    const std::string sign = n % 3 == 0 ? "-" : n % 3 == 1 ? "+" : "";
    const std::string plain = sign + digits.substr(0, before) + "." + digits.substr(before);
    const std::string power = sign + digits.substr(0, 1) + " " + digits.substr(1) + "E-" + std::to_string(after);
    float f1 = 1, f2 = 2;
    double d1 = 1, d2 = 2;
    ASSERT_TRUE(fmt::read_real(plain, 0, 0, f1).ok()) << plain;
    ASSERT_TRUE(fmt::read_real(power, 0, 0, f2).ok()) << power;
    ASSERT_TRUE(fmt::read_real(plain, 0, 0, d1).ok()) << plain;
    ASSERT_TRUE(fmt::read_real(power, 0, 0, d2).ok()) << power;
    EXPECT_EQ(std::memcmp(&f1, &f2, sizeof f1), 0) << plain << " " << f1 << " / " << power << " " << f2;
    EXPECT_EQ(std::memcmp(&d1, &d2, sizeof d1), 0) << plain << " " << d1 << " / " << power << " " << d2;
    ++compared;
  }
  EXPECT_EQ(compared, 20000);
}

// A decimal with an exponent (" 0.12345678E+01", "-12.5e-3") reads as the
// same field with a blank inside it, which the general reading takes: the
// same status and the same bits, in single and double precision, also where
// the value overflows, underflows or is subnormal.
TEST(FormatRead, DecimalsWithExponentsReadAsWithBlanksInside) {
  std::mt19937 rng(8815);
  const char* const letters[] = {"E", "e"};
  const char* const exponent_signs[] = {"", "+", "-"};
  int finite = 0, out_of_range = 0;
  for (int n = 0; n < 20000; ++n) {
    const int before = 1 + static_cast<int>(rng() % 12), after = 1 + static_cast<int>(rng() % 12);
    std::string digits;
    for (int i = 0; i < before + after; ++i) digits += static_cast<char>('0' + rng() % (n % 5 == 0 ? 2 : 10));
    const std::string sign = n % 3 == 0 ? "-" : n % 3 == 1 ? "+" : "";
    // Exponents of one to three digits: mostly in range, some far beyond
    // float's and double's.
    const int exponent = static_cast<int>(rng() % (n % 4 == 0 ? 1000 : 60));
    const std::string tail = std::string(letters[n % 2]) + exponent_signs[rng() % 3] +
                             (n % 7 == 0 ? std::string(exponent < 100 ? "0" : "") : "") + std::to_string(exponent);
    const std::string pad(rng() % 3, ' ');
    const std::string field = pad + sign + digits.substr(0, before) + "." + digits.substr(before) + tail + pad;
    const std::string spaced = sign + digits.substr(0, 1) + " " + digits.substr(1, before - 1) + "." +
                               digits.substr(before) + tail + pad;
    float f1 = 1, f2 = 2;
    double d1 = 1, d2 = 2;
    const IoStatus sf1 = fmt::read_real(field, 3, 0, f1), sf2 = fmt::read_real(spaced, 3, 0, f2);
    const IoStatus sd1 = fmt::read_real(field, 3, 0, d1), sd2 = fmt::read_real(spaced, 3, 0, d2);
    ASSERT_EQ(sf1.code, sf2.code) << "'" << field << "' / '" << spaced << "'";
    ASSERT_EQ(sd1.code, sd2.code) << "'" << field << "' / '" << spaced << "'";
    if (sf1.ok()) {
      EXPECT_EQ(std::memcmp(&f1, &f2, sizeof f1), 0) << field << " " << f1 << " / " << f2;
    }
    if (sd1.ok()) {
      EXPECT_EQ(std::memcmp(&d1, &d2, sizeof d1), 0) << field << " " << d1 << " / " << d2;
    }
    (sf1.ok() && std::isfinite(f1) && f1 != 0 ? finite : out_of_range) += 1;
  }
  // Both kinds were met: values read, and values out of float's range.
  EXPECT_GT(finite, 5000);
  EXPECT_GT(out_of_range, 500);
}

// Decimals of few digits, with and without an exponent, read as the same
// field with a blank inside it (the general reading): the same bits in
// single and double precision, also at the edges of the digits and powers
// of ten that float and double hold exactly (2^24, 2^53; 10^10, 10^22).
TEST(FormatRead, ShortDecimalsReadAsWithBlanksInside) {
  std::mt19937_64 rng(4406);
  const std::uint64_t edges[] = {0, 1, 9, (1u << 24) - 1, 1u << 24, (1u << 24) + 1, 99999999,
                                 (std::uint64_t{1} << 53) - 1, std::uint64_t{1} << 53, (std::uint64_t{1} << 53) + 1};
  for (int n = 0; n < 100000; ++n) {
    const std::uint64_t digits = n < 400 ? edges[n % 10] : rng() % (std::uint64_t{1} << (1 + n % 55));
    std::string text = std::to_string(digits);
    const int decimals = 1 + static_cast<int>(rng() % 16);
    if (static_cast<int>(text.size()) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, ".");
    if (n % 2) text += "E" + std::to_string(static_cast<int>(rng() % 61) - 30);
    const std::string sign = n % 3 == 0 ? "-" : "";
    const std::string field = " " + sign + text, spaced = sign + text.substr(0, 1) + " " + text.substr(1);
    float f1 = 1, f2 = 2;
    double d1 = 1, d2 = 2;
    const IoStatus sf1 = fmt::read_real(field, 0, 0, f1), sf2 = fmt::read_real(spaced, 0, 0, f2);
    const IoStatus sd1 = fmt::read_real(field, 0, 0, d1), sd2 = fmt::read_real(spaced, 0, 0, d2);
    ASSERT_EQ(sf1.code, sf2.code) << "'" << field << "'";
    ASSERT_EQ(sd1.code, sd2.code) << "'" << field << "'";
    if (sf1.ok()) {
      ASSERT_EQ(std::memcmp(&f1, &f2, sizeof f1), 0) << field << " " << f1 << " / " << f2;
    }
    if (sd1.ok()) {
      ASSERT_EQ(std::memcmp(&d1, &d2, sizeof d1), 0) << field << " " << d1 << " / " << d2;
    }
  }
}

// Fields next to the exponent form that the plain path leaves to the
// general reading read as before.
TEST(FormatRead, ExponentFieldsOffThePlainPath) {
  const struct {
    const char* record;
    int code;
    float expected;
  } cases[] = {
      {" 0.12345678E+01", iostat::ok, 1.2345678f},
      {" 0.1234E+1", iostat::ok, 0.1234e1f},
      {"-.5000E-2", iostat::ok, -0.005f},        // no digit before the point
      {"  1.5D-02", iostat::ok, 0.015f},         // D exponent
      {"   1.5-02", iostat::ok, 0.015f},         // a sign alone starts the exponent
      {" 0.15E0002", iostat::ok, 15.0f},         // four exponent digits
      {"1.5E-2188888888", iostat::ok, 0.0f},     // ten exponent digits (no int holds them)
      {"1.5E+2188888888", iostat::bad_value, 0.0f},
      {"   15E2", iostat::ok, 1.5f},             // no point: implied decimals first, 0.015E2
      {" 1.5E+ ", iostat::bad_value, 0.0f},      // exponent without digits
      {" 1.5E2x", iostat::bad_value, 0.0f},
      {" 1.5E2.0", iostat::bad_value, 0.0f},
      {" 1.0E+39", iostat::bad_value, 0.0f},     // overflow
      {" 1.0E-50", iostat::ok, 0.0f},            // underflow reads as 0
      {"-1.0E-50", iostat::ok, -0.0f},
  };
  for (const auto& c : cases) {
    float v = -99.0f;
    const IoStatus st = read_text(c.record, "(E15.3)", {v});
    EXPECT_EQ(st.code, c.code) << "'" << c.record << "': " << st.message;
    if (c.code == iostat::ok) {
      EXPECT_EQ(v, c.expected) << "'" << c.record << "'";
      EXPECT_EQ(std::signbit(v), std::signbit(c.expected)) << "'" << c.record << "'";
    } else {
      EXPECT_EQ(v, -99.0f) << "'" << c.record << "'";
      EXPECT_NE(st.message.find(c.record), std::string::npos) << st.message;
    }
  }
}

// An integer field between blanks reads as the same field with a blank
// inside it (taken by the general reading), also out of the item's range.
TEST(FormatRead, PlainIntegersReadAsWithBlanksInside) {
  std::mt19937 rng(1749);
  for (int n = 0; n < 20000; ++n) {
    std::string digits;
    const int count = 1 + static_cast<int>(rng() % 25);  // beyond any integer too
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + rng() % 10);
    const std::string sign = n % 3 == 0 ? "-" : n % 3 == 1 ? "+" : "";
    const std::string pad(rng() % 4, ' ');
    const std::string plain = pad + sign + digits + pad;
    const std::string spaced = sign + digits.substr(0, 1) + " " + digits.substr(1) + pad;
    for (const auto& [lo, hi] : {std::pair<std::int64_t, std::int64_t>{INT32_MIN, INT32_MAX}, {-32768, 32767}}) {
      std::int64_t a = 7, b = 8;
      const IoStatus sa = fmt::read_i(plain, lo, hi, a), sb = fmt::read_i(spaced, lo, hi, b);
      ASSERT_EQ(sa.code, sb.code) << "'" << plain << "' / '" << spaced << "'";
      if (sa.ok()) {
        EXPECT_EQ(a, b) << "'" << plain << "' / '" << spaced << "'";
      }
    }
  }
}

TEST(FormatRead, DoubleFieldsRoundOnceToDouble) {
  double v = 0;
  ASSERT_TRUE(read_text("0.1234567890123456789E+00", "(E25.19)", {v}).ok());
  EXPECT_EQ(v, 0.1234567890123456789);
  float f = 0;
  ASSERT_TRUE(read_text("0.1", "(F3.1)", {f}).ok());
  EXPECT_EQ(f, 0.1f);
  ASSERT_TRUE(read_text("1E-60", "(E5.0)", {f}).ok());  // underflow reads as 0
  EXPECT_EQ(f, 0.0f);
}

TEST(FormatRead, IntegerFields) {
  const struct {
    const char* format;
    const char* record;
    int32_t expected;
  } cases[] = {
      {"(I4)", "  42", 42},   {"(I4)", " -42", -42}, {"(I4)", "    ", 0},   {"(I4)", "4 2 ", 42},
      {"(I3)", "12345", 123}, {"(I2)", "+7", 7},     {"(I11)", "-2147483648", INT32_MIN},
      {"(I4)", "", 0},
  };
  for (const auto& c : cases) {
    int32_t v = -99;
    IoStatus st = read_text(c.record, c.format, {v});
    EXPECT_TRUE(st.ok()) << c.format << " '" << c.record << "': " << st.message;
    EXPECT_EQ(v, c.expected) << c.format << " '" << c.record << "'";
  }
  int16_t s = 0;
  EXPECT_TRUE(read_text(" -300", "(I5)", {s}).ok());
  EXPECT_EQ(s, -300);
  EXPECT_EQ(read_text("40000", "(I5)", {s}).code, iostat::bad_value);
}

TEST(FormatRead, BadFieldsAreErrorsAndLeaveTheItem) {
  const struct {
    const char* format;
    const char* record;
  } cases[] = {
      {"(I4)", "12a4"}, {"(I4)", "1.5"},  {"(I4)", "  - "}, {"(I12)", "99999999999"},
      {"(F5.1)", "1.2.3"}, {"(F5.1)", "abc"}, {"(F5.1)", "1.5E"}, {"(F5.1)", "E5"},
      {"(F5.1)", "  .  "}, {"(F5.1)", "1.5x"}, {"(E8.3)", "1.5E+2.0"}, {"(F5.1)", "*****"},
  };
  for (const auto& c : cases) {
    int32_t i = 7;
    float f = 7.0f;
    bool integer = c.format[1] == 'I';
    IoStatus st = integer ? read_text(c.record, c.format, {i}) : read_text(c.record, c.format, {f});
    EXPECT_EQ(st.code, iostat::bad_value) << c.format << " '" << c.record << "'";
    EXPECT_NE(st.message.find(c.record), std::string::npos) << st.message;
    EXPECT_EQ(i, 7);
    EXPECT_EQ(f, 7.0f);
  }
}

TEST(FormatRead, TextFields) {
  Text<4> t;
  ASSERT_TRUE(read_text("abcdef", "(A)", {t}).ok());  // A: the place's length
  EXPECT_TRUE(t.equals_exactly("abcd"));
  ASSERT_TRUE(read_text("abcdef", "(A6)", {t}).ok());  // wider field: its last characters
  EXPECT_TRUE(t.equals_exactly("cdef"));
  ASSERT_TRUE(read_text("ab", "(A2)", {t}).ok());      // narrower: padded with blanks
  EXPECT_TRUE(t.equals_exactly("ab"));
  ASSERT_TRUE(read_text("x", "(A)", {t}).ok());        // short record
  EXPECT_TRUE(t.equals_exactly("x"));
  char part[3] = {'?', '?', '?'};
  ASSERT_TRUE(read_text("  xyz", "(2X,A3)", {In::text(part, 3)}).ok());
  EXPECT_EQ(std::string_view(part, 3), "xyz");
}

TEST(FormatRead, TextArrays) {
  char flags[6];
  ASSERT_TRUE(read_text("ABCDEF", "(120A1)", {In::text_array(flags, 6, 1)}).ok());
  EXPECT_EQ(std::string_view(flags, 6), "ABCDEF");
  Array1<Text<3>, 3> words;
  ASSERT_TRUE(read_text("one two  x", "(3(A3,1X))", {words}).ok());
  EXPECT_EQ(words(1), "one");
  EXPECT_EQ(words(2), "two");
  EXPECT_TRUE(words(3).equals_exactly(" x"));
  ASSERT_TRUE(read_text_list("'a' b /", {words}).ok());  // the slash ends the list
  EXPECT_EQ(words(2), "b");
  EXPECT_EQ(words(3), " x");
}

TEST(FormatRead, ApRecordOfThirtyNineBytes) {
  int32_t y = 0, m = 0, d = 0;
  Array1<int32_t, 8> ap{};
  float daily = 0;
  std::string rec = " 60  1  1  3  7 15 27 12  9  4  2 10.0\n";
  ASSERT_EQ(rec.size(), 39u);
  ASSERT_TRUE(read_text(rec, "(3I3,8I3,F5.1)", {y, m, d, ap, daily}).ok());
  EXPECT_EQ(y, 60);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(ap(1), 3);
  EXPECT_EQ(ap(8), 2);
  EXPECT_EQ(daily, 10.0f);
}

// Records of a small in-memory unit.
struct Lines {
  std::vector<std::string> lines;
  std::size_t next = 0;
  IoStatus operator()(std::string& rec) {
    if (next >= lines.size()) return IoStatus::eof();
    rec = lines[next++];
    return {};
  }
};

IoStatus read_lines(Lines& src, std::string_view format, std::vector<In> items) {
  return fmt::read_records(format, items, std::ref(src));
}

TEST(FormatRead, ReversionAndSlashTakeFurtherRecords) {
  Lines src{{"  1  2  3", "  4  5  6", "  7"}};
  std::vector<int32_t> v(7, 0);
  ASSERT_TRUE(read_lines(src, "(3I3)", {std::span<int32_t>(v)}).ok());
  EXPECT_EQ(v, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(src.next, 3u);

  Lines two{{"head 9", "  5"}};
  int32_t a = 0, b = 0;
  ASSERT_TRUE(read_lines(two, "(5X,I1,/,I3)", {a, b}).ok());
  EXPECT_EQ(a, 9);
  EXPECT_EQ(b, 5);

  Lines groups{{"T 1 2", " 3 4", " 5"}};
  Text<1> tag;
  int32_t g[5] = {};
  ASSERT_TRUE(read_lines(groups, "(A1,2(I2))", {tag, std::span<int32_t>(g)}).ok());
  EXPECT_EQ(g[4], 5);

  Lines skip{{"1", "2", "3"}};
  ASSERT_TRUE(read_lines(skip, "(I1)", {}).ok());  // a read without items takes one record
  EXPECT_EQ(skip.next, 1u);
}

TEST(FormatRead, RealsUnderAnIntegerFormatTakeTheIntegers) {
  // An old archive record reads its group 47 of reals with "(40I3)": 43
  // items over two lines, the rest of the second line skipped, the places
  // beyond the count left as they were.
  std::string line1;
  for (int k = 1; k <= 40; ++k) line1 += k == 2 ? "   " : k == 3 ? " -7" : (k < 10 ? "  " : " ") + std::to_string(k);
  Lines src{{line1, "999  1 12 99", "next"}};
  std::vector<float> g47(150, -5.0f);
  ASSERT_TRUE(read_lines(src, "(40I3)", {std::span<float>(g47.data(), 43)}).ok());
  EXPECT_EQ(g47[0], 1.0f);
  EXPECT_EQ(g47[1], 0.0f);  // all blank
  EXPECT_EQ(g47[2], -7.0f);
  EXPECT_EQ(g47[39], 40.0f);
  EXPECT_EQ(g47[40], 999.0f);
  EXPECT_EQ(g47[42], 12.0f);
  EXPECT_EQ(g47[43], -5.0f);
  EXPECT_EQ(src.next, 2u);

  double d = 0;
  ASSERT_TRUE(read_text(" 42", "(I3)", {d}).ok());
  EXPECT_EQ(d, 42.0);
  EXPECT_EQ(read_text(" 4a", "(I3)", {d}).code, iostat::bad_value);
  EXPECT_EQ(d, 42.0);
}

TEST(FormatRead, EndOfFileAndErrors) {
  Lines empty{{}};
  int32_t a = 5, b = 6;
  EXPECT_EQ(read_lines(empty, "(I3)", {a}).code, iostat::end_of_file);

  Lines one{{"  1"}};  // the second value needs a record that is not there
  EXPECT_EQ(read_lines(one, "(I3)", {a, b}).code, iostat::end_of_file);
  EXPECT_EQ(a, 1);

  EXPECT_EQ(read_text("1 2", "(I1,/,I1)", {a, b}).code, iostat::end_of_file);  // internal: one record
  float f = 0;
  EXPECT_EQ(read_text("1.0", "(I3)", {f}).code, iostat::bad_value);  // a real under I reads an integer field
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(read_text("1", "(F3.0)", {a}).code, iostat::wrong_item);
  EXPECT_EQ(read_text("x", "('x')", {}).code, iostat::bad_format);  // literal in an input format
  EXPECT_EQ(read_text("x", "(I", {a}).code, iostat::bad_format);
  EXPECT_EQ(read_text("1", "('a')", {a}).code, iostat::bad_format);
}

TEST(FormatRead, IndexFileDataLine) {
  // Year, cycle-start month, twelve month fields of 6 columns with one
  // implied decimal, cycle number in columns 80-83 (blank: 0).
  const std::string months = "  95.3   953 100.0  12.0   -.5                                          ";
  ASSERT_EQ(months.size(), 72u);
  const struct {
    std::string line;
    int32_t cycle;
  } cases[] = {
      {"1996  5" + months + "  23", 23},
      {"1996  5" + months, 0},  // short line: padded with blanks
      {"1996  5" + months + "    ", 0},
  };
  for (const auto& c : cases) {
    int32_t year = 0, start = 0, cycle = -1;
    Array1<float, 12> m{};
    ASSERT_TRUE(read_text(pad_to(c.line, 90), "(I4,1X,I2,12F6.1,I4)", {year, start, m, cycle}).ok());
    EXPECT_EQ(year, 1996);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(m(1), 95.3f);
    EXPECT_EQ(m(2), 95.3f);  // no point: the last digit is the decimal
    EXPECT_EQ(m(3), 100.0f);
    EXPECT_EQ(m(5), -0.5f);
    EXPECT_EQ(m(6), 0.0f);
    EXPECT_EQ(cycle, c.cycle);
  }
}

TEST(FormatRead, ArchiveSlotFormats) {
  // The archive's real formats: exponent fields with one exponent digit,
  // implied decimals, and a group that runs over into a second line.
  const struct {
    const char* format;
    std::vector<std::string> lines;
    std::size_t count;
    std::size_t at;  // item checked
    double expected;
    std::size_t lines_used;
  } cases[] = {
      {"(13E9.4E1)", {"0.1234E+1" + std::string(108, ' '), "-.5000E-2"}, 15, 0, 1.234, 2},
      {"(13E9.4E1)", {std::string(117, '0'), "-.5000E-2 0.25E+1"}, 15, 14, 2.5, 2},
      {"(10E11.6E1)", {"0.123456E+2-0.10000E+0"}, 2, 1, -0.1, 1},
      {"(15E8.3E1)", {"0.123E-4  12345"}, 2, 1, 12.345, 1},  // all digits: the last 3 are decimals
      {"(6E20.12)", {"  0.123456789012E+03"}, 1, 0, 123.456789012, 1},
      {"(20F6.3)", {" 1.500  1500      "}, 3, 1, 1.5, 1},
      {"(16F7.3)", {" 45.123-12.5  "}, 2, 1, -12.5, 1},
      {"(15F8.3)", {"        "}, 1, 0, 0.0, 1},
  };
  for (const auto& c : cases) {
    Lines src{c.lines};
    std::vector<double> v(c.count, -99.0);
    std::vector<In> items{std::span<double>(v)};
    IoStatus st = fmt::read_records(c.format, items, std::ref(src));
    ASSERT_TRUE(st.ok()) << c.format << ": " << st.message;
    EXPECT_DOUBLE_EQ(v[c.at], c.expected) << c.format;
    EXPECT_EQ(src.next, c.lines_used) << c.format;
  }
  // A version-0 record's group of 20 values: 13 on the first line, 7 on the second.
  Lines two{{std::string(13 * 9, ' '), "0.5000E+1"}};
  std::vector<float> g(20, 1.0f);
  std::vector<In> items{std::span<float>(g)};
  ASSERT_TRUE(fmt::read_records("(13E9.4E1)", items, std::ref(two)).ok());
  EXPECT_EQ(g[12], 0.0f);
  EXPECT_EQ(g[13], 5.0f);
  EXPECT_EQ(g[19], 0.0f);  // the short second line reads as blanks
}

TEST(FormatRead, RepeatedSlashesStopOnAnEndlessSource) {
  long given = 0;
  fmt::RecordSource endless = [&given](std::string& rec) {
    ++given;
    rec = "1";
    return IoStatus{};
  };
  int32_t a = 0;
  std::vector<In> items{a};
  IoStatus st = fmt::read_records("(100000(100000/),I1)", items, endless);
  EXPECT_EQ(st.code, iostat::bad_format) << st.message;
  EXPECT_LE(given, fmt::kMaxSteps + 1);
}

TEST(FormatRead, ResultLineReadBackWithTheBlankedFormat) {
  Text<80> fmt("(1X,F7.2,4X,F7.2,4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))");
  for (int c = 13; c <= 20; ++c) fmt[static_cast<std::size_t>(c - 1)] = ' ';
  float x1 = 0, ne = 0;
  Array1<int32_t, 3> temps{};
  Array1<float, 7> ions{};
  std::vector<Out> out{12.5f, 123456.0f, 1500, 1200, -1};
  for (int i = 0; i < 7; ++i) out.push_back(float(i) * 1.5f);
  IoStatus st;
  std::string line = format_records(fmt.view(), OutList(out), &st);
  ASSERT_TRUE(st.ok()) << st.message;
  ASSERT_TRUE(read_text(line, fmt.view(), {x1, ne, temps, ions}).ok());
  EXPECT_EQ(x1, 12.5f);
  EXPECT_EQ(ne, 123456.0f);
  EXPECT_EQ(temps(3), -1);
  EXPECT_EQ(ions(7), 9.0f);
  // The trailer line of the log does not read with the format.
  EXPECT_EQ(read_text("*** END OF RUN ***", fmt.view(), {x1, ne, temps, ions}).code, iostat::bad_value);
  // Nor does a line whose value overflowed its field into asterisks.
  out[1] = 1.0e10f;
  line = format_records(fmt.view(), OutList(out), &st);
  ASSERT_NE(line.find("*************"), std::string::npos) << line;
  EXPECT_EQ(read_text(line, fmt.view(), {x1, ne, temps, ions}).code, iostat::bad_value);
}

}  // namespace
}  // namespace qor
