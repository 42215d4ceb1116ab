#include "dialogs/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/io/fixed_text.h"

namespace qor {

namespace {

std::string stars(int w) { return std::string(std::size_t(w > 0 ? w : 0), '*'); }

std::string right_align(std::string s, int w) {
  if (int(s.size()) > w) return stars(w);
  return std::string(std::size_t(w) - s.size(), ' ') + s;
}

}  // namespace

std::string format_f(float value, int w, int d) {
  if (!std::isfinite(value)) return stars(w);
  char buf[64];
  std::snprintf(buf, sizeof buf, d > 0 ? "%.*f" : "%.*f.", d, double(value));
  std::string s = buf;
  if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);  // no "-0.0"
  if (int(s.size()) > w) {  // drop the optional zero before the point
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  return right_align(s, w);
}

std::string format_f_left(float value, int w, int d) { return std::string(trim(format_f(value, w, d))); }

std::string format_i(int32_t value, int w) { return right_align(std::to_string(value), w); }

std::string format_i_left(int32_t value, int w) { return std::string(trim(format_i(value, w))); }

std::string format_e1(float value, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", d, double(value));  // e.g. 1.116E+05
  std::string s = buf;
  const std::size_t e = s.find('E');
  const int exponent = std::atoi(s.c_str() + e + 1);
  if (exponent > 9 || exponent < -9) return stars(d + 6);
  std::snprintf(buf, sizeof buf, "%s%c%d", s.substr(0, e + 1).c_str(), exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return buf;
}

namespace {

// The first w characters without blanks.
std::string field(std::string_view text, int w) {
  std::string f;
  for (char c : text.substr(0, std::size_t(w < 0 ? 0 : w)))
    if (c != ' ') f += c;
  return f;
}

// Digits of s from position i on, at least one; advances i.
bool digits(const std::string& s, std::size_t& i, std::size_t& count) {
  count = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++count;
  return count > 0;
}

// A decimal number: [sign] digits [. digits] or [sign] . digits, with an
// optional exponent E/D [sign] digits. Whole text must be consumed.
bool parse_real(const std::string& s, int implied_decimals, float& value) {
  if (s.empty()) {
    value = 0.0f;
    return true;
  }
  std::size_t i = 0, n_int = 0, n_frac = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  digits(s, i, n_int);
  bool point = false;
  if (i < s.size() && s[i] == '.') {
    point = true;
    ++i;
    digits(s, i, n_frac);
  }
  if (n_int + n_frac == 0) return false;
  std::string mantissa = s.substr(0, i);
  std::string exponent;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t n_exp = 0;
    if (!digits(s, i, n_exp)) return false;
    exponent = s.substr(start, i - start);
  }
  if (i != s.size()) return false;
  double v = std::strtod(mantissa.c_str(), nullptr);
  if (!point && exponent.empty()) v /= std::pow(10.0, implied_decimals);
  if (!exponent.empty()) v *= std::pow(10.0, std::atoi(exponent.c_str()));
  value = float(v);
  return true;
}

}  // namespace

bool read_f(std::string_view text, int w, int d, float& value) { return parse_real(field(text, w), d, value); }

bool read_i(std::string_view text, int w, int32_t& value) {
  const std::string f = field(text, w);
  if (f.empty()) {
    value = 0;
    return true;
  }
  std::size_t i = (f[0] == '+' || f[0] == '-') ? 1 : 0, n = 0;
  if (!digits(f, i, n) || i != f.size()) return false;
  value = int32_t(std::strtol(f.c_str(), nullptr, 10));
  return true;
}

bool read_free(std::string_view text, float& value) {
  const std::string_view t = trim(text);
  const std::size_t end = t.find_first_of(" ,");
  const std::string item(t.substr(0, end));
  if (item.empty()) return false;
  return parse_real(item, 0, value);
}

int32_t nint(float value) { return int32_t(std::lround(value)); }

}  // namespace qor
