// Fw.d against the editor it replaced: that editor wrote every value from
// its full exact decimal expansion, rounded half away from zero. It is kept
// here, as it was, as the reference; the program's editor must give the
// same field for every value, width and place count.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "platform/io/edit_out.h"

namespace qor {
namespace {

namespace reference {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string right_aligned(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string special(double v, int w) {
  if (std::isnan(v)) return right_aligned("NaN", w);
  std::string sign = v < 0 ? "-" : "";
  std::string longform = sign + "Infinity";
  if (static_cast<int>(longform.size()) <= w) return right_aligned(longform, w);
  return right_aligned(sign + "Inf", w);
}

bool all_zero_digits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

std::string place_number(bool negative, std::string digits, int w) {
  if (all_zero_digits(digits)) negative = false;
  std::string s = (negative ? "-" : "") + digits;
  if (static_cast<int>(s.size()) > w && digits.size() >= 3 && digits[0] == '0' && digits[1] == '.')
    s = (negative ? "-" : "") + digits.substr(1);
  return right_aligned(s, w);
}

struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal exact_decimal(double ax) {
  Decimal r;
  if (ax == 0.0) return r;
  int e = 0;
  std::frexp(ax, &e);
  int places = std::max(0, 53 - e);
  std::string buf(static_cast<std::size_t>(places) + 400, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed, places);
  buf.resize(res.ec == std::errc() ? static_cast<std::size_t>(res.ptr - buf.data()) : 0);
  std::size_t dot = buf.find('.');
  std::string all = dot == std::string::npos ? buf : buf.substr(0, dot) + buf.substr(dot + 1);
  int int_digits = static_cast<int>(dot == std::string::npos ? buf.size() : dot);
  std::size_t first = all.find_first_not_of('0');
  std::size_t last = all.find_last_not_of('0');
  r.digits = all.substr(first, last - first + 1);
  r.point = int_digits - static_cast<int>(first);
  return r;
}

void round_to(Decimal& v, int keep) {
  if (keep < 0 || v.digits.empty()) {
    v.digits.clear();
    return;
  }
  if (static_cast<std::size_t>(keep) >= v.digits.size()) return;
  bool up = v.digits[static_cast<std::size_t>(keep)] >= '5';
  v.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && v.digits[static_cast<std::size_t>(i)] == '9') v.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++v.digits[static_cast<std::size_t>(i)];
    } else {
      v.digits.insert(0, 1, '1');
      ++v.point;
    }
  }
  std::size_t last = v.digits.find_last_not_of('0');
  v.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (v.digits.empty()) v.point = 0;
}

char digit_at(const Decimal& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.digits.size() ? v.digits[static_cast<std::size_t>(i)] : '0';
}

std::string edit_f(double v, int w, int d, int k) {
  if (!std::isfinite(v)) return special(v, w);
  bool negative = std::signbit(v);
  Decimal x = exact_decimal(std::fabs(v));
  if (!x.digits.empty()) x.point += k;
  round_to(x, x.point + d);
  std::string s;
  if (x.point <= 0) {
    s = "0";
  } else {
    if (x.point > w) return stars(w);
    for (int i = 0; i < x.point; ++i) s += digit_at(x, i);
  }
  s += '.';
  for (int i = 0; i < d; ++i) s += digit_at(x, x.point + i);
  return place_number(negative, s, w);
}

}  // namespace reference

// Every width and place count the program's formats use, and more.
void expect_same_fields(double v) {
  for (int d : {0, 1, 2, 3, 4, 5, 6, 8, 10, 15})
    for (int w : {1, 2, 4, 5, 6, 8, 9, 10, 12, 20, 40}) {
      if (d >= w) continue;
      ASSERT_EQ(fmt::edit_f(v, w, d, 0), reference::edit_f(v, w, d, 0))
          << "v=" << v << " F" << w << "." << d;
    }
}

TEST(EditFExact, RandomFloatsOfEveryExponentGiveTheReferenceField) {
  std::mt19937 gen(20);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 6000; ++i) {
    uint32_t u = bits(gen);
    float f;
    std::memcpy(&f, &u, sizeof f);
    if (!std::isfinite(f)) continue;
    expect_same_fields(f);
  }
}

TEST(EditFExact, ValuesOfTheTracesRangeGiveTheReferenceField) {
  std::mt19937 gen(2026);
  std::uniform_real_distribution<float> mag(-6.0f, 8.0f);
  for (int i = 0; i < 15000; ++i) {
    float f = std::pow(10.0f, mag(gen));
    if (i % 2) f = -f;
    expect_same_fields(f);
    expect_same_fields(static_cast<double>(f) * 1.000000001);  // a double between floats
  }
}

TEST(EditFExact, DecimalsNearEveryRoundingBoundaryGiveTheReferenceField) {
  // n/2000 holds the exact ties of 3 places (0.0005, 0.0015, ..) and the
  // values one float step either side of them and of every 3-place decimal.
  for (int n = -4000; n <= 4000; ++n) {
    const float f = static_cast<float>(n) / 2000.0f;
    expect_same_fields(f);
    expect_same_fields(std::nextafter(f, 1.0E9f));
    expect_same_fields(std::nextafter(f, -1.0E9f));
    expect_same_fields(static_cast<double>(n) / 2000.0);
  }
}

TEST(EditFExact, TiesSignsZerosAndExtremesGiveTheReferenceField) {
  const double cases[] = {0.0,     -0.0,   0.5,     1.5,     2.5,     -2.5,    0.125,   0.375,  -0.625,
                          9.5,     99.95,  0.0625,  1.0E-300, 4.9E-324, 1.0E300, 1.7E308, 9999.0, 123456789.0,
                          0.04999, 0.05,   -0.0001, 17.0,    288.0,   1999.0,  1.0E20,  3.4028235E38};
  for (double v : cases) {
    expect_same_fields(v);
    expect_same_fields(-v);
  }
  EXPECT_EQ(fmt::edit_f(2.5, 4, 0, 0), "  3.");  // half away from zero, not to even
  EXPECT_EQ(fmt::edit_f(0.125, 6, 2, 0), "  0.13");
  EXPECT_EQ(fmt::edit_f(-0.125, 6, 2, 0), " -0.13");
  EXPECT_EQ(fmt::edit_f(-0.001, 6, 2, 0), "  0.00");
}

TEST(EditFExact, LimitsOfTheIntegerRoundingGiveTheReferenceField) {
  // Around 27 places (the most the integer rounding takes), a rounded
  // value near 2^64, and values whose scaled bits just fit or do not.
  const double cases[] = {1.8446744073709552E19, 1.8446744073709550E19, 9.223372036854775807E18, 1.0E19, 1.0E17,
                          123456.789,            4.9E-324,              2.2250738585072014E-308, 5.0E-28, 4.9999999E-28,
                          5.0000001E-28,          1.0E-27,               0.5,                     2047.5, 4095.999755859375};
  for (double v : cases)
    for (int d : {0, 1, 2, 9, 17, 26, 27, 28, 30})
      for (int w : {d + 2, d + 22, d + 40}) {
        ASSERT_EQ(fmt::edit_f(v, w, d, 0), reference::edit_f(v, w, d, 0)) << "v=" << v << " F" << w << "." << d;
        ASSERT_EQ(fmt::edit_f(-v, w, d, 0), reference::edit_f(-v, w, d, 0)) << "v=" << -v << " F" << w << "." << d;
      }
  EXPECT_EQ(fmt::edit_f(5.0E-28, 31, 27, 0), "  0.000000000000000000000000001");
  EXPECT_EQ(fmt::edit_f(-4.0E-28, 31, 27, 0), "  0.000000000000000000000000000");
}

TEST(EditOut, FieldsAppendedToATextFollowItUnchanged) {
  // The in-place editors add exactly the field the returning ones give, on
  // every path: fast and exact rounding, a scale factor, asterisks, Inf/NaN.
  const struct {
    double v;
    int w, d, k;
  } reals[] = {{0.5, 9, 6, 0},  {-0.125, 6, 2, 0}, {-0.001, 6, 2, 0}, {2.5, 4, 0, 0},     {12345.0, 4, 1, 0},
               {0.05, 4, 3, 0}, {1.0E20, 30, 2, 0}, {1.5, 8, 2, 2},    {-123.456, 9, 1, -1}, {5.0E-28, 31, 27, 0},
               {1.0E-300, 8, 70, 0}, {1.0E40, 4, 1, 1}, {std::numeric_limits<double>::infinity(), 10, 1, 0}, {std::nan(""), 3, 1, 0}};
  for (const auto& c : reals) {
    std::string text = "ab";
    fmt::append_f(text, c.v, c.w, c.d, c.k);
    EXPECT_EQ(text, "ab" + fmt::edit_f(c.v, c.w, c.d, c.k)) << "v=" << c.v << " F" << c.w << "." << c.d << " k=" << c.k;
  }
  const struct {
    std::int64_t v;
    int w, m;
  } ints[] = {{42, 4, -1}, {-5, 4, 3}, {0, 3, 0}, {1234, 3, -1}, {std::numeric_limits<std::int64_t>::min(), 20, -1}};
  for (const auto& c : ints) {
    std::string text = "ab";
    fmt::append_i(text, c.v, c.w, c.m);
    EXPECT_EQ(text, "ab" + fmt::edit_i(c.v, c.w, c.m)) << "v=" << c.v << " I" << c.w << "." << c.m;
  }
  EXPECT_EQ(fmt::edit_i(-5, 4, 3), "-005");
  EXPECT_EQ(fmt::edit_f(1.5, 8, 2, 2), "  150.00");
}

}  // namespace
}  // namespace qor
