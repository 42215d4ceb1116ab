// A grid point's layer parameters built for the profile, TEC and tilt
// tests: the sun, season, coordinates and indices set by hand, the layer
// chain of the grid evaluation run on them (foF2 and hmF2 given).
#pragma once

#include <cstdint>

#include "model/blocks.h"
#include "model/layer_params.h"
#include "model/markers.h"
#include "model/profile.h"
#include "model/set_const.h"
#include "model/topside.h"

namespace qor::test {

struct PointSpec {
  const char* name;
  float lt, xhi;  // local hour, solar zenith angle (deg)
  bool night;
  float foF2, hmF2;        // MHz, km
  int32_t topside = 1;     // LAYER_OPT(10)
  int32_t f1_formula = 1;  // LAYER_OPT(5)
};

inline const PointSpec kDayPoint{"day", 12.0f, 30.0f, false, 9.0f, 300.0f};
inline const PointSpec kDayPointFormula2{"day formula 2", 12.0f, 30.0f, false, 9.0f, 300.0f, 1, 2};
inline const PointSpec kDayPointChapman{"day Chapman topside", 12.0f, 30.0f, false, 9.0f, 300.0f, 3};
inline const PointSpec kMorningPoint{"morning", 8.0f, 62.0f, false, 7.0f, 260.0f};
inline const PointSpec kNightPoint{"night", 0.5f, 120.0f, true, 4.0f, 320.0f};

inline void reset_model_options() {
  ModelOptions& o = MODEL_OPTIONS;
  o.FOF2_USER = o.HMF2_USER = o.B0_USER = o.B1_USER = NOT_GIVEN;
  o.FOF1_USER = o.C1_USER = o.FOE_USER = o.HME_USER = NOT_GIVEN;
  for (int i = 1; i <= 12; ++i) o.LAYER_OPT(i) = 1;
  o.LAYER_OPT(1) = 2;
}

// Northern mid-latitude point in June at a high sunspot number.
inline void build_point(const PointSpec& s) {
  SET_CONST();
  reset_model_options();
  MODEL_OPTIONS.LAYER_OPT(10) = s.topside;
  MODEL_OPTIONS.LAYER_OPT(5) = s.f1_formula;

  TimeSeason& t = TIME_SEASON;
  t.LT = s.lt;
  t.SEASON = t.SEASON_NORTH = 2;
  t.SEADAY = 172;
  SunGeometry& sun = SUN_GEOMETRY;
  sun.XHI = s.xhi;
  sun.XHINON = 28.0f;
  sun.SAX = sun.SAX_NOON = 4.5f;
  sun.SUX = sun.SUX_NOON = 19.5f;
  sun.NIGHT_TIME = s.night;
  GeomagCoords& g = GEOMAG_COORDS;
  g.GLATI = g.ABS_GLAT = 40.0f;
  g.GLONG = 10.0f;
  g.MODIP = g.ABS_MODIP = 50.0f;
  g.DIP_LAT = g.ABS_DIP_LAT = 38.0f;
  g.MLATI = g.ABS_MLAT = 42.0f;
  SolarIndex& si = SOLAR_INDEX;
  si.RSSN = 100.0f;
  si.COV = si.COVSAT = 63.75f + si.RSSN * (0.728f + 0.00089f * si.RSSN);

  PeakParams& p = PEAK_PARAMS;
  EValley& v = E_VALLEY;
  const auto& opt = MODEL_OPTIONS.LAYER_OPT;
  GET_FOE(p.foE);
  p.NME = 1.24e10f * p.foE * p.foE;
  GET_HME(p.hmE);
  p.foF2 = p.FOF2_QUIET = s.foF2;
  p.NMF2 = 1.24e10f * p.foF2 * p.foF2;
  p.hmF2 = s.hmF2;
  GET_B0(opt(3), p.hmF2, p.B0, p.B0_THICK);
  GET_B1(opt(4), p.B1);
  GET_FOF1(p.foE, p.foF1, p.foF2, p.F1REG);
  p.NMF1 = 1.24e10f * p.foF1 * p.foF1;
  GET_C1D1(p.F1REG, p.C1, p.D1F1);
  v.VALLEY_NIGHT = sun.NIGHT_TIME;
  GET_VALLEY(v.WIDTH, v.DEPTH, v.E);
  p.HEF = p.hmE + v.WIDTH;
  CAL_HMF1(p.F1REG, p.NMF2, p.hmF2, p.B0, p.B1, p.NMF1, p.hmF1);
  F1Shape& f = F1_SHAPE;
  CAL_HST_HZ_T(opt(5), p.F1REG, p.hmF2, p.NMF1, p.hmF1, p.NME, p.HEF, f.HST, f.HZ, f.T);
  GET_D_PARA();
  GET_TOP_PARA(opt(10));
}

}  // namespace qor::test
