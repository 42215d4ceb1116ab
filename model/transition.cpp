/*
 * Scales the step EPST gives to run between two values, and sums two such steps for a day.
 */
#include "model/transition.h"

#include <cmath>

#include "model/blocks.h"

namespace qor {

float EPSTEP(float upper, float lower, float width, float centre, float x) {
  return lower + (upper - lower) * EPST(x, width, centre);
}

float HPOL(float hour, float day_value, float night_value, float sunrise, float sunset,
           float sunrise_width, float sunset_width) {
  if (std::fabs(sunset) > 25.0f) return sunset > 0.0f ? day_value : night_value;
  // Before sunrise both steps are near 0; after sunset both are near 1 and their changes cancel.
  return night_value + (day_value - night_value) * EPST(hour, sunrise_width, sunrise) +
         (night_value - day_value) * EPST(hour, sunset_width, sunset);
}

}  // namespace qor
