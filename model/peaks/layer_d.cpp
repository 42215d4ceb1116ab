// D region below the E peak: the D peak and its join to the E layer.
#include <cmath>

#include "model/peaks/day_night.h"
#include "model/peaks/layer_params.h"

namespace qor {

void GET_D_PARA(const ModelContext& model) {
  const ExpLimit& EXP_LIMIT = model.fixed.EXP_LIMIT;
  const ModelConstants& MODEL_CONSTANTS = model.fixed.MODEL_CONSTANTS;
  DRegion& D_REGION = model.point.D_REGION;
  const PeakParams& PEAK_PARAMS = model.point.PEAK_PARAMS;
  const SolarIndex& SOLAR_INDEX = model.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = model.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = model.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = model.point.GEOMAG_COORDS;
  DRegion& d = D_REGION;
  const PeakParams& p = PEAK_PARAMS;
  const float m = modip_factor(GEOMAG_COORDS.ABS_MODIP);
  const float lt = TIME_SEASON.LT, sr = SUN_GEOMETRY.SAX, ss = SUN_GEOMETRY.SUX;
  const DayNight day_night(EXP_LIMIT, lt, sr, ss);

  d.D_PEAK_NE = XMDED(MODEL_CONSTANTS, SUN_GEOMETRY.XHI, SOLAR_INDEX.RSSN, 4e8f);
  d.D_PEAK_H = day_night(81.0f, 88.0f);
  const float f1 = day_night(0.03f / m + 0.02f, 0.05f);  // log-density slope at the peak, 1/km
  const float x1 = day_night(4.6f, 4.5f);                // km above the D peak
  const float x2 = day_night(-11.5f, -4.0f);             // km below it

  d.D_SLOPE = f1;
  d.D_CURVATURE = -f1 * f1 / 2.0f;
  d.D_CUBIC_ABOVE = (-d.D_CURVATURE * x1 - f1 + 1.0f / x1) / (x1 * x1);
  d.D_CUBIC_BELOW = (-d.D_CURVATURE * x2 - f1 - 1.0f / x2) / (x2 * x2);

  // Join to the E layer at D_JOIN_H: density nx and its height derivative dx.
  d.D_JOIN_H = d.D_PEAK_H + x1;
  const float nx = d.D_PEAK_NE * std::exp(x1 * (f1 + x1 * (d.D_CURVATURE + x1 * d.D_CUBIC_ABOVE)));
  const float dx = nx * (f1 + x1 * (2.0f * d.D_CURVATURE + 3.0f * x1 * d.D_CUBIC_ABOVE));
  const float y = p.hmE - d.D_JOIN_H;
  const float ln_ratio = std::log(nx / p.NME);
  const float k = -dx * y / (nx * ln_ratio);
  if (k > 5.0f) {
    d.D_EXPONENT = 5.0f;  // density continuous only
    d.D_FACTOR = -ln_ratio / std::pow(y, 5.0f);
  } else {
    d.D_EXPONENT = k;  // density and gradient continuous
    d.D_FACTOR = dx / (k * nx * std::pow(y, k - 1.0f));
  }
}

float XMDED(const ModelConstants& MODEL_CONSTANTS, float chi, float r, float night_value) {
  if (chi >= 90.0f) return night_value;
  const float c = std::cos(chi * MODEL_CONSTANTS.DEG_TO_RAD);
  const float y = (6.05e8f + 8.8e6f * r) * std::exp(-0.1f / std::pow(c, 2.7f));
  return y < night_value ? night_value : y;
}

}  // namespace qor
