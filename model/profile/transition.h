// Epstein transition functions that join the model's segments smoothly
// (profile pieces, day and night values, gradient changes). Pure functions
// of their arguments and of EXP_LIMIT.EXP_ARG_MAX (the first argument);
// all single precision.
// With d = (x - centre) / width:
//   EPTR  = ln(1 + exp(d))   (0 far below the centre, slope 1/width far above)
//   EPST  = 1 / (1 + exp(-d)) (a smoothed step from 0 to 1)
// For |d| >= EXP_ARG_MAX the limits are used: EPTR d or 0, EPST 1 or 0.
#pragma once

#include <cmath>

#include "model/block_types.h"

namespace qor {

// Epstein transition ("smoothed ramp") at x. Inline: the topside profile
// calls it twice per height, thousands of times per grid point.
inline float EPTR(const ExpLimit& limit, float x, float width, float centre) {
  const float d = (x - centre) / width;
  if (std::fabs(d) < limit.EXP_ARG_MAX) return std::log(1.0f + std::exp(d));
  return d > 0.0f ? d : 0.0f;
}

// Epstein step in [0, 1] at x.
inline float EPST(const ExpLimit& limit, float x, float width, float centre) {
  const float d = (x - centre) / width;
  if (std::fabs(d) < limit.EXP_ARG_MAX) return 1.0f / (1.0f + std::exp(-d));
  return d > 0.0f ? 1.0f : 0.0f;
}

// Smoothed step from `lower` (far below the centre) to `upper` (far above).
// Note the order: the upper value comes first, x last.
float EPSTEP(const ExpLimit&, float upper, float lower, float width, float centre, float x);

// Day value and night value joined by Epstein steps at sunrise and sunset
// (local hours). |sunset| > 25 marks polar day (sunset 99: day value) or
// polar night (sunset -99: night value); only sunset is tested.
float HPOL(const ExpLimit&, float hour, float day_value, float night_value, float sunrise, float sunset,
           float sunrise_width, float sunset_width);

}  // namespace qor
