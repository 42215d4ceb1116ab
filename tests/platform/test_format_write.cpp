// Formatted write: every edit descriptor, overflow, kP, reversion, and the
// forms other parts of the program write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/io/format.h"
#include "platform/io/format_parse.h"

namespace qor {
namespace {

struct WriteCase {
  const char* format;
  std::vector<Out> items;
  const char* expected;  // records joined by '\n'
};

void expect_writes(const std::vector<WriteCase>& cases) {
  for (const auto& c : cases) {
    IoStatus st;
    std::string got = format_records(c.format, OutList(c.items), &st);
    EXPECT_TRUE(st.ok()) << c.format << ": " << st.message;
    EXPECT_EQ(got, c.expected) << c.format;
  }
}

TEST(FormatWrite, Integers) {
  expect_writes({
      {"(I4)", {42}, "  42"},
      {"(I4)", {-42}, " -42"},
      {"(I4)", {0}, "   0"},
      {"(I3)", {1234}, "***"},
      {"(I3)", {-100}, "***"},
      {"(I1)", {-1}, "*"},
      {"(I2.2)", {6}, "06"},
      {"(I4.3)", {-5}, "-005"},
      {"(I3.0)", {0}, "   "},
      {"(I3.3)", {1000}, "***"},
      {"(I11)", {std::numeric_limits<int32_t>::min()}, "-2147483648"},
      {"(I2.2,':',I2.2)", {6, 59}, "06:59"},
      {"(4I5)", {2000, 3, 15, 75}, " 2000    3   15   75"},
      {"(I19)", {std::numeric_limits<int64_t>::min()}, "*******************"},
      {"(I20)", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"(I21)", {std::numeric_limits<int64_t>::max()}, "  9223372036854775807"},
      {"(I2)", {-1}, "-1"},
      {"(I4.0)", {5}, "   5"},
      {"(I1.0)", {0}, " "},
      {"(I6.5)", {-7}, "-00007"},
      {"(I5.5)", {-7}, "*****"},
  });
}

TEST(FormatWrite, FixedPoint) {
  expect_writes({
      {"(F9.6)", {0.5f}, " 0.500000"},
      {"(F9.6)", {17.0f}, "17.000000"},
      {"(F8.2)", {3.14159f}, "    3.14"},
      {"(F8.3)", {-1.0f}, "  -1.000"},
      {"(F5.1)", {-1.0f}, " -1.0"},
      {"(F4.2)", {0.5f}, "0.50"},
      {"(F3.2)", {0.5f}, ".50"},     // no room for the leading zero
      {"(F4.2)", {-0.5f}, "-.50"},
      {"(F3.2)", {-0.5f}, "***"},
      {"(F5.0)", {3.0f}, "   3."},
      {"(F7.2)", {12345.0f}, "*******"},
      {"(F7.2)", {9999.994f}, "9999.99"},
      {"(F7.2)", {9999.996f}, "*******"},  // rounds up to 10000.00
      {"(F5.1)", {-0.04f}, "  0.0"},        // rounds to zero: no minus sign
      {"(F5.2)", {0.125}, " 0.13"},         // an exact tie rounds away from zero
      {"(F5.2)", {-0.125}, "-0.13"},
      {"(F6.2)", {2.675}, "  2.67"},        // 2.675 is 2.67499.. in binary
      {"(F8.4)", {12.3456789}, " 12.3457"},
  });
}

TEST(FormatWrite, FormsThatThePagesAndBoxesShow) {
  expect_writes({
      {"(F8.0)", {250000.0f}, " 250000."},  // width 8, no decimals: a trailing point
      {"(F5.3)", {0.5f}, "0.500"},
      {"(F6.3)", {12.345f}, "12.345"},
      {"(F5.2)", {0.5f}, " 0.50"},
      {"(F5.1)", {-0.5f}, " -0.5"},
      {"(F1.0)", {0.2f}, "*"},              // "0." does not fit, "." is no number
      {"('DATA TABLE (PAGE ',I2,')')", {1}, "DATA TABLE (PAGE  1)"},
      {"('DATA TABLE (PAGE ',I2,')')", {12}, "DATA TABLE (PAGE 12)"},
      {"(A,I3)", {" Idebug=", 1}, " Idebug=  1"},
      {"(A,4I5,F8.4)", {" UT:", 2001, 3, 15, 74, 12.5f}, " UT: 2001    3   15   74 12.5000"},
  });
}

TEST(FormatWrite, FixedPointTooWideForTenChars) {
  IoStatus st;
  EXPECT_EQ(format_records("(F10.3)", {1.0e6}, &st), "**********");
  EXPECT_EQ(format_records("(F11.3)", {1.0e6}, &st), "1000000.000");
  EXPECT_EQ(format_records("(F13.3)", {1.24e10f}, &st), "*************");
}

TEST(FormatWrite, Exponent) {
  expect_writes({
      {"(E12.3)", {1234.5f}, "   0.123E+04"},
      {"(E12.3)", {-1234.5f}, "  -0.123E+04"},
      {"(E12.3)", {0.0f}, "   0.000E+00"},
      {"(E12.3)", {9.9996f}, "   0.100E+02"},  // rounding carries into the exponent
      {"(E10.3)", {1.0e-5f}, " 0.100E-04"},
      {"(E9.3)", {1.0e-5f}, "0.100E-04"},
      {"(E8.3)", {1.0e-5f}, ".100E-04"},        // no room for the leading zero
      {"(E9.3)", {-1.0e-5f}, "-.100E-04"},
      {"(E8.3)", {-1.0e-5f}, "********"},
      {"(E8.3E1)", {1.0e5f}, "0.100E+6"},
      {"(E8.3E1)", {5.0e6f}, "0.500E+7"},
      {"(E8.3E1)", {123456.f}, "0.123E+6"},
      {"(E8.3E1)", {1.0e10f}, "********"},      // exponent 11 needs two digits
      {"(E10.3E3)", {2.5e-3f}, "0.250E-002"},
      {"(E11.3)", {1.0e100}, "  0.100+101"},    // three exponent digits: no E
      {"(E15.8)", {-0.1f}, "-0.10000000E+00"},  // 0.1f is 0.100000001..
      {"(E15.8)", {0.1}, " 0.10000000E+00"},
      {"(4E15.8)", {1.0, 2.0, -3.0, 4.5}, " 0.10000000E+01 0.20000000E+01-0.30000000E+01 0.45000000E+01"},
  });
}

TEST(FormatWrite, ScaleFactor) {
  expect_writes({
      {"(1PE12.3)", {1234.5f}, "   1.235E+03"},
      {"(1P,E12.3)", {-0.000123f}, "  -1.230E-04"},
      {"(1PE10.3E1)", {5.0e6f}, "  5.000E+6"},
      {"(2PE12.3)", {1234.5f}, "   12.35E+02"},
      {"(-1PE12.3)", {1234.5f}, "   0.012E+05"},
      {"(1PF8.2)", {1.5f}, "   15.00"},     // F: times 10^k
      {"(-2PF8.4)", {12.5f}, "  0.1250"},
      {"(1PE10.3,E10.3)", {1.0f, 1.0f}, " 1.000E+00 1.000E+00"},  // kP holds to the end
      {"(1PE10.3,0PE10.3)", {1.0f, 1.0f}, " 1.000E+00 0.100E+01"},
      {"(1P2E10.3)", {1.0f, 2.0f}, " 1.000E+00 2.000E+00"},
      {"(5PE10.3)", {1.0f}, "**********"},  // k >= d+2 is not allowed
  });
}

TEST(FormatWrite, TextsSpacingAndLiterals) {
  const Text<4> x("x");
  expect_writes({
      {"(A)", {"ab "}, "ab "},
      {"(A5)", {"ab"}, "   ab"},            // shorter: right-aligned
      {"(A2)", {"abcd"}, "ab"},             // longer: its first w characters
      {"(A,A)", {x, "y"}, "x   y"},
      {"(1X,A)", {"z"}, " z"},
      {"(3X,I2,2X)", {7}, "    7"},         // positions past the last character are not written
      {"('It''s',I2)", {5}, "It's 5"},
      {"(\"say \"\"hi\"\"\")", {}, "say \"hi\""},
      {"( I 4 , F 9 . 6 )", {12, 0.25f}, "  12 0.250000"},  // blanks in a format are ignored
      {"(i4,f5.1,a,e9.2)", {1, 2.0f, "t", 3.0f}, "   1  2.0t 0.30E+01"},
      {"('A',/,'B')", {}, "A\nB"},
      {"(I2,//,I2)", {1, 2}, " 1\n\n 2"},
      {"()", {}, ""},
      {"(I4)", {}, ""},
      {"(I2,' end')", {3}, " 3 end"},        // literals up to the next data descriptor
      {"(I2,' a',I2,' b')", {3}, " 3 a"},
  });
}

TEST(FormatWrite, RepeatsAndReversion) {
  expect_writes({
      {"(3I2)", {1, 2, 3}, " 1 2 3"},
      {"(2(I2,'|'))", {1, 2}, " 1| 2|"},
      {"(2(I1,2(A1)))", {1, "a", "b", 2, "c", "d"}, "1ab2cd"},
      {"(3I2)", {1, 2, 3, 4, 5, 6, 7}, " 1 2 3\n 4 5 6\n 7"},  // no group: from the start
      {"('T',2(I2))", {1, 2, 3, 4, 5}, "T 1 2\n 3 4\n 5"},    // from the last group
      {"(A,2(I2),(I3))", {"x", 1, 2, 3, 4, 5}, "x 1 2  3\n  4\n  5"},
      {"(A,3(I2,1X),2X)", {"h", 1, 2, 3, 4}, "h 1  2  3\n 4"},
  });
}

TEST(FormatWrite, ArraysStandForTheirElements) {
  Array1<float, 3> a;
  a(1) = 1.5f;
  a(2) = -2.0f;
  a(3) = 0.25f;
  int32_t ap[4] = {3, 7, 15, 27};
  std::vector<double> none;
  IoStatus st;
  EXPECT_EQ(format_records("(A,3F6.2)", {"a", a}, &st), "a  1.50 -2.00  0.25");
  EXPECT_EQ(format_records("(8I3)", {std::span<const int32_t>(ap)}, &st), "  3  7 15 27");
  EXPECT_EQ(format_records("(I2,F5.1,I2)", {1, std::span<const double>(none), 2.0, 3}, &st), " 1  2.0 3");
  EXPECT_TRUE(st.ok());
}

TEST(FormatWrite, ResultLineFormatWithPartsBlanked) {
  // The 80-character run-time line format, with "F7.2,4X," and "F13.3,5X,"
  // blanked out: one plot variable and topic groups 2 and 3 only.
  Text<80> fmt("(1X,F7.2,4X,F7.2,4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))");
  for (int c = 13; c <= 29; ++c) fmt[static_cast<std::size_t>(c - 1)] = ' ';
  IoStatus st;
  std::string line = format_records(fmt.view(), {300.0f, 1500, 1200, -1, 90.0f, 5.5f, 0.0f, 0.0f, 4.5f, 0.0f, 0.0f}, &st);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(line, "  300.00    1500  1200    -1     90.0   5.5   0.0   0.0   4.5   0.0   0.0");  // the closing 1X writes nothing
}

TEST(FormatWrite, SpecialValues) {
  const double inf = std::numeric_limits<double>::infinity();
  IoStatus st;
  EXPECT_EQ(format_records("(F5.1)", {std::nan("")}, &st), "  NaN");
  EXPECT_EQ(format_records("(F10.1)", {-inf}, &st), " -Infinity");
  EXPECT_EQ(format_records("(E6.1)", {inf}, &st), "   Inf");
  EXPECT_EQ(format_records("(F2.1)", {inf}, &st), "**");
}

TEST(FormatWrite, ErrorsComeBackAsStatus) {
  const struct {
    const char* format;
    std::vector<Out> items;
    int code;
    const char* written;  // what the record holds up to the failure
  } cases[] = {
      {"(I4)", {1.5f}, iostat::wrong_item, ""},
      {"(I2,F5.1)", {1, 2}, iostat::wrong_item, " 1"},
      {"(A)", {3}, iostat::wrong_item, ""},
      {"(F5.1)", {true}, iostat::wrong_item, ""},
      {"('only text')", {1}, iostat::bad_format, "only text"},
      {"(I2,('x'))", {1, 2}, iostat::bad_format, " 1x"},
      {"(I4", {1}, iostat::bad_format, ""},
      {"(99999X,99999X,99999X,99999X,99999X,99999X,99999X,99999X,99999X,99999X,99999X,I1)", {1},
       iostat::record_overflow, ""},
      {"(99999(99999(99999(1P))))", {}, iostat::bad_format, ""},
  };
  for (const auto& c : cases) {
    IoStatus st;
    std::string got = format_records(c.format, OutList(c.items), &st);
    EXPECT_EQ(st.code, c.code) << c.format << ": " << st.message;
    EXPECT_FALSE(st.message.empty()) << c.format;
    EXPECT_EQ(got, c.written) << c.format;
  }
}

TEST(FormatWrite, AFieldCrossingTheRecordLimitLeavesTheRecordAsItWas) {
  // 'ab' and 1048574 blanks of X put the next field at the limit of 2^20
  // characters: every kind of field then fails, and the record keeps "ab"
  // without the blanks before the field.
  const std::string to_limit = "('ab',10(99999X),48584X,";
  const struct {
    const char* field;
    Out item;
  } cases[] = {{"I10)", 1}, {"I1)", -1}, {"F4.1)", 2.5f}, {"E9.2)", 3.0f}, {"A3)", "x"}, {"A)", "xy"}};
  for (const auto& c : cases) {
    IoStatus st;
    EXPECT_EQ(format_records(to_limit + c.field, {c.item}, &st), "ab") << c.field;
    EXPECT_EQ(st.code, iostat::record_overflow) << c.field;
  }
  // A field that ends exactly at the limit is written.
  IoStatus st;
  const std::string full = format_records("('ab',10(99999X),48574X,I10)", {-12}, &st);
  EXPECT_TRUE(st.ok()) << st.message;
  ASSERT_EQ(full.size(), fmt::kMaxRecord);
  EXPECT_EQ(full.substr(0, 3), "ab ");
  EXPECT_EQ(full.substr(full.size() - 11), "        -12");
}

TEST(FormatWrite, RecordsAppendedToATextEndInNewlinesAfterWhatItHeld) {
  const struct {
    const char* format;
    std::vector<Out> items;
    int code;
    const char* text;  // "old\n" and what the statement added
  } cases[] = {
      {"(I3,F6.2)", {7, -0.125}, iostat::ok, "old\n  7 -0.13\n"},
      {"(A,/,2X,A3)", {"ab", "c"}, iostat::ok, "old\nab\n    c\n"},
      {"(2I2)", {1, 2, 3}, iostat::ok, "old\n 1 2\n 3\n"},
      {"(I2,F5.1)", {1, 2}, iostat::wrong_item, "old\n 1\n"},  // the record so far
      {"(I2", {1}, iostat::bad_format, "old\n"},                  // nothing under a bad format
  };
  for (const auto& c : cases) {
    std::string text = "old\n";
    const IoStatus st = append_records(text, c.format, OutList(c.items));
    EXPECT_EQ(st.code, c.code) << c.format << ": " << st.message;
    EXPECT_EQ(text, c.text) << c.format;
  }
  // A statement stopped for making too much keeps only whole records.
  std::string text = "old\n";
  const IoStatus st = append_records(text, "(100000('" + std::string(10000, 'x') + "',/))", {});
  EXPECT_EQ(st.code, iostat::record_overflow);
  EXPECT_LE(text.size(), fmt::kMaxOutput + 4);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.size() % 10001, 4u);  // "old\n", then records of 10000 x and a newline
}

TEST(FormatWrite, GroupsNestedAsDeepAsAllowedWithARepeatInside) {
  const int deepest = fmt::kMaxDepth;  // groups nested in the outer parentheses
  const std::string open(static_cast<std::size_t>(deepest), '('), close(static_cast<std::size_t>(deepest), ')');
  IoStatus st;
  EXPECT_EQ(format_records("(" + open + "2I2" + close + ")", {1, 2, 3}, &st), " 1 2\n 3");
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(check_format("(" + open + "(I2)" + close + ")").code, iostat::bad_format);  // one more
}

TEST(FormatWrite, HostileFormatsStopWithinBounds) {
  // Slashes repeated 10^10 times, or 10^5 records of 10 kB literals: the
  // statement stops with a status instead of filling memory.
  const std::string big(10000, 'x');
  const std::string formats[] = {"(100000(100000/))", "(100000(100000(100000/)))",
                                 "(100000('" + big + "',/))", "(I1,100000(100000/))"};
  for (const std::string& f : formats) {
    IoStatus st;
    std::string got = format_records(f, {1}, &st);
    EXPECT_TRUE(st.error()) << f.substr(0, 30);
    EXPECT_LE(got.size(), fmt::kMaxOutput) << f.substr(0, 30);
  }
  // A legitimate long statement is not affected: 10000 records.
  std::vector<int32_t> many(10000, 7);
  IoStatus st;
  EXPECT_EQ(format_records("(I2)", {std::span<const int32_t>(many)}, &st).size(), 30000u - 1);
  EXPECT_TRUE(st.ok()) << st.message;
}

TEST(FormatWrite, InternalTextIsBlankedAndBounded) {
  Text<12> t("previous text");
  EXPECT_TRUE(write_text(t, "(F9.6)", {0.5f}).ok());
  EXPECT_TRUE(t.equals_exactly(" 0.500000"));
  EXPECT_EQ(adjust_left(t.view()), "0.500000    ");

  Text<4> small("abcd");
  IoStatus st = write_text(small, "(I6)", {123456});
  EXPECT_EQ(st.code, iostat::record_overflow);
  EXPECT_TRUE(small.equals_exactly("1234"));

  st = write_text(small, "(I1,/,I1)", {1, 2});
  EXPECT_EQ(st.code, iostat::record_overflow);
  EXPECT_TRUE(small.equals_exactly("1"));

  char part[5];
  EXPECT_TRUE(write_text(std::span<char>(part), "(I2.2,':',I2.2)", {6, 59}).ok());
  EXPECT_EQ(std::string_view(part, 5), "06:59");
}

}  // namespace
}  // namespace qor
