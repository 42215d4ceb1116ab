/*
 * Fills the constant blocks from literals and presets the point blocks' heights and widths.
 */
#include "model/set_const.h"

#include <cmath>

namespace qor {

FixedBlocks fixed_blocks() {
  FixedBlocks f;
  // exp(88) is about 1.7e38, still below the largest float of about 3.4e38; exp(89) would
  // overflow.
  f.EXP_LIMIT.EXP_ARG_MAX = 88.0f;

  const float pi = 4.0f * std::atan(1.0f);  // single precision
  ModelConstants& c = f.MODEL_CONSTANTS;
  c.DEG_TO_RAD = pi / 180.0f;
  c.LN_2 = 0.6931472f;
  c.LN_100 = 4.6051702f;
  c.HOUR_TO_RAD = pi / 12.0f;
  // A year of 365 days makes one full turn: 365 * pi / 182.5 = 2 pi.
  c.DAY_TO_RAD = pi / 182.5f;

  AltLimits& a = f.ALT_LIMITS;
  a.NE_HMIN = 65.0f;
  a.NE_HMAX = 2000.0f;
  a.TEMP_HMIN = 120.0f;
  a.TEMP_HMAX = 3000.0f;
  a.ION_HMIN = 100.0f;
  a.ION_HMAX = 2000.0f;
  return f;
}

// Each call puts AHH's second entry back to 0, so a point's own value must be set afterwards.
void SET_CONST(FixedBlocks& fixed, PointBlocks& point) {
  fixed = fixed_blocks();
  // Electron-temperature node heights (km; AHH(2) is set per point) and
  // transition widths (km).
  point.TE_PROFILE.AHH = {{120.0f, 0.0f, 300.0f, 400.0f, 600.0f, 1400.0f, 3000.0f}};
  point.TE_PROFILE.TE_WIDTH = {{5.0f, 5.0f, 10.0f, 20.0f, 20.0f}};
  point.TI_PROFILE.TI_WIDTH = {{10.0f, 10.0f, 20.0f, 20.0f}};
  point.ION_PARAMS.OPLUS_WIDTH = {{9, 5, 5, 25}};
  point.ION_PARAMS.O2PLUS_WIDTH = {{5, 5}};
}

}  // namespace qor
