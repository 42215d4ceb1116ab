// E-F valley: width, depth and the valley polynomial of XE5.
#include <algorithm>
#include <cmath>

#include "model/peaks/day_night.h"
#include "model/peaks/layer_params.h"

namespace qor {

namespace {

// Day values by SEASON 1..4, before division by the modip factor.
constexpr float kDayDepthPct[4] = {5.0f, 5.0f, 5.0f, 10.0f};
constexpr float kDayGradient[4] = {0.016f, 0.01f, 0.016f, 0.016f};  // per km

}  // namespace

void GET_VALLEY(const ModelContext& model, float& width, float& depth, Array1<float, 4>& E) {
  const ExpLimit& EXP_LIMIT = model.fixed.EXP_LIMIT;
  const SunGeometry& SUN_GEOMETRY = model.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = model.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = model.point.GEOMAG_COORDS;
  const float m = modip_factor(GEOMAG_COORDS.ABS_MODIP);
  const int season = std::clamp(TIME_SEASON.SEASON, 1, 4);
  const float lt = TIME_SEASON.LT, sr = SUN_GEOMETRY.SAX, ss = SUN_GEOMETRY.SUX;
  const DayNight day_night(EXP_LIMIT, lt, sr, ss);

  const float bottom = day_night(10.5f / m, 28.0f);  // valley bottom above hmE, km
  width = day_night(17.8f / m, 22.0f / m + 45.0f);
  depth = day_night(kDayDepthPct[season - 1] / m, 81.0f);
  const float gradient = day_night(kDayGradient[season - 1] / m, 0.06f);
  if (depth < 1.0f) {
    width = 0.0f;
    return;
  }
  if (SUN_GEOMETRY.NIGHT_TIME) depth = -depth;  // negative: logarithmic form in TAL
  bool no_valley = false;
  TAL(bottom, depth, width, gradient, no_valley, E);
  if (no_valley) width = 0.0f;
}

void TAL(float a, float& depth, float w, float s, bool& no_valley, Array1<float, 4>& E) {
  float z1;
  if (depth > 0.0f) {
    z1 = -depth / (100.0f * a * a);
  } else {
    depth = -depth;
    z1 = std::log(1.0f - depth / 100.0f) / (a * a);
  }
  const float z3 = s / (2.0f * w);
  const float z4 = a - w;
  E(4) = 2.0f * (z1 * (w - 2.0f * a) * w + z3 * z4 * a) / (a * w * z4 * z4 * z4);
  E(3) = z1 * (2.0f * w - 3.0f * a) / (a * z4 * z4) - (2.0f * a + w) * E(4);
  E(2) = -2.0f * z1 / a - 2.0f * a * E(3) - 3.0f * a * a * E(4);
  E(1) = z1 - a * (E(2) + a * (E(3) + a * E(4)));

  // Further extrema of p inside (0, w) mean the fit has no single valley.
  no_valley = false;
  const float b = 4.0f * E(3) / (5.0f * E(4)) + a;
  const float c = -2.0f * E(1) / (5.0f * E(4) * a);
  const float disc = b * b / 4.0f - c;
  if (disc < 0.0f) return;
  const float root = std::sqrt(disc);
  const float u1 = -b / 2.0f + root;
  if (u1 > 0.0f && u1 < w) no_valley = true;
  const float u2 = root > 1e-15f ? -b / 2.0f - root : c / u1;
  if (u2 > 0.0f && u2 < w) no_valley = true;
}

}  // namespace qor
