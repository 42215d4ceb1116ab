// Tilt of the ionosphere at one height: the angle between the electron-
// density gradient and the vertical, and the gradient's horizontal
// direction, from five-point central differences
//   D(n, step) = (n(-2) - 8 n(-1) + 8 n(1) - n(2)) / (12 step)
// over 0.5 km vertically, 0.02 deg of latitude and 0.1 deg of longitude.
// The horizontal probes re-run the layer chain at the displaced point.
#include <algorithm>
#include <cmath>

#include "model/point_pipeline.h"
#include "model/profile/profile.h"
#include "model/profile/tec_tilt.h"

namespace qor {

namespace {

constexpr float kEarthRadiusKm = 6371.2f;
constexpr float kStepHeightKm = 0.5f, kStepLatDeg = 0.02f, kStepLonDeg = 0.1f;

// Layer parameters of the current GLATI, GLONG and date and time, as the
// grid evaluation computes them but with every routine and no checks; the
// geomagnetic coordinates, the solar indices, the D region and the topside
// parameters stay those of the grid point.
void run_probe_chain(const ModelContext& m) {
  GeomagCoords& g = m.point.GEOMAG_COORDS;
  set_point_season_and_sun(m, g.GLATI, g.GLONG);
  set_point_activity_levels(m.point.SOLAR_INDEX);
  run_layer_chain(m, LayerChainPlan::tilt_probe());
}

bool inside_f_layer(const PeakParams& p, float h) { return h > p.HEF && h < p.hmF2; }

// (n(-2) - 8 n(-1) + 8 n(1) - n(2)) / (12 step), the differences of
// neighbouring values taken first: equal values give exactly 0, so a flat
// profile has no azimuth made of rounding noise.
float five_point(const float n[5], float step) {
  return ((n[0] - n[4]) - 8.0f * (n[1] - n[3])) / (12.0f * step);
}

// The model state a probe changes: restored whole after the probes, so that
// every altitude of a tilt profile works with the grid point's parameters.
struct SavedState {
  explicit SavedState(const PointBlocks& p)
      : time(p.TIME_SEASON), geomag(p.GEOMAG_COORDS), sun(p.SUN_GEOMETRY), solar(p.SOLAR_INDEX),
        peak(p.PEAK_PARAMS), valley(p.E_VALLEY), f1(p.F1_SHAPE) {}
  TimeSeason time;
  GeomagCoords geomag;
  SunGeometry sun;
  SolarIndex solar;
  PeakParams peak;
  EValley valley;
  F1Shape f1;

  void restore(PointBlocks& p) const {
    p.TIME_SEASON = time;
    p.GEOMAG_COORDS = geomag;
    p.SUN_GEOMETRY = sun;
    p.SOLAR_INDEX = solar;
    p.PEAK_PARAMS = peak;
    p.E_VALLEY = valley;
    p.F1_SHAPE = f1;
  }
};

// Gradient components (m^-3 per km): vertical, north, east. False when a
// probe leaves the open interval (HEF, hmF2).
bool gradient(const ModelContext& m, float h0, float& gv, float& glat, float& glon) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  const auto& opt = MODEL_OPTIONS.LAYER_OPT;
  GeomagCoords& g = GEOMAG_COORDS;
  const float rad = MODEL_CONSTANTS.DEG_TO_RAD;
  const float lat0 = g.GLATI, lon0 = g.GLONG;
  const float rlat = (h0 + kEarthRadiusKm) * rad;                 // km per degree of latitude
  const float rlon = std::sin((90.0f - std::fabs(lat0)) * rad) * rlat;  // km per degree of longitude
  float n[5];

  n[2] = XE(profile_blocks(m), opt, h0);
  for (int i : {-2, -1, 1, 2}) {
    const float hp = h0 + kStepHeightKm * static_cast<float>(i);
    if (!inside_f_layer(m.point.PEAK_PARAMS, hp)) return false;
    n[i + 2] = XE(profile_blocks(m), opt, hp);
  }
  gv = five_point(n, kStepHeightKm);

  g.GLONG = lon0;
  for (int i = -2; i <= 2; ++i) {
    g.GLATI = lat0 + kStepLatDeg * static_cast<float>(i);
    run_probe_chain(m);
    if (!inside_f_layer(m.point.PEAK_PARAMS, h0)) return false;
    n[i + 2] = XE(profile_blocks(m), opt, h0);
  }
  glat = five_point(n, kStepLatDeg * rlat);
  g.GLATI = lat0;

  for (int i : {-2, -1, 1, 2}) {
    g.GLONG = lon0 + kStepLonDeg * static_cast<float>(i);
    convert_point_time(m.point.TIME_SEASON, {.local_from_ut = true}, g.GLONG);
    run_probe_chain(m);
    if (!inside_f_layer(m.point.PEAK_PARAMS, h0)) return false;
    n[i + 2] = XE(profile_blocks(m), opt, h0);
  }
  glon = five_point(n, kStepLonDeg * rlon);
  return true;
}

}  // namespace

void CAL_TILT(const ModelContext& m, float fixed_height, float& h, float& tilt, float& azimuth) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (h == fixed_height) h = (PEAK_PARAMS.hmF2 + PEAK_PARAMS.HEF) / 2.0f;
  tilt = 0.0f;
  azimuth = 0.0f;
  if (!inside_f_layer(m.point.PEAK_PARAMS, h)) return;
  if (std::fabs(GEOMAG_COORDS.GLATI) >= 89.9f) return;

  const SavedState saved(m.point);
  float gv = 0.0f, glat = 0.0f, glon = 0.0f;
  const bool ok = gradient(m, h, gv, glat, glon);
  saved.restore(m.point);
  if (!ok) return;

  tilt_direction(MODEL_CONSTANTS, gv, glat, glon, tilt, azimuth);
}

void tilt_direction(const ModelConstants& MODEL_CONSTANTS, float gv, float glat, float glon, float& tilt, float& azimuth) {
  tilt = 0.0f;
  azimuth = 0.0f;
  const float to_deg = 1.0f / MODEL_CONSTANTS.DEG_TO_RAD;
  // Rounding can put a cosine just outside [-1, 1].
  auto arccos_deg = [to_deg](float c) { return std::acos(std::clamp(c, -1.0f, 1.0f)) * to_deg; };
  const float s = std::sqrt(glon * glon + glat * glat + gv * gv);
  if (s == 0.0f) return;  // no gradient: no tilt
  tilt = arccos_deg(gv / s);
  const float sh = std::sqrt(glon * glon + glat * glat);
  if (sh == 0.0f) return;
  const float a = arccos_deg(glat / sh);
  azimuth = glon < 0.0f ? 360.0f - a : a;
}

}  // namespace qor
