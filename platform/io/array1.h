// Arrays indexed from 1 as the model's formulas are written: a(1) .. a(N).
// Plain aggregates, zero-filled when static. Index checks in debug builds.
#pragma once

#include <cassert>
#include <cstddef>

namespace qor {

template <typename T, int N>
struct Array1 {
  T v[N];

  T& operator()(int i) {
    assert(i >= 1 && i <= N);
    return v[i - 1];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= N);
    return v[i - 1];
  }
  static constexpr int size() { return N; }
  T* data() { return v; }
  const T* data() const { return v; }
  T* begin() { return v; }
  T* end() { return v + N; }
  const T* begin() const { return v; }
  const T* end() const { return v + N; }
};

}  // namespace qor
