// E peak: foE from the flux index and the solar zenith angles, hmE fixed.
#include <cmath>

#include "model/peaks/layer_params.h"
#include "model/markers.h"

namespace qor {

// Falls from 4.32 towards 1 as the modified dip grows. The constant below 18 deg meets the curve
// without a step, since 1 + exp(1.2) is 4.32; at 30 deg the factor is 2.
float modip_factor(float abs_modip) {
  if (abs_modip < 18.0f) return 4.32f;
  return 1.0f + std::exp(-(abs_modip - 30.0f) / 10.0f);
}

void GET_FOE(const ModelContext& m, float& foE) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (MODEL_OPTIONS.FOE_USER < NOT_GIVEN) {
    foE = MODEL_OPTIONS.FOE_USER;
    return;
  }
  // FOEEDI takes XHINON by reference and can lower it to 89.999, so later readers of SunGeometry
  // get the limited angle.
  foE = FOEEDI(MODEL_CONSTANTS, SOLAR_INDEX.COV, SUN_GEOMETRY.XHI, SUN_GEOMETRY.XHINON, GEOMAG_COORDS.ABS_GLAT);
}

float FOEEDI(const ModelConstants& MODEL_CONSTANTS, float c, float chi, float& chin, float lat) {
  const float rad = MODEL_CONSTANTS.DEG_TO_RAD;
  const float a = 1.0f + 0.0094f * (c - 66.0f);
  const float sl = std::cos(lat * rad);
  float sm, q;  // seasonal exponent and latitude factor
  if (lat < 32.0f) {
    sm = -1.93f + 1.92f * sl;
    q = 23.0f + 116.0f * sl;
  } else {
    sm = 0.11f - 0.49f * sl;
    q = 92.0f + 35.0f * sl;
  }
  // Keeps the cosine positive: sm is fractional, and std::pow of a negative base would then give
  // NaN.
  if (chin >= 90.0f) chin = 89.999f;
  const float b = std::pow(std::cos(chin * rad), sm);
  const float sp = lat > 12.0f ? 1.2f : 1.31f;
  // Zenith angle limited smoothly below 89.98 deg (night side).
  const float chic = chi - 3.0f * std::log(1.0f + std::exp((chi - 89.98f) / 3.0f));
  const float d = std::pow(std::cos(chic * rad), sp);
  float s = b * a * q * d;
  // s is the fourth power of foE, so the floor is squared and foE stays at or above sqrt(night):
  // for c = 60 that is sqrt(0.121), about 0.35 MHz.
  const float night = 0.121f + 0.0015f * (c - 60.0f);
  const float sn = night * night;
  if (s < sn) s = sn;
  return std::pow(s, 0.25f);
}

void GET_HME(const ModelOptions& MODEL_OPTIONS, float& hmE) { hmE = MODEL_OPTIONS.HME_USER < NOT_GIVEN ? MODEL_OPTIONS.HME_USER : 110.0f; }

}  // namespace qor
