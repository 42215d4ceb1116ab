// Item lists of I/O statements. A write takes values (`Out`), a read takes
// places to store into (`In`). Both accept scalars, texts and whole arrays
// (an array stands for all its elements in order, like an array name in an
// item list). Build lists with braces: {n, x, name} or, for lists chosen at
// run time, a std::vector<Out> / std::vector<In>.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

enum class ItemKind { integer, int16, real4, real8, logical, text };

// One value to write. Texts and arrays are referenced, not copied: the list
// must not outlive them (it never does when written in braces in the
// statement; a std::vector<Out> kept longer must not hold temporaries).
struct Out {
  ItemKind kind;
  std::size_t count = 1;        // elements (an array may have 0)
  bool is_array = false;
  const void* array = nullptr;  // first element of an array item
  std::int64_t i = 0;
  double d = 0.0;  // real4 values are kept exactly (float widened)
  bool b = false;
  std::string_view t;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  Out(T v) : kind(ItemKind::integer), i(static_cast<std::int64_t>(v)) {}  // NOLINT
  Out(float v) : kind(ItemKind::real4), d(v) {}                          // NOLINT
  Out(double v) : kind(ItemKind::real8), d(v) {}                         // NOLINT
  Out(bool v) : kind(ItemKind::logical), b(v) {}                         // NOLINT
  Out(std::string_view v) : kind(ItemKind::text), t(v) {}                // NOLINT
  Out(const char* v) : kind(ItemKind::text), t(v) {}                     // NOLINT
  Out(const std::string& v) : kind(ItemKind::text), t(v) {}              // NOLINT
  template <std::size_t N>
  Out(const Text<N>& v) : kind(ItemKind::text), t(v.view()) {}  // NOLINT

  Out(std::span<const std::int32_t> a) : kind(ItemKind::integer), count(a.size()), is_array(true), array(a.data()) {}  // NOLINT
  Out(std::span<const float> a) : kind(ItemKind::real4), count(a.size()), is_array(true), array(a.data()) {}           // NOLINT
  Out(std::span<const double> a) : kind(ItemKind::real8), count(a.size()), is_array(true), array(a.data()) {}          // NOLINT
  template <typename T, int N>
    requires(std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, double>)
  Out(const Array1<T, N>& a) : Out(std::span<const T>(a.data(), N)) {}  // NOLINT
};

// One place to read into. A text place has a fixed length (its size).
struct In {
  ItemKind kind;
  void* p;
  std::size_t len = 1;  // characters of a text place, elements of an array place
  bool is_array = false;
  std::size_t each = 0;  // characters of each element of a text array

  In(std::int32_t& v) : kind(ItemKind::integer), p(&v) {}  // NOLINT
  In(std::int16_t& v) : kind(ItemKind::int16), p(&v) {}    // NOLINT
  In(float& v) : kind(ItemKind::real4), p(&v) {}           // NOLINT
  In(double& v) : kind(ItemKind::real8), p(&v) {}          // NOLINT
  In(bool& v) : kind(ItemKind::logical), p(&v) {}          // NOLINT
  template <std::size_t N>
  In(Text<N>& v) : kind(ItemKind::text), p(v.c.data()), len(N) {}  // NOLINT
  // A text place of n characters at s (a part of a longer text, for example).
  static In text(char* s, std::size_t n) { return In(ItemKind::text, s, n, false); }
  // An array of `count` text places of `each` characters, one after the
  // other from s (CHARACTER*each s(count)).
  static In text_array(char* s, std::size_t count, std::size_t each) {
    In r(ItemKind::text, s, count, true);
    r.each = each;
    return r;
  }
  template <std::size_t L, int N>
  In(Array1<Text<L>, N>& a) : In(text_array(a.data()->c.data(), N, L)) {  // NOLINT
    static_assert(sizeof(Text<L>) == L, "texts of an array lie one after the other");
  }

  In(std::span<std::int32_t> a) : kind(ItemKind::integer), p(a.data()), len(a.size()), is_array(true) {}  // NOLINT
  In(std::span<float> a) : kind(ItemKind::real4), p(a.data()), len(a.size()), is_array(true) {}           // NOLINT
  In(std::span<double> a) : kind(ItemKind::real8), p(a.data()), len(a.size()), is_array(true) {}          // NOLINT
  template <typename T, int N>
    requires(std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, double>)
  In(Array1<T, N>& a) : In(std::span<T>(a.data(), N)) {}  // NOLINT

 private:
  In(ItemKind k, void* q, std::size_t n, bool arr) : kind(k), p(q), len(n), is_array(arr) {}
};

}  // namespace qor
