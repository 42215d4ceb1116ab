#include "platform/io/edit_out.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
// room. A value that rounds to all zero digits is written without a sign.
std::string place_number(bool negative, std::string digits, int w) {
  if (all_zero_digits(digits)) negative = false;
  std::string s = (negative ? "-" : "") + digits;
  if (static_cast<int>(s.size()) > w && digits.size() >= 2 && digits[0] == '0' && digits[1] == '.')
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

std::string edit_f(double v, int w, int d, int k) {
  if (!std::isfinite(v)) return special(v, w);
  double x = k == 0 ? v : v * std::pow(10.0, k);
  if (!std::isfinite(x)) return stars(w);
  bool negative = std::signbit(x);
  // Exact decimal expansion of |x| rounded to d places (at most ~330 digits
  // before the point for a double).
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(x));
  if (n < 0 || n >= static_cast<int>(sizeof buf)) return stars(w);
  std::string digits(buf, static_cast<std::size_t>(n));
  if (d == 0) digits += '.';
  return place_number(negative, digits, w);
}

std::string edit_e(double v, int w, int d, int e, int k) {
  if (!std::isfinite(v)) return special(v, w);
  // Significant digits shown: d+k for k <= 0, d+1 for k > 0.
  if (k <= -d || k >= d + 2) return stars(w);
  int sig = k <= 0 ? d + k : d + 1;
  bool negative = std::signbit(v);
  std::string mant;  // the sig digits
  int exp10 = 0;     // value = 0.mant x 10^exp10
  if (v == 0.0) {
    mant.assign(static_cast<std::size_t>(sig), '0');
  } else {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(v));
    if (n < 0 || n >= static_cast<int>(sizeof buf)) return stars(w);
    std::string s(buf, static_cast<std::size_t>(n));
    std::size_t epos = s.find('e');
    for (std::size_t j = 0; j < epos; ++j)
      if (s[j] != '.') mant += s[j];
    exp10 = std::atoi(s.c_str() + epos + 1) + 1;
  }
  std::string body;
  if (k <= 0) {
    body = "0." + std::string(static_cast<std::size_t>(-k), '0') + mant;
  } else {
    body = mant.substr(0, static_cast<std::size_t>(k)) + "." + mant.substr(static_cast<std::size_t>(k));
  }
  int x = v == 0.0 ? 0 : exp10 - k;
  int ax = std::abs(x);
  std::string exps = x < 0 ? "-" : "+";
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
  if (v == 0.0) negative = false;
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
std::string shortest(T v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  std::size_t epos = s.find('e');
  if (epos == std::string::npos) {
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
  }
  s[epos] = 'E';
  return s;
}

}  // namespace

std::string shortest_real(float v) { return shortest(v); }
std::string shortest_real(double v) { return shortest(v); }

}  // namespace qor::fmt
