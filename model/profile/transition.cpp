/*
 * Blends two values with the Epstein step EPST, once for a single change and twice for a day.
 */
#include "model/profile/transition.h"

#include <cmath>


namespace qor {

float EPSTEP(const ExpLimit& EXP_LIMIT, float upper, float lower, float width, float centre, float x) {
  return lower + (upper - lower) * EPST(EXP_LIMIT, x, width, centre);
}

float HPOL(const ExpLimit& EXP_LIMIT, float hour, float day_value, float night_value, float sunrise, float sunset,
           float sunrise_width, float sunset_width) {
  if (std::fabs(sunset) > 25.0f) return sunset > 0.0f ? day_value : night_value;
  // With narrow widths, sunrise 6 and sunset 18, hour 12 adds only the first term and gives the
  // day value.
  return night_value + (day_value - night_value) * EPST(EXP_LIMIT, hour, sunrise_width, sunrise) +
         (night_value - day_value) * EPST(EXP_LIMIT, hour, sunset_width, sunset);
}

}  // namespace qor
