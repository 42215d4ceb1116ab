// List-directed (free-format) write and read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/io/format.h"
#include "platform/io/edit_out.h"
#include "platform/io/list_io.h"

namespace qor {
namespace {

// Each value brings its own leading blank, so an array of four adds four blanks and four numbers,
// and " 2222" comes out with two blanks. A Text<6> holding "ab" keeps its four padding blanks.
// Without items the record is still one blank.
TEST(ListWrite, LeadingBlankThenItemsSeparatedByBlanks) {
  Array1<int32_t, 4> date{};
  date(1) = 2001;
  date(2) = 3;
  date(3) = 15;
  date(4) = 74;
  const Text<6> ab("ab");
  const struct {
    std::vector<Out> items;
    const char* expected;
  } cases[] = {
      {{"JMAG=", 0}, " JMAG= 0"},
      {{"XLAT=", 45.5f}, " XLAT= 45.5"},
      {{"UT:", date}, " UT: 2001 3 15 74"},
      {{0.1f}, " 0.1"},                 // shortest form that reads back as the float
      {{0.1}, " 0.1"},
      {{1.0f / 3.0f}, " 0.33333334"},
      {{100.0f}, " 100.0"},             // a real keeps its point
      {{-2.5e-7f}, " -2.5E-07"},
      {{1.0e20f}, " 1E+20"},
      {{true, false}, " T F"},
      {{ab}, " ab    "},    // texts as they stand
      {{" 2222"}, "  2222"},
      {{std::numeric_limits<int32_t>::min()}, " -2147483648"},
      {{}, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(list_record(OutList(c.items)), c.expected);
}

// Long records, long texts and empty arrays among them, against the items'
// texts joined one by one.
TEST(ListWrite, LongRecordsAreTheItemsTextsJoined) {
  using lim = std::numeric_limits<double>;
  // The first element is the lowest finite float, whose text -3.4028235E+38 takes 14 characters,
  // so the array alone makes a record of several hundred.
  std::vector<float> floats;
  for (int k = 0; k < 40; ++k) floats.push_back(-3.4028235e38f / static_cast<float>(k + 1));
  // The first two values have three-digit exponents, near 1.8E+308 and 4.9E-324.
  std::vector<double> doubles = {lim::max(), -lim::denorm_min(), lim::quiet_NaN(), -lim::infinity(), 1.0 / 3.0, 0.0};
  // -2147483648 has 11 characters, the longest an int32_t can need.
  std::vector<int32_t> ints(30, std::numeric_limits<int32_t>::min());
  const std::string long_text(300, 'x');
  // Texts of about the room of a few numbers, and longer.
  const std::string a200(200, 'a'), b54(54, 'b'), d255(255, 'd'), e256(256, 'e');
  const std::string g7(7, 'g'), h8(8, 'h'), i15(15, 'i'), j16(16, 'j'), k31(31, 'k'), l32(32, 'l'), m33(33, 'm');
  const struct {
    std::vector<Out> items;
  } cases[] = {
      {{std::span<const float>(floats)}},
      {{std::span<const double>(doubles), std::span<const double>(doubles), std::span<const float>(floats)}},
      {{"A=", std::span<const int32_t>(ints), long_text, std::span<const float>(floats), "", true}},
      {{long_text, long_text, 1.5f}},
      {{a200, b54, "c", 2.5f, d255, 7, e256, b54, a200, "c"}},
      {{std::span<const float>()}},  // no element: a record of one blank
      // Texts at each side of the lengths copied in words or blocks.
      {{g7, h8, 1.5f, i15, j16, k31, l32, m33}},
  };
  // The expected record is built one value at a time. Its reals come from fmt::shortest_real, so
  // this test checks the joining and takes the digits as given.
  for (const auto& c : cases) {
    std::string expected;
    for (const Out& o : c.items) {
      // An empty array runs the loop zero times and adds not even a blank, whereas an empty text
      // still adds its blank.
      const std::size_t n = o.is_array ? o.count : 1;
      for (std::size_t j = 0; j < n; ++j) {
        expected += ' ';
        switch (o.kind) {
          case ItemKind::real4:
            // A single float is held in the double o.d and must be narrowed again first: as a
            // double, 0.1f would need the digits 0.10000000149011612.
            expected += fmt::shortest_real(o.is_array ? static_cast<const float*>(o.array)[j] : static_cast<float>(o.d));
            break;
          case ItemKind::real8:
            expected += fmt::shortest_real(o.is_array ? static_cast<const double*>(o.array)[j] : o.d);
            break;
          case ItemKind::integer:
            expected += std::to_string(o.is_array ? static_cast<const int32_t*>(o.array)[j] : o.i);
            break;
          case ItemKind::text: expected += o.t; break;
          case ItemKind::logical: expected += o.b ? 'T' : 'F'; break;
          case ItemKind::int16: break;
        }
      }
    }
    // Only a list without any element gets here empty; its record is one blank.
    if (expected.empty()) expected = " ";
    EXPECT_EQ(list_record(OutList(c.items)), expected);
  }
}

// A record appended after text already there, with its line end, as a
// trace gathers them.
TEST(ListWrite, AppendedRecordsFollowTheTextWithTheirEnd) {
  std::string text = "kept\n";
  fmt::append_list_record(text, OutList({"A=", 1.5f, 7}), "\n");
  fmt::append_list_record(text, OutList({}), "\n");
  // Without a third argument no line end follows, so the text stops at the last x.
  fmt::append_list_record(text, OutList({std::string(500, 'x')}));
  EXPECT_EQ(text, "kept\n A= 1.5 7\n \n " + std::string(500, 'x'));
}

// Random bit patterns reach subnormals and every exponent, which evenly spread values would hardly
// do. The fixed seed repeats the same sequence in each run.
TEST(ListWrite, RealsReadBackExactly) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<uint32_t> bits;
  for (int n = 0; n < 2000; ++n) {
    uint32_t b = bits(rng);
    float f;
    std::memcpy(&f, &b, sizeof f);
    // Exponent bits all set mean NaN or infinity, about 1 pattern in 256.
    if (!std::isfinite(f)) continue;
    float back = 0;
    std::string rec = list_record({f});
    ASSERT_TRUE(read_text_list(rec, {back}).ok()) << rec;
    // Comparing bytes also catches a lost sign of zero, since -0.0f == 0.0f would pass.
    EXPECT_EQ(std::memcmp(&f, &back, sizeof f), 0) << rec;
  }
}

TEST(ListRead, ValuesSeparatedByBlanksOrCommas) {
  float a = 0, b = 0, c = 0;
  ASSERT_TRUE(read_text_list("  1.5, 2  ,3E2", {a, b, c}).ok());
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 300.0f);

  // The 9 marks the variables that a read leaves untouched.
  a = b = c = 9;
  ASSERT_TRUE(read_text_list("1,,3", {a, b, c}).ok());  // null value keeps b
  EXPECT_EQ(b, 9.0f);
  EXPECT_EQ(c, 3.0f);

  a = b = c = 9;
  ASSERT_TRUE(read_text_list("2*4.5 /  7", {a, b, c}).ok());  // repeat, then slash ends the list
  EXPECT_EQ(a, 4.5f);
  EXPECT_EQ(b, 4.5f);
  EXPECT_EQ(c, 9.0f);

  a = b = c = 9;
  // Nothing follows "2*" directly, so a and b are passed over and the 5 goes to c; "2*5" would
  // have filled a and b instead.
  ASSERT_TRUE(read_text_list("2* 5", {a, b, c}).ok());  // 2 null values
  EXPECT_EQ(a, 9.0f);
  EXPECT_EQ(c, 5.0f);

  int32_t i = 0;
  bool t = false;
  Text<5> s;
  // The doubled apostrophe stands for one, and the text read, "it's long", is cut to the five
  // characters s can hold.
  ASSERT_TRUE(read_text_list("-12 .TRUE. 'it''s long'", {i, t, s}).ok());
  EXPECT_EQ(i, -12);
  EXPECT_TRUE(t);
  EXPECT_TRUE(s.equals_exactly("it's "));
  ASSERT_TRUE(read_text_list("f word", {t, s}).ok());
  EXPECT_FALSE(t);
  EXPECT_EQ(s, "word");
}

TEST(ListRead, TypedDensityText) {
  double ne = -1;  // a typed density: width 8, no decimals, trailing point
  ASSERT_TRUE(read_text_list(Text<40>("250000. ").view(), {ne}).ok());
  EXPECT_EQ(ne, 250000.0);
  ASSERT_TRUE(read_text_list("5.0E6", {ne}).ok());
  EXPECT_EQ(ne, 5.0e6);
}

// A record of blanks runs out of input and gives end_of_file, while a value that does not suit its
// variable gives bad_value: 1.5 is not truncated for an integer, 1e999 does not become infinity,
// and 3000000000 is above the int32_t limit of 2147483647.
TEST(ListRead, ErrorsAndEndOfFile) {
  float f = 3;
  int32_t i = 3;
  bool b = false;
  const struct {
    const char* text;
    std::vector<In> items;
    int code;
  } cases[] = {
      {"", {f}, iostat::end_of_file},
      {"        ", {f}, iostat::end_of_file},
      {"abc", {f}, iostat::bad_value},
      {"1.5", {i}, iostat::bad_value},
      {"1.5.2", {f}, iostat::bad_value},
      {"'12'", {f}, iostat::bad_value},
      {"0*3", {f}, iostat::bad_value},
      {"maybe", {b}, iostat::bad_value},
      {"1e999", {f}, iostat::bad_value},
      {"3000000000", {i}, iostat::bad_value},
  };
  for (const auto& c : cases) {
    IoStatus st = read_text_list(c.text, InList(c.items));
    EXPECT_EQ(st.code, c.code) << "'" << c.text << "': " << st.message;
  }
  // The items of all rows refer to these same variables, so the starting 3 shows that no failed
  // read stored anything.
  EXPECT_EQ(f, 3.0f);
  EXPECT_EQ(i, 3);
}

// One read draws as many records as its items need: the first fills v[0] and v[1], the empty one
// supplies no value, and the third fills v[2].
TEST(ListRead, ValuesSpanRecords) {
  std::vector<std::string> lines{" 1 2", "", " 3"};
  std::size_t next = 0;
  // The source keeps its place in next, captured by reference, so a later read goes on where the
  // previous one stopped.
  fmt::RecordSource src = [&](std::string& rec) {
    if (next >= lines.size()) return IoStatus::eof();
    rec = lines[next++];
    return IoStatus{};
  };
  std::vector<int32_t> v(3, 0);
  // The item points into v, which must therefore not be resized before the read.
  std::vector<In> items{std::span<int32_t>(v)};
  ASSERT_TRUE(fmt::list_read(items, src).ok());
  EXPECT_EQ(v, (std::vector<int32_t>{1, 2, 3}));
  int32_t more = 0;
  std::vector<In> one{more};
  // All three lines are used up, so the source reports the end at once.
  EXPECT_EQ(fmt::list_read(one, src).code, iostat::end_of_file);
}

TEST(ListWrite, InternalTextBounded) {
  Text<8> t;
  // " abc 12" is 7 characters and fits in 8. The text below needs 9 with its leading blank, one
  // too many.
  EXPECT_TRUE(write_text_list(t, {"abc", 12}).ok());
  EXPECT_TRUE(t.equals_exactly(" abc 12"));
  EXPECT_EQ(write_text_list(std::span<char>(t.c), {"abcdefgh"}).code, iostat::record_overflow);
}

}  // namespace
}  // namespace qor
