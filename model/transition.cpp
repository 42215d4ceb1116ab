#include "model/transition.h"

#include <cmath>

#include "model/blocks.h"

namespace qor {

float EPTR(float x, float width, float centre) {
  const float d = (x - centre) / width;
  if (std::fabs(d) < EXP_LIMIT.EXP_ARG_MAX) return std::log(1.0f + std::exp(d));
  return d > 0.0f ? d : 0.0f;
}

float EPST(float x, float width, float centre) {
  const float d = (x - centre) / width;
  if (std::fabs(d) < EXP_LIMIT.EXP_ARG_MAX) return 1.0f / (1.0f + std::exp(-d));
  return d > 0.0f ? 1.0f : 0.0f;
}

float EPSTEP(float upper, float lower, float width, float centre, float x) {
  return lower + (upper - lower) * EPST(x, width, centre);
}

float HPOL(float hour, float day_value, float night_value, float sunrise, float sunset,
           float sunrise_width, float sunset_width) {
  if (std::fabs(sunset) > 25.0f) return sunset > 0.0f ? day_value : night_value;
  return night_value + (day_value - night_value) * EPST(hour, sunrise_width, sunrise) +
         (night_value - day_value) * EPST(hour, sunset_width, sunset);
}

}  // namespace qor
