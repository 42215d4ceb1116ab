#include "platform/io/edit_out.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/io/shortest_float.h"

namespace qor::fmt {
namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }
void append_stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

std::string right_aligned(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Infinity and NaN in a numeric field: "NaN", "Inf" / "-Inf" or the long
// forms when the field has room.
std::string special(double v, int w) {
  if (std::isnan(v)) return right_aligned("NaN", w);
  std::string sign = v < 0 ? "-" : "";
  std::string longform = sign + "Infinity";
  if (static_cast<int>(longform.size()) <= w) return right_aligned(longform, w);
  return right_aligned(sign + "Inf", w);
}

bool all_zero_digits(std::string_view s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// Sign, then the digits, right-aligned in w characters appended to `out`;
// the leading "0" of "0.ddd" only where the field has room (it stays when
// no digit would be left: "0.", never "."). A value that rounds to all zero
// digits is written without a sign.
void place_number(std::string& out, bool negative, std::string_view digits, int w) {
  if (all_zero_digits(digits)) negative = false;
  std::size_t len = (negative ? 1 : 0) + digits.size();
  if (len > static_cast<std::size_t>(w) && digits.size() >= 3 && digits[0] == '0' && digits[1] == '.') {
    digits.remove_prefix(1);
    --len;
  }
  if (len > static_cast<std::size_t>(w)) return append_stars(out, w);
  out.append(static_cast<std::size_t>(w) - len, ' ');
  if (negative) out += '-';
  out.append(digits);
}

}  // namespace

void append_i(std::string& out, std::int64_t v, int w, int m) {
  const bool negative = v < 0;
  const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  // The digits (none for Iw.0 and 0), zero-padded to at least m, after the sign.
  char digits[24];
  const char* end = (m == 0 && mag == 0) ? digits : std::to_chars(digits, digits + sizeof digits, mag).ptr;
  const std::size_t n = static_cast<std::size_t>(end - digits);
  const std::size_t zeros = m > 0 && n < static_cast<std::size_t>(m) ? static_cast<std::size_t>(m) - n : 0;
  const std::size_t len = (negative ? 1 : 0) + zeros + n;
  if (len > static_cast<std::size_t>(w)) return append_stars(out, w);
  out.append(static_cast<std::size_t>(w) - len, ' ');
  if (negative) out += '-';
  out.append(zeros, '0');
  out.append(digits, n);
}

std::string edit_i(std::int64_t v, int w, int m) {
  std::string field;
  append_i(field, v, w, m);
  return field;
}

namespace {

// |x| as exact decimal digits: value = 0.digits x 10^point, digits without
// leading zeros (empty for 0). A double is M 2^(e-53) with an integer M, so
// max(0, 53 - e) places after the point print it exactly.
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
  // to_chars, not printf: the decimal point must not follow the C locale
  // (the GUI sets it from the environment, and "1,5" would corrupt fields).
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

// Keeps the first `keep` digits, rounding half away from zero.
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

// Digit i (0-based) of v, 0 past its end.
char digit_at(const Decimal& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.digits.size() ? v.digits[static_cast<std::size_t>(i)] : '0';
}

}  // namespace

namespace {

// Whether |v| lies exactly halfway between two d-place decimals: then
// |v| 10^d = n + 1/2, that is |v| = M 2^-(d+1) with an odd integer M.
bool exact_tie(double ax, int d) {
  if (ax == 0.0) return false;
  int e = 0;
  const double fr = std::frexp(ax, &e);  // ax = fr 2^e, 0.5 <= fr < 1
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fr, 53));
  int q = e - 53;  // ax = m 2^q
  while ((m & 1u) == 0) {
    m >>= 1;
    ++q;
  }
  return q == -(d + 1);
}

// Fw.d without a scale factor: to_chars rounds the exact value to the
// nearest d-place decimal, which is half away from zero except at an exact
// tie (there it rounds to even); the caller takes the exact path for those.
// False when the digits do not fit the buffer.
bool fixed_by_to_chars(double ax, int d, std::string& s) {
  char buf[400];
  if (d > 60) return false;
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, d);
  if (r.ec != std::errc()) return false;
  s.assign(buf, r.ptr);
  if (d == 0) s += '.';
  return true;
}

}  // namespace

namespace {

// 5^0 .. 5^27, the powers below 2^63.
constexpr int kMaxExactPlaces = 27;
constexpr std::array<std::uint64_t, kMaxExactPlaces + 1> kPow5 = [] {
  std::array<std::uint64_t, kMaxExactPlaces + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

// Fw.d without a scale factor in integer arithmetic: ax = m 2^q exactly
// (m < 2^53), so ax 10^d = m 5^d 2^(q+d), with m 5^d below 2^116, is
// rounded half away from zero to the integer n; its digits with the point
// before the last d of them, at least one before it ("0.050", "12.").
// False when d > 27 or n does not fit 64 bits.
bool fixed_exact(double ax, int d, char (&buf)[64], std::size_t& len) {
  if (d < 0 || d > kMaxExactPlaces) return false;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &ax, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // ax >= 0: no sign bit
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int q = -1074;  // subnormal
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    q = biased - 1075;
  }
  __extension__ typedef unsigned __int128 u128;  // 128-bit products (gcc and clang)
  const u128 scaled = static_cast<u128>(m) * kPow5[static_cast<std::size_t>(d)];
  const int shift = q + d;
  u128 n = 0;
  if (shift >= 0) {
    if (shift > 11) return false;
    n = scaled << shift;
  } else if (-shift < 120) {  // else below 2^-4: rounds to 0
    const int t = -shift;
    n = scaled >> t;
    const u128 rest = scaled - (n << t);
    if (rest >= (u128{1} << (t - 1))) ++n;
  }
  if ((n >> 64) != 0) return false;
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(n)).ptr;
  const std::size_t nd = static_cast<std::size_t>(end - digits);
  const std::size_t places = static_cast<std::size_t>(d);
  const std::size_t zeros = nd < places + 1 ? places + 1 - nd : 0;  // leading, up to "0.0..0"
  const std::size_t before = zeros + nd - places;                    // digits before the point
  char* p = buf;
  std::memset(p, '0', zeros);
  std::memcpy(p + zeros, digits, nd);
  std::memmove(p + before + 1, p + before, places);
  p[before] = '.';
  len = zeros + nd + 1;
  return true;
}

}  // namespace

void append_f(std::string& out, double v, int w, int d, int k) {
  if (!std::isfinite(v)) {
    out += special(v, w);
    return;
  }
  bool negative = std::signbit(v);
  if (char buf[64]; k == 0) {
    std::size_t len = 0;
    if (fixed_exact(std::fabs(v), d, buf, len)) return place_number(out, negative, std::string_view(buf, len), w);
  }
  std::string s;
  if (k == 0 && !exact_tie(std::fabs(v), d) && fixed_by_to_chars(std::fabs(v), d, s))
    return place_number(out, negative, s, w);
  Decimal x = exact_decimal(std::fabs(v));
  if (!x.digits.empty()) x.point += k;  // scale factor: times 10^k
  round_to(x, x.point + d);
  if (x.point <= 0) {
    s = "0";
  } else {
    if (x.point > w) return append_stars(out, w);
    for (int i = 0; i < x.point; ++i) s += digit_at(x, i);
  }
  s += '.';
  for (int i = 0; i < d; ++i) s += digit_at(x, x.point + i);
  place_number(out, negative, s, w);
}

std::string edit_f(double v, int w, int d, int k) {
  std::string field;
  append_f(field, v, w, d, k);
  return field;
}

std::string edit_e(double v, int w, int d, int e, int k) {
  if (!std::isfinite(v)) return special(v, w);
  // Significant digits shown: d+k for k <= 0, d+1 for k > 0.
  if (k <= -d || k >= d + 2) return stars(w);
  int sig = k <= 0 ? d + k : d + 1;
  bool negative = std::signbit(v) && v != 0.0;
  Decimal x = exact_decimal(std::fabs(v));
  round_to(x, sig);
  std::string mant;  // value = 0.mant x 10^point
  for (int i = 0; i < sig; ++i) mant += digit_at(x, i);
  std::string body;
  if (k <= 0) {
    body = "0." + std::string(static_cast<std::size_t>(-k), '0') + mant;
  } else {
    body = mant.substr(0, static_cast<std::size_t>(k)) + "." + mant.substr(static_cast<std::size_t>(k));
  }
  int ex = x.digits.empty() ? 0 : x.point - k;
  int ax = std::abs(ex);
  std::string exps = ex < 0 ? "-" : "+";
  if (e > 0) {
    std::string digits = std::to_string(ax);
    if (static_cast<int>(digits.size()) > e) return stars(w);
    exps = "E" + exps + std::string(static_cast<std::size_t>(e) - digits.size(), '0') + digits;
  } else if (ax <= 99) {
    exps = "E" + exps + (ax < 10 ? "0" : "") + std::to_string(ax);
  } else if (ax <= 999) {
    exps += std::to_string(ax);
  } else {
    return stars(w);
  }
  std::string s = (negative ? "-" : "") + body + exps;
  if (static_cast<int>(s.size()) > w && k <= 0) s = (negative ? "-" : "") + body.substr(1) + exps;
  return right_aligned(s, w);
}

std::string edit_a(std::string_view t, int w) {
  if (w == 0) return std::string(t);
  std::size_t uw = static_cast<std::size_t>(w);
  if (t.size() >= uw) return std::string(t.substr(0, uw));
  return std::string(uw - t.size(), ' ') + std::string(t);
}

namespace {

// to_chars' shortest form in the layout of a real: a decimal point always
// ("100.0", not "100"), an upper-case exponent ("1.5E+20").
char* special_chars(char* out, double v) {
  const std::string_view t = std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity";
  return std::copy(t.begin(), t.end(), out);
}

}  // namespace

char* shortest_real_chars(char* out, float v) {
  static_assert(kShortestRoom <= kShortestRealRoom);
  if (!std::isfinite(v)) return special_chars(out, v);
  return list_real_chars(out, v);
}

char* shortest_real_chars(char* out, double v) {
  if (!std::isfinite(v)) return special_chars(out, v);
  char* end = std::to_chars(out, out + kShortestRealRoom - 2, v).ptr;  // at most 24 characters
  char* e = std::find(out, end, 'e');
  if (e != end) {
    *e = 'E';
  } else if (std::find(out, end, '.') == end) {
    *end++ = '.';
    *end++ = '0';
  }
  return end;
}

std::string shortest_real(float v) {
  char buf[kShortestRealRoom];
  return std::string(buf, shortest_real_chars(buf, v));
}
std::string shortest_real(double v) {
  char buf[kShortestRealRoom];
  return std::string(buf, shortest_real_chars(buf, v));
}

}  // namespace qor::fmt
