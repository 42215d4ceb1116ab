#include "platform/io/edit_out.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <system_error>

namespace qor::fmt {
namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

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

bool all_zero_digits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// Sign, then the digits; the leading "0" of "0.ddd" only where the field has
// room (it stays when no digit would be left: "0.", never "."). A value that rounds to all zero digits is written without a sign.
std::string place_number(bool negative, std::string digits, int w) {
  if (all_zero_digits(digits)) negative = false;
  std::string s = (negative ? "-" : "") + digits;
  if (static_cast<int>(s.size()) > w && digits.size() >= 3 && digits[0] == '0' && digits[1] == '.')
    s = (negative ? "-" : "") + digits.substr(1);
  return right_aligned(s, w);
}

}  // namespace

std::string edit_i(std::int64_t v, int w, int m) {
  bool negative = v < 0;
  std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string digits = (m == 0 && mag == 0) ? std::string() : std::to_string(mag);
  if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  return right_aligned((negative ? "-" : "") + digits, w);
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

std::string edit_f(double v, int w, int d, int k) {
  if (!std::isfinite(v)) return special(v, w);
  bool negative = std::signbit(v);
  std::string s;
  if (k == 0 && !exact_tie(std::fabs(v), d) && fixed_by_to_chars(std::fabs(v), d, s))
    return place_number(negative, s, w);
  Decimal x = exact_decimal(std::fabs(v));
  if (!x.digits.empty()) x.point += k;  // scale factor: times 10^k
  round_to(x, x.point + d);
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
template <typename T>
void append_shortest(std::string& out, T v) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf - 2, v).ptr;
  char* e = std::find(buf, end, 'e');
  if (e != end) {
    *e = 'E';
  } else if (std::find(buf, end, '.') == end) {
    *end++ = '.';
    *end++ = '0';
  }
  out.append(buf, end);
}

}  // namespace

void append_shortest_real(std::string& out, float v) { append_shortest(out, v); }
void append_shortest_real(std::string& out, double v) { append_shortest(out, v); }
std::string shortest_real(float v) {
  std::string s;
  append_shortest(s, v);
  return s;
}
std::string shortest_real(double v) {
  std::string s;
  append_shortest(s, v);
  return s;
}

}  // namespace qor::fmt
