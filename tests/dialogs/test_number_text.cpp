/*
 * Checks the conversions between numbers and dialog text in both directions: writes of fixed
 * width, the exponent form, reads with an implied decimal point, free reads and rounding. The
 * cases are tables of input and expected result, with no dialog involved.
 */
#include <gtest/gtest.h>

#include "dialogs/number_text.h"

namespace qor {
namespace {

TEST(NumberText, FixedWidthWrites) {
  struct Case {
    float v;
    int w, d;
    const char* want;
  };
  // A number that does not fit fills the field with asterisks, but a leading zero is given up
  // first: 0.500 needs five characters, so in a width of 4 it becomes ".500".
  const Case cases[] = {
      {42.6f, 5, 1, " 42.6"},     {-0.5f, 5, 1, " -0.5"},    {288.5f, 6, 1, " 288.5"},
      {17.0f, 9, 6, "17.000000"}, {0.5f, 9, 6, " 0.500000"}, {23.99f, 5, 2, "23.99"},
      {0.5f, 5, 2, " 0.50"},      {1000.0f, 5, 1, "*****"},  {5000000.0f, 8, 0, "5000000."},
      {0.5f, 4, 3, ".500"},          {3.0f, 5, 2, " 3.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_f(c.v, c.w, c.d), c.want) << c.v << " F" << c.w << '.' << c.d;
  EXPECT_EQ(format_f_left(42.6f, 5, 1), "42.6");
  EXPECT_EQ(format_i(1999, 4), "1999");
  EXPECT_EQ(format_i(-15, 4), " -15");
  EXPECT_EQ(format_i(12345, 4), "****");
  EXPECT_EQ(format_i_left(7, 2), "7");
}

TEST(NumberText, ExponentForm) {
  EXPECT_EQ(format_e1(111600.0f, 3), "1.116E+5");
  EXPECT_EQ(format_e1(5468400.0f, 3), "5.468E+6");
  EXPECT_EQ(format_e1(3100.0f, 3), "3.100E+3");
}

TEST(NumberText, FixedWidthReads) {
  struct Case {
    const char* text;
    int w, d;
    bool ok;
    float want;
  };
  // Without a point the last d digits are decimals, so "85" with d = 3 is 0.085. An empty text
  // reads as 0, and blanks between digits are skipped.
  const Case cases[] = {
      {"12.", 5, 1, true, 12.0f},      {"12", 5, 1, true, 1.2f},       // implied decimal
      {"42.65", 5, 1, true, 42.65f},   {"288.53", 5, 1, true, 288.5f}, // first 5 characters only
      {"", 5, 1, true, 0.0f},          {"-", 5, 1, false, 0.0f},       {".", 5, 1, false, 0.0f},
      {"1.2.", 5, 1, false, 0.0f},     {"ab", 5, 1, false, 0.0f},      {"-7.", 5, 1, true, -7.0f},
      {"8.5", 6, 3, true, 8.5f},       {"85", 6, 3, true, 0.085f},     {"1 2.", 5, 1, true, 12.0f},
  };
  for (const Case& c : cases) {
    // The preset -1 exposes a read that reports success without storing a value.
    float v = -1.0f;
    EXPECT_EQ(read_f(c.text, c.w, c.d, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.want) << '"' << c.text << '"';
    }
  }
  int32_t i = -1;
  EXPECT_TRUE(read_i("1999", 4, i));
  EXPECT_EQ(i, 1999);
  EXPECT_TRUE(read_i("", 4, i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(read_i("1a", 2, i));
  float f = 0;
  EXPECT_TRUE(read_free("  6000000.  ", f));
  EXPECT_FLOAT_EQ(f, 6.0e6f);
  EXPECT_TRUE(read_free("5E6", f));
  EXPECT_FLOAT_EQ(f, 5.0e6f);
  // Unlike read_f, the free read refuses a blank text.
  EXPECT_FALSE(read_free("   ", f));
  EXPECT_FALSE(read_free("x", f));
  // Halves round away from zero on both sides.
  EXPECT_EQ(nint(2.5f), 3);
  EXPECT_EQ(nint(-2.5f), -3);
}

}  // namespace
}  // namespace qor
