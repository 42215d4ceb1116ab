// roundf (halves away from zero) inline, with the C library's result bits
// for every float: the build targets baseline x86-64, where std::round is
// a call into the library, which the TEC walk makes at every kilometre.
#pragma once

#include <cmath>
#include <cstdint>

namespace qor {

inline float round_half_away(float x) {
  // From 2^23 on every float is whole; infinities and NaNs as the library
  // (x + x, which quiets a signalling NaN).
  if (!(std::fabs(x) < 0x1p23f)) return std::isfinite(x) ? x : x + x;
  const float t = static_cast<float>(static_cast<int32_t>(x));  // toward zero, exact here
  const float r = std::fabs(x - t) >= 0.5f ? t + std::copysign(1.0f, x) : t;  // x - t exact: the fraction
  return std::copysign(r, x);  // -0 from (-1, -0.5) and -0 itself, as the library
}

}  // namespace qor
