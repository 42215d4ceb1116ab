// The shortest float text of the list-directed output against
// std::to_chars, which it must match character for character (the tool
// tools/shortest_float_check compares all 2^32 floats).
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/io/format.h"
#include "platform/io/shortest_float.h"

namespace qor {
namespace {

// Without a format argument std::to_chars picks the shorter of fixed and scientific notation. It
// writes no terminating null, so the returned end pointer sets the length.
std::string library_text(float v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string shortest_text(float v) {
  char buf[64];
  return std::string(buf, fmt::shortest_chars(buf, v));
}

TEST(ShortestFloat, EdgeValuesGiveTheLibraryText) {
  using lim = std::numeric_limits<float>;
  const float cases[] = {
      0.0f, -0.0f, lim::denorm_min(), 2 * lim::denorm_min(), std::nextafter(lim::min(), 0.0f),  // subnormals
      lim::min(), lim::max(), lim::epsilon(), 1.0f, 0.1f, 1.0f / 3.0f, 100.0f, 1.0e20f, -2.5e-7f,
      16777216.0f, 16777218.0f, 33554448.0f, 123456792.0f, 1.0e15f, 9.999999e14f, 1.0e16f,  // integers past 2^24
      1.0e-4f, 1.0e-5f, 0.00012345f, 1234567.9f, 8388607.5f, 4194303.75f,                    // fixed or scientific
      9.999999e-39f, 1.17549435e-38f, 3.4028233e38f, 2.0f, 0.5f, 1.5f, 1024.0f, 1.0e10f,     // powers of two and ten
  };
  for (float v : cases) {
    // The bit pattern, printed as a decimal integer, identifies the float even when its text is
    // what went wrong.
    EXPECT_EQ(shortest_text(v), library_text(v)) << std::bit_cast<uint32_t>(v);
    EXPECT_EQ(shortest_text(-v), library_text(-v)) << std::bit_cast<uint32_t>(-v);
  }
}

// Uniform bits spread the values evenly over all exponents.
TEST(ShortestFloat, RandomBitPatternsGiveTheLibraryText) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<uint32_t> bits;
  for (int n = 0; n < 200000; ++n) {
    const float v = std::bit_cast<float>(bits(rng));
    // NaN and infinities are left to the list record test below, since their list forms "NaN" and
    // "Infinity" differ from the library's "nan" and "inf".
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(shortest_text(v), library_text(v)) << std::bit_cast<uint32_t>(v);
  }
}

// The value is digits times ten to the exponent: 100 is 1 and 2, not 100 and 0, and 1/3 is
// 33333334 and -8.
TEST(ShortestFloat, DigitsAreTheShortestWithoutTrailingZeros) {
  const struct {
    float v;
    uint32_t digits;
    int exponent;
  } cases[] = {
      {1.0f, 1, 0}, {100.0f, 1, 2}, {0.1f, 1, -1}, {1.0f / 3.0f, 33333334, -8},
      {std::numeric_limits<float>::denorm_min(), 1, -45}, {std::numeric_limits<float>::max(), 34028235, 31},
  };
  for (const auto& c : cases) {
    const fmt::ShortestDecimal d = fmt::shortest_decimal(c.v);
    EXPECT_EQ(d.digits, c.digits) << c.v;
    EXPECT_EQ(d.exponent, c.exponent) << c.v;
  }
}

// List records differ from the library text: a real in fixed notation keeps a point, as in 0.0,
// and the exponent letter is a capital E. For 0.0001, "1E-04" has 5 characters against 6 and wins;
// for 0.001 both forms have 5, and the fixed one is taken.
TEST(ShortestFloat, ListRecordsOfSpecialValues) {
  using lim = std::numeric_limits<float>;
  const struct {
    float v;
    const char* expected;
  } cases[] = {
      {0.0f, " 0.0"},           {-0.0f, " -0.0"},       {lim::denorm_min(), " 1E-45"},
      {lim::max(), " 3.4028235E+38"}, {lim::quiet_NaN(), " NaN"}, {lim::infinity(), " Infinity"},
      {-lim::infinity(), " -Infinity"}, {33554448.0f, " 33554448.0"}, {1.0e-5f, " 1E-05"},
      {0.0001f, " 1E-04"}, {0.001f, " 0.001"},  // the shorter form; fixed when as short
  };
  for (const auto& c : cases) EXPECT_EQ(list_record({c.v}), c.expected) << c.v;
}

}  // namespace
}  // namespace qor
