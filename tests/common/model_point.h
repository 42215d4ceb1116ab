// One point of the model set up as the grid evaluation sets it up, and the
// grid evaluation's layer chain run on it, for the tests and benchmarks that
// need a point's layer parameters: the location with its geomagnetic
// coordinates, the UT date and hour with the local ones, the season, month
// weight and sun, the solar indices, then the layer chain with its
// consistency checks and the profile's shape parameters.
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

// LAYER_OPT(1): the foF2 maps.
inline constexpr int32_t kUrsiFoF2 = 1, kCcirFoF2 = 2;

// The default model choices (every position 1, so table B0, modelled B1,
// no storm correction) with foF2 from `fof2_choice`; no typed value.
inline void default_model_options(int32_t fof2_choice) {
  ModelOptions& o = MODEL_OPTIONS;
  o.FOF2_USER = o.HMF2_USER = o.B0_USER = o.B1_USER = NOT_GIVEN;
  o.FOF1_USER = o.C1_USER = o.FOE_USER = o.HME_USER = NOT_GIVEN;
  for (int i = 1; i <= 12; ++i) o.LAYER_OPT(i) = 1;
  o.LAYER_OPT(1) = fof2_choice;
}

// Where a point's solar indices come from.
enum class Indices {
  kIndexFile,  // the index file's values of the date
  kObserved,   // `ssn` and `ig` for all three months, as the index file reports observed values
  kSweep,      // `ssn` as a sweep of the sunspot number sets it: IG of R, at most 187.4
};

struct GridPoint {
  int32_t year, month, day;  // UT date
  float ut, lat, lon;        // UT hours; geographic latitude, east longitude (deg)
  Indices indices = Indices::kIndexFile;
  float ssn = 0.0f, ig = 0.0f;
};

// Location, time and solar-index levels of the point. Returns the index
// error of the index file (0 when the indices are available, and always
// when they are given).
inline int32_t set_grid_point(const GridPoint& g) {
  SolarIndex& si = SOLAR_INDEX;
  // The status is the run's: set before the first point, as the run set-up does.
  if (g.indices == Indices::kObserved) si.SSN_STATUS = Text<10>(INDEX_STATUS.OBSERVED);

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

  int32_t ierr = 0;
  switch (g.indices) {
    case Indices::kIndexFile:
      GET_SOLAR_ACTIVITY(ierr);
      break;
    case Indices::kObserved:
      for (int i = 1; i <= 3; ++i) {
        si.RZAR(i) = g.ssn;
        si.ARIG(i) = g.ig;
      }
      break;
    case Indices::kSweep: {
      float ig = -12.349154f + (1.4683266f - 0.0026769089f * g.ssn) * g.ssn;
      if (ig > 187.4f) ig = 187.4f;
      for (int i = 1; i <= 3; ++i) {
        si.RZAR(i) = g.ssn;
        si.ARIG(i) = ig;
      }
      break;
    }
  }
  si.RSSN = si.RZAR(3);
  si.RSAT = si.ARIG(3);
  si.COV = 63.75f + si.RSSN * (0.728f + 0.00089f * si.RSSN);
  si.COVSAT = si.COV > 188.0f ? 188.0f : si.COV;
  return ierr;
}

// Where the F2 peak of the chain comes from.
enum class Peak {
  kModelled,  // GET_FOF2 (maps or typed value), the storm correction, GET_HMF2
  kGiven,     // foF2, FOF2_QUIET and hmF2 already in PEAK_PARAMS
};

// The layer chain of the grid evaluation with every parameter needed, on
// the point the blocks hold. Returns 0, or the number of the first failed
// check (130 to 134), where the chain stops as the run does.
inline int32_t run_layer_chain(Peak peak = Peak::kModelled) {
  PeakParams& p = PEAK_PARAMS;
  const ModelOptions& o = MODEL_OPTIONS;
  auto density = [](float fo) { return 1.24E10f * fo * fo; };
  GET_FOE(p.foE);
  p.NME = density(p.foE);
  GET_HME(p.hmE);
  if (peak == Peak::kModelled) {
    GET_FOF2(o.LAYER_OPT, p.foF2);
    p.FOF2_QUIET = p.foF2;
    STORM_MODEL(o.LAYER_OPT(11));
  }
  p.NMF2 = density(p.foF2);
  if (p.foE >= p.foF2) return 130;
  if (peak == Peak::kModelled) GET_HMF2(p.foE, p.FOF2_QUIET, p.hmF2);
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
  F1Shape& f = F1_SHAPE;
  CAL_HST_HZ_T(o.LAYER_OPT(5), p.F1REG, p.hmF2, p.NMF1, p.hmF1, p.NME, p.HEF, f.HST, f.HZ, f.T);
  GET_D_PARA();
  GET_TOP_PARA(o.LAYER_OPT(10));
  return 0;
}

}  // namespace qor::test
