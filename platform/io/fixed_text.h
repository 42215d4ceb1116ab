// Fixed-length, blank-padded texts (CHARACTER*n): comparisons ignore
// trailing blanks, assignment truncates or pads with blanks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

// Trailing blanks removed.
inline std::string_view trim_right(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Leading and trailing blanks removed.
inline std::string_view trim(std::string_view s) {
  s = trim_right(s);
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

// s padded with blanks, or truncated, to exactly n characters.
inline std::string pad_to(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, std::min(n, s.size())));
  r.resize(n, ' ');
  return r;
}

// Leading blanks moved to the end, the length kept (ADJUSTL).
inline std::string adjust_left(std::string_view s) {
  return pad_to(trim(s).empty() ? std::string_view{} : s.substr(s.find_first_not_of(' ')), s.size());
}

template <std::size_t N>
struct Text {
  std::array<char, N> c;

  Text() { c.fill(' '); }
  Text(std::string_view s) { assign(s); }  // NOLINT: implicit from literals on purpose
  Text(const char* s) { assign(s); }       // NOLINT

  void assign(std::string_view s) {
    c.fill(' ');
    std::copy_n(s.begin(), std::min(N, s.size()), c.begin());
  }
  Text& operator=(std::string_view s) { assign(s); return *this; }
  Text& operator=(const char* s) { assign(s); return *this; }

  static constexpr std::size_t size() { return N; }
  std::string_view view() const { return {c.data(), N}; }
  std::string str() const { return std::string(view()); }
  std::string_view trimmed() const { return trim_right(view()); }
  bool blank() const { return trimmed().empty(); }
  char& operator[](std::size_t i) { return c[i]; }
  char operator[](std::size_t i) const { return c[i]; }

  // Equality ignores trailing blanks, whatever the two lengths.
  bool operator==(std::string_view s) const { return trimmed() == trim_right(s); }
  bool operator==(const char* s) const { return *this == std::string_view(s); }
  template <std::size_t M>
  bool operator==(const Text<M>& o) const { return trimmed() == o.trimmed(); }
  // Exact comparison of all N characters with s padded to N.
  bool equals_exactly(std::string_view s) const { return view() == pad_to(s, N); }
};

}  // namespace qor
