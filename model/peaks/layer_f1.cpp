// F1 layer: foF1, the F1-region flag and the shape parameters C1, D1F1.
#include <cmath>

#include "model/peaks/layer_params.h"
#include "model/markers.h"

namespace qor {

// A typed FOF1_USER is taken without comparison with foE, foF2 or night, and a typed 0 means no F1
// layer. Otherwise FOF1ED's value must pass the tests below; a failure leaves foF1 = 0 and f1reg
// false together.
void GET_FOF1(const ModelContext& m, float foE, float& foF1, float foF2, bool& f1reg) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  foF1 = 0.0f;
  f1reg = false;
  if (MODEL_OPTIONS.FOF1_USER < NOT_GIVEN) {
    foF1 = MODEL_OPTIONS.FOF1_USER;
    f1reg = foF1 > 0.0f;
    return;
  }
  foF1 = FOF1ED(MODEL_CONSTANTS, GEOMAG_COORDS.ABS_DIP_LAT, SOLAR_INDEX.RSSN, SUN_GEOMETRY.XHI);
  // The F1 peak has to lie strictly between the E and F2 peaks: with foE = 3 and foF2 = 4.2, a
  // computed 4.5 gives no layer.
  if (foE < foF1 && foF1 < foF2)
    f1reg = true;
  else
    foF1 = 0.0f;
  if (SUN_GEOMETRY.NIGHT_TIME) {
    foF1 = 0.0f;
    f1reg = false;
  }
}

float FOF1ED(const ModelConstants& MODEL_CONSTANTS, float dla, float r, float chi) {
  // Keeps the cosine below positive, as the limit chim can itself pass 90 deg at high dla and r.
  if (chi > 89.0f) return 0.0f;
  // Limiting zenith angle, linear in the sunspot number.
  const float chi0 = 49.84733f + 0.349504f * dla;
  const float chi100 = 38.96113f + 0.509932f * dla;
  // For dla = 0 and r = 50 the limit is about 44.4 deg, so a zenith angle of 45 deg gives no
  // layer. Above r = 100 the line is extrapolated.
  const float chim = chi0 + (chi100 - chi0) * r / 100.0f;
  if (chi > chim) return 0.0f;
  const float f0 = 4.35f + dla * (0.0058f - 0.00012f * dla);
  const float f100 = 5.348f + dla * (0.011f - 0.00023f * dla);
  const float fs = f0 + (f100 - f0) * r / 100.0f;
  const float mu = 0.093f + dla * (0.0046f - 0.000054f * dla) + 0.0003f * r;
  return fs * std::pow(std::cos(chi * MODEL_CONSTANTS.DEG_TO_RAD), mu);
}

void GET_F1_PROBABILITY(const ModelContext& m, int32_t option) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const EValley& E_VALLEY = m.point.E_VALLEY;
  PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  float p1 = 0.0f, p2 = 0.0f;
  F1_PROB(MODEL_CONSTANTS, SUN_GEOMETRY.XHI, GEOMAG_COORDS.MLATI, SOLAR_INDEX.RSSN, p1, p2);
  PeakParams& p = PEAK_PARAMS;
  const bool typed = MODEL_OPTIONS.FOF1_USER != NOT_GIVEN;
  // Option 2 lets the probability decide: at r = 0 and lat = 0, z = 45 deg gives p1 = 0.62 and a
  // region, z = 60 deg gives 0.42 and none. foF1 must already be set, whichever option is used.
  if (option == 2)
    p.F1REG = typed || p1 >= 0.5f;
  else
    p.F1REG = typed || (!E_VALLEY.VALLEY_NIGHT && p.foF1 > 0.0f);
  // An F1 region needs a peak density: with foF1 = 0 (a typed 0, or no
  // FOF1ED layer at a high probability) the F1 formulas have no peak to
  // place, so such a region is kept out of the profile.
  if (p.foF1 <= 0.0f) p.F1REG = false;
}

void F1_PROB(const ModelConstants& MODEL_CONSTANTS, float z, float lat, float r, float& prob, float& prob2) {
  const float a = 0.5f + 0.5f * std::cos(z * MODEL_CONSTANTS.DEG_TO_RAD);
  const float e = (2.98f + 0.0854f * r) + lat * ((0.0107f - 0.0022f * r) + lat * (0.0000147f * r - 0.000256f));
  prob = std::pow(a, e);
  prob2 = std::pow(a, 2.36f);
  if (prob < 0.001f) prob = 0.0f;
  if (prob2 < 0.001f) prob2 = 0.0f;
}

void GET_C1D1(const ModelContext& m, bool f1reg, float& C1, float& D1F1) {
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (!f1reg) {
    C1 = 0.0f;
    D1F1 = 0.0f;
    return;
  }
  if (MODEL_OPTIONS.C1_USER < NOT_GIVEN) {
    C1 = D1F1 = MODEL_OPTIONS.C1_USER;
    return;
  }
  const SunGeometry& s = SUN_GEOMETRY;
  C1 = 0.09f + 0.11f / modip_factor(GEOMAG_COORDS.ABS_MODIP);
  // Equal times would divide by zero. Otherwise the cosine peaks at 12 h and reaches zero half the
  // SAX_NOON to SUX_NOON span away: with 6 and 18, LT = 16 gives cos(60 deg), so D1F1 = 1.25 C1.
  if (s.SAX_NOON == s.SUX_NOON)
    D1F1 = 2.5f * C1;
  else
    D1F1 = 2.5f * C1 * std::cos(3.1416f * (TIME_SEASON.LT - 12.0f) / (s.SUX_NOON - s.SAX_NOON));
  // Outside that span the cosine can turn negative, as at LT = 20 with 6 and 18.
  if (D1F1 < 0.0f) D1F1 = 0.0f;
}

}  // namespace qor
