#include "platform/io/edit_in.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace qor::fmt {
namespace {

IoStatus bad(std::string_view field, const char* what) {
  return IoStatus::fail(iostat::bad_value, std::string(what) + " in field \"" + std::string(field) + "\"");
}

// The field without its blanks: a view of the field itself when blanks
// stand only around its text (the usual right-justified field), else its
// characters gathered in `store`.
std::string_view without_blanks(std::string_view f, std::string& store) {
  const std::size_t first = f.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view text = f.substr(first, f.find_last_not_of(' ') - first + 1);
  if (text.find(' ') == std::string_view::npos) return text;
  store.clear();
  for (char c : text)
    if (c != ' ') store += c;
  return store;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The plain fields below are read in one pass: the general reading first
// gathers a field's characters without its blanks, then reads them.
const char* skip_blanks(const char* p, const char* end) {
  while (p < end && *p == ' ') ++p;
  return p;
}

// The sign at p, if any, taken: true for a minus.
bool take_sign(const char*& p, const char* end) { return p < end && (*p == '+' || *p == '-') && *p++ == '-'; }

// digits * 10^power as T when both are exact in T: digits up to 2^24 (2^53)
// and 10^power with |power| <= 10 (22), whose one product or quotient the
// hardware rounds once, as from_chars rounds the decimal. False otherwise.
template <typename T>
bool exact_decimal(std::uint64_t digits, int power, T& r) {
  constexpr bool single = sizeof(T) == sizeof(float);
  constexpr std::uint64_t kMaxDigits = std::uint64_t{1} << (single ? 24 : 53);
  constexpr int kMaxPower = single ? 10 : 22;
  static constexpr T kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits > kMaxDigits || power > kMaxPower || power < -kMaxPower) return false;
  const T d = static_cast<T>(digits);
  r = power < 0 ? d / kPowers[-power] : d * kPowers[power];
  return true;
}

// A field that holds, between blanks, a plain decimal number with its
// point: an optional sign, digits, the point, digits (at least one on each
// side), 30 characters at the most ("  95.3", "-0.250"), then perhaps an
// exponent of E or e, an optional sign and one to three digits
// (" 0.12345678E+01"). Such a number is the same decimal value as the
// digits and power of ten that real_of() makes, and from_chars rounds it
// alike (or, for few digits and a small power of ten, one exact division or
// multiplication does); read straight unless it overflows or underflows
// (then real_of() tells which). False for any other field.
template <typename T>
bool read_plain_decimal(std::string_view f, T& v) {
  const char* const end = f.data() + f.size();
  const char* p = skip_blanks(f.data(), end);
  const bool negative = take_sign(p, end);
  const char* const first = p;
  std::uint64_t digits = 0;  // the digits as one integer, while it stays below 10^18
  int count = 0, decimals = 0;
  const auto take = [&digits, &count](char c) {
    if (count < 18) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (digits > 0) ++count;
  };
  while (p < end && digit(*p)) take(*p++);
  if (p == first || p == end || *p != '.') return false;
  const char* const point = p++;
  for (; p < end && digit(*p); ++p, ++decimals) take(*p);
  if (p == point + 1 || p - first > 30) return false;
  int exponent = 0;
  if (p < end && (*p == 'E' || *p == 'e')) {
    const char* q = p + 1;
    const bool exponent_negative = take_sign(q, end);
    const char* const exponent_digits = q;
    while (q < end && digit(*q)) {
      if (q - exponent_digits == 3) return false;  // four digits or more: the general reading
      exponent = exponent * 10 + (*q++ - '0');
    }
    if (q == exponent_digits) return false;
    if (exponent_negative) exponent = -exponent;
    p = q;
  }
  const char* const last = p;
  if (skip_blanks(last, end) != end) return false;
  T r{};
  if (count > 18 || !exact_decimal(digits, exponent - decimals, r)) {
    const auto res = std::from_chars(first, last, r);
    if (res.ec != std::errc() || res.ptr != last) return false;
  }
  v = negative ? -r : r;
  return true;
}

// A field that holds, between blanks, an optional sign and at most nine
// digits ("  1998", "-12"), within lo .. hi: read straight. False for any
// other field, which the general reading takes.
bool read_plain_integer(std::string_view f, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
  const char* const end = f.data() + f.size();
  const char* p = skip_blanks(f.data(), end);
  const bool negative = take_sign(p, end);
  const char* const first = p;
  std::int64_t r = 0;
  while (p < end && digit(*p)) {
    if (p - first == 9) return false;  // ten digits or more: the general reading tells their range
    r = r * 10 + (*p++ - '0');
  }
  if (p == first || skip_blanks(p, end) != end) return false;
  if (negative) r = -r;
  if (r < lo || r > hi) return false;
  v = r;
  return true;
}

// ASCII upper case, whatever the C locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

IoStatus int_of(std::string_view field, std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return s.empty() ? (v = 0, IoStatus{}) : bad(field, "sign without digits");
  std::int64_t r = 0;
  for (; i < s.size(); ++i) {
    if (!digit(s[i])) return bad(field, "not an integer");
    r = r * 10 + (s[i] - '0');
    if (r > hi + 1) return bad(field, "integer out of range");  // hi + 1 lets -2^31 through
  }
  r = negative ? -r : r;
  if (r < lo || r > hi) return bad(field, "integer out of range");
  v = r;
  return {};
}

// Parses the compact real text s into `digits` and a power of ten, then lets
// from_chars round the decimal number once to T.
template <typename T>
IoStatus real_of(std::string_view field, std::string_view s, int d, int k, bool list, T& v) {
  if (s.empty()) {
    v = 0;
    return {};
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  std::string digits;
  int after_point = 0;
  bool point = false, any_digit = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (digit(c)) {
      any_digit = true;
      if (!(digits.empty() && c == '0')) digits += c;  // leading zeros dropped
      if (point) ++after_point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return bad(field, "no digits");
  long exponent = 0;
  bool has_exponent = false;
  if (i < s.size()) {
    char c = upper(s[i]);
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++i;
    } else if (c != '+' && c != '-') {
      return bad(field, "not a number");
    }
    bool eneg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    if (i == s.size()) return bad(field, "exponent without digits");
    for (; i < s.size(); ++i) {
      if (!digit(s[i])) return bad(field, "not a number");
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (eneg) exponent = -exponent;
    has_exponent = true;
  }
  // digits were counted from the first non-zero one; the ones after the
  // point (or the last d without a point) are decimals.
  long scale = exponent - (point ? after_point : (list ? 0 : d));
  if (!has_exponent) scale -= k;
  if (digits.empty()) {
    v = negative ? -T(0) : T(0);
    return {};
  }
  if (scale > 100000) scale = 100000;
  if (scale < -100000) scale = -100000;
  std::string text = digits + "e" + std::to_string(scale);
  T r{};
  auto res = std::from_chars(text.data(), text.data() + text.size(), r);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow is an error.
    if (static_cast<long>(digits.size()) + scale < 0) {
      v = negative ? -T(0) : T(0);
      return {};
    }
    return bad(field, "real out of range");
  }
  if (res.ec != std::errc()) return bad(field, "not a number");
  v = negative ? -r : r;
  return {};
}

}  // namespace

IoStatus read_i(std::string_view field, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
  if (read_plain_integer(field, lo, hi, v)) return {};
  std::string store;
  return int_of(field, without_blanks(field, store), lo, hi, v);
}

// kP divides a number without an exponent by 10^k: the plain form only
// with k = 0.
IoStatus read_real(std::string_view field, int d, int k, float& v) {
  if (k == 0 && read_plain_decimal(field, v)) return {};
  std::string store;
  return real_of(field, without_blanks(field, store), d, k, false, v);
}
IoStatus read_real(std::string_view field, int d, int k, double& v) {
  if (k == 0 && read_plain_decimal(field, v)) return {};
  std::string store;
  return real_of(field, without_blanks(field, store), d, k, false, v);
}

IoStatus read_list_int(std::string_view token, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
  if (token.empty()) return bad(token, "empty value");
  return int_of(token, token, lo, hi, v);
}
IoStatus read_list_real(std::string_view token, float& v) {
  if (token.empty()) return bad(token, "empty value");
  if (read_plain_decimal(token, v)) return {};
  return real_of(token, token, 0, 0, true, v);
}
IoStatus read_list_real(std::string_view token, double& v) {
  if (token.empty()) return bad(token, "empty value");
  if (read_plain_decimal(token, v)) return {};
  return real_of(token, token, 0, 0, true, v);
}

IoStatus read_list_logical(std::string_view token, bool& v) {
  std::size_t i = 0;
  if (i < token.size() && token[i] == '.') ++i;
  if (i < token.size()) {
    char c = upper(token[i]);
    if (c == 'T' || c == 'F') {
      v = c == 'T';
      return {};
    }
  }
  return bad(token, "not a logical");
}

}  // namespace qor::fmt
