// A point's layer parameters built for the profile, TEC and topside tests:
// the sun, season, coordinates and indices set by hand, the layer chain of
// the grid evaluation run on them with foF2 and hmF2 given.
#pragma once

#include <cstdint>

#include "model/model_state.h"
#include "model/set_const.h"
#include "tests/common/model_point.h"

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

// Northern mid-latitude point in June at a high sunspot number, with CCIR
// maps chosen, in `st`. Returns the layer chain's first failed check, or 0.
inline int32_t build_point(ModelState& st, const PointSpec& s) {
  SET_CONST(st.fixed, st.point);
  ModelOptions& o = st.run.MODEL_OPTIONS;
  default_model_options(o, kCcirFoF2);
  o.LAYER_OPT(10) = s.topside;
  o.LAYER_OPT(5) = s.f1_formula;

  TimeSeason& t = st.point.TIME_SEASON;
  t.LT = s.lt;
  t.SEASON = t.SEASON_NORTH = 2;
  t.SEADAY = 172;
  SunGeometry& sun = st.point.SUN_GEOMETRY;
  sun.XHI = s.xhi;
  sun.XHINON = 28.0f;
  sun.SAX = sun.SAX_NOON = 4.5f;
  sun.SUX = sun.SUX_NOON = 19.5f;
  sun.NIGHT_TIME = s.night;
  st.point.E_VALLEY.VALLEY_NIGHT = s.night;
  GeomagCoords& g = st.point.GEOMAG_COORDS;
  g.GLATI = g.ABS_GLAT = 40.0f;
  g.GLONG = 10.0f;
  g.MODIP = g.ABS_MODIP = 50.0f;
  g.DIP_LAT = g.ABS_DIP_LAT = 38.0f;
  g.MLATI = g.ABS_MLAT = 42.0f;
  SolarIndex& si = st.point.SOLAR_INDEX;
  si.RSSN = 100.0f;
  si.COV = si.COVSAT = solar_activity_level(si.RSSN);

  PeakParams& p = st.point.PEAK_PARAMS;
  p.foF2 = p.FOF2_QUIET = s.foF2;
  p.hmF2 = s.hmF2;
  return run_layer_chain(st.context(), Peak::kGiven);
}

}  // namespace qor::test
