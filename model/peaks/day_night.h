// HPOL's day-night join at one hour for several pairs of values: its two
// Epstein steps, at sunrise and at sunset (widths 1 h), are made once and
// each pair joined as HPOL joins it, bit for bit.
#pragma once

#include <cmath>

#include "model/block_types.h"
#include "model/profile/transition.h"

namespace qor {

class DayNight {
 public:
  // Local hour, sunrise and sunset (h); |sunset| > 25 marks polar day or night.
  DayNight(const ExpLimit& limit, float hour, float sunrise, float sunset)
      : polar_(std::fabs(sunset) > 25.0f), polar_day_(sunset > 0.0f) {
    if (polar_) return;
    rise_ = EPST(limit, hour, 1.0f, sunrise);
    set_ = EPST(limit, hour, 1.0f, sunset);
  }

  float operator()(float day_value, float night_value) const {
    if (polar_) return polar_day_ ? day_value : night_value;
    return night_value + (day_value - night_value) * rise_ + (night_value - day_value) * set_;
  }

 private:
  bool polar_, polar_day_;
  float rise_ = 0.0f, set_ = 0.0f;
};

}  // namespace qor
