// One grid point of a run evaluated as the grid evaluation does it: the
// location, the UT date and hour, the season, month weight and sun, the
// solar indices (from the index file or given), then the layer chain with
// its consistency checks, every layer parameter needed and none typed.
#pragma once

#include <cstdint>

#include "model/blocks.h"
#include "model/calendar.h"
#include "model/fof2_maps.h"
#include "model/geomag.h"
#include "model/layer_params.h"
#include "model/markers.h"
#include "model/profile.h"
#include "model/solar_indices.h"
#include "model/storm.h"
#include "model/sun.h"
#include "model/topside.h"

namespace qor::test {

struct GridPoint {
  int32_t year, month, day;  // UT date
  float ut, lat, lon;        // UT hours; geographic latitude, east longitude (deg)
  float ssn = -1.0f;         // sunspot number as a sweep sets it; below 0: the index file's values
};

// The default model choices (every position 1, so URSI foF2, table B0,
// modelled B1, no storm correction) with foF2 from `fof2_choice`
// (1 URSI, 2 CCIR); no typed value.
inline void default_model_options(int32_t fof2_choice) {
  ModelOptions& o = MODEL_OPTIONS;
  o.FOF2_USER = o.HMF2_USER = o.B0_USER = o.B1_USER = NOT_GIVEN;
  o.FOF1_USER = o.C1_USER = o.FOE_USER = o.HME_USER = NOT_GIVEN;
  for (int i = 1; i <= 12; ++i) o.LAYER_OPT(i) = 1;
  o.LAYER_OPT(1) = fof2_choice;
}

// Location, time and solar-index levels of the point. Returns the index
// error of the index file (0 when the indices are available).
inline int32_t set_grid_point(const GridPoint& g) {
  float glat = g.lat, glon = g.lon, mlat = 0.0f, mlon = 0.0f;
  while (glon < 0.0f) glon += 360.0f;
  CAL_GEOMAG(0, glat, glon, mlat, mlon);
  GeomagCoords& gm = GEOMAG_COORDS;
  gm.GLATI = glat;
  gm.GLONG = glon;
  gm.MLATI = mlat;
  gm.MLONG = mlon;

  TimeSeason& ts = TIME_SEASON;
  int32_t leap = 0;
  LEAPYEAR(g.year, leap);
  ts.IYEAR = g.year;
  ts.MONTH = g.month;
  ts.IDAY_MON = g.day;
  DATE_DAY(leap, g.month, g.day, ts.IDAY_YEAR);
  ts.UT = g.ut;
  UT_LT_HOUR(glon, ts.UT, ts.LT);
  UT_LT_DATE(glon, ts.IYEAR, ts.MONTH, ts.IDAY_MON, ts.IDAY_YEAR, ts.UT, ts.LYEAR, ts.LMONTH, ts.LDAY_MON,
             ts.LDAY_YEAR, ts.LT);
  CAL_SEASON();
  CAL_FACTORTTT();
  CAL_ZENITH(glat, glon);
  E_VALLEY.VALLEY_NIGHT = SUN_GEOMETRY.NIGHT_TIME;

  SolarIndex& si = SOLAR_INDEX;
  int32_t ierr = 0;
  if (g.ssn < 0.0f) {
    GET_SOLAR_ACTIVITY(ierr);
  } else {
    // As a sweep of the sunspot number sets it: IG of R, at most 187.4.
    float ig = -12.349154f + (1.4683266f - 0.0026769089f * g.ssn) * g.ssn;
    if (ig > 187.4f) ig = 187.4f;
    for (int i = 1; i <= 3; ++i) {
      si.RZAR(i) = g.ssn;
      si.ARIG(i) = ig;
    }
  }
  si.RSSN = si.RZAR(3);
  si.RSAT = si.ARIG(3);
  si.COV = 63.75f + si.RSSN * (0.728f + 0.00089f * si.RSSN);
  si.COVSAT = si.COV > 188.0f ? 188.0f : si.COV;
  return ierr;
}

// The layer chain of the grid evaluation with every parameter needed.
// Returns 0, or the number of the first failed check (130 to 134).
inline int32_t run_layer_chain() {
  PeakParams& p = PEAK_PARAMS;
  const ModelOptions& o = MODEL_OPTIONS;
  auto density = [](float fo) { return 1.24E10f * fo * fo; };
  GET_FOE(p.foE);
  p.NME = density(p.foE);
  GET_HME(p.hmE);
  GET_FOF2(o.LAYER_OPT, p.foF2);
  p.FOF2_QUIET = p.foF2;
  STORM_MODEL(o.LAYER_OPT(11));
  p.NMF2 = density(p.foF2);
  if (p.foE >= p.foF2) return 130;
  GET_HMF2(p.foE, p.FOF2_QUIET, p.hmF2);
  if (p.hmE >= p.hmF2) return 131;
  GET_B0(o.LAYER_OPT(3), p.hmF2, p.B0, p.B0_THICK);
  GET_B1(o.LAYER_OPT(4), p.B1);
  GET_FOF1(p.foE, p.foF1, p.foF2, p.F1REG);
  p.NMF1 = density(p.foF1);
  if (p.F1REG && p.foE >= p.foF1) return 132;
  if (p.F1REG && p.foF1 >= p.foF2) return 133;
  p.hmF1 = 0.0f;
  GET_C1D1(p.F1REG, p.C1, p.D1F1);
  EValley& v = E_VALLEY;
  GET_VALLEY(v.WIDTH, v.DEPTH, v.E);
  p.HEF = p.hmE + v.WIDTH;
  if (p.HEF >= p.hmF2) {
    v.WIDTH = 0.0f;
    p.HEF = p.hmE;
  }
  CAL_HMF1(p.F1REG, p.NMF2, p.hmF2, p.B0, p.B1, p.NMF1, p.hmF1);
  if (p.hmF1 <= p.HEF) return 134;
  return 0;
}

}  // namespace qor::test
