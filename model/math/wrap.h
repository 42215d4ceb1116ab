// Wrapping of an angle or hour into one period by whole periods, with the
// results of the loops "while x < 0: x += p" and "while x >= p: x -= p",
// but in a fixed number of steps: such a loop never ends once |x| is so
// large that adding p no longer changes the float.
//
// fmod is exact, so wrap_down gives exactly what the subtraction loop
// gives wherever each of its steps is exact: while p is a whole multiple
// of the float spacing at x (|x| < 2^26 for p = 24 h, 2^27 for 360 deg,
// far beyond any longitude or hour of the program). The addition loop's
// steps below -p are exact there too; only its last step, from [-p, 0),
// rounds, and wrap_up rounds that same sum once. A non-finite x is
// returned unchanged.
#pragma once

#include <cmath>

namespace qor {

// x >= p: x - n p in [0, p), the result of the subtraction loop.
inline float wrap_down(float x, float p) { return x >= p && std::isfinite(x) ? std::fmod(x, p) : x; }

// x < 0: x + n p, the result of the addition loop. That is never negative;
// it can round up to p itself (x just below 0).
inline float wrap_up(float x, float p) {
  if (!(x < 0.0f) || !std::isfinite(x)) return x;
  const float r = std::fmod(x, p);  // in (-p, 0], exact
  return r < 0.0f ? r + p : 0.0f;   // -0 (x a whole number of periods) -> +0, as the loop ends
}

}  // namespace qor
