#include "model/set_const.h"

#include <cmath>

#include "model/blocks.h"

namespace qor {

void SET_CONST() {
  EXP_LIMIT.EXP_ARG_MAX = 88.0f;

  const float pi = 4.0f * std::atan(1.0f);  // single precision
  MODEL_CONSTANTS.DEG_TO_RAD = pi / 180.0f;
  MODEL_CONSTANTS.LN_2 = 0.6931472f;
  MODEL_CONSTANTS.LN_100 = 4.6051702f;
  MODEL_CONSTANTS.HOUR_TO_RAD = pi / 12.0f;
  MODEL_CONSTANTS.DAY_TO_RAD = pi / 182.5f;

  // Electron-temperature node heights (km; AHH(2) is set per point) and
  // transition widths (km).
  TE_PROFILE.AHH = {{120.0f, 0.0f, 300.0f, 400.0f, 600.0f, 1400.0f, 3000.0f}};
  TE_PROFILE.TE_WIDTH = {{5.0f, 5.0f, 10.0f, 20.0f, 20.0f}};
  TI_PROFILE.TI_WIDTH = {{10.0f, 10.0f, 20.0f, 20.0f}};
  ION_PARAMS.OPLUS_WIDTH = {{9, 5, 5, 25}};
  ION_PARAMS.O2PLUS_WIDTH = {{5, 5}};

  ALT_LIMITS.NE_HMIN = 65.0f;
  ALT_LIMITS.NE_HMAX = 2000.0f;
  ALT_LIMITS.TEMP_HMIN = 120.0f;
  ALT_LIMITS.TEMP_HMAX = 3000.0f;
  ALT_LIMITS.ION_HMIN = 100.0f;
  ALT_LIMITS.ION_HMAX = 2000.0f;
}

}  // namespace qor
