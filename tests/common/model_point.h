// One point of the model set up as the grid evaluation sets it up, and the
// grid evaluation's layer chain run on it, for the tests and benchmarks that
// need a point's layer parameters: the location with its geomagnetic
// coordinates, the UT date and hour with the local ones, the season, month
// weight and sun, the solar indices, then the layer chain with its
// consistency checks and the profile's shape parameters.
#pragma once

#include <cstdint>

#include "model/geometry/calendar.h"
#include "model/markers.h"
#include "model/model_state.h"
#include "model/point_pipeline.h"
#include "model/files/solar_indices.h"

namespace qor::test {

// LAYER_OPT(1): the foF2 maps.
inline constexpr int32_t kUrsiFoF2 = 1, kCcirFoF2 = 2;

// The default model choices (every position 1, so table B0, modelled B1,
// no storm correction) with foF2 from `fof2_choice`; no typed value.
inline void default_model_options(ModelOptions& o, int32_t fof2_choice) {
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

// Location, time and solar-index levels of the point, in the point blocks
// of `ctx`. Returns the index error of the index file (0 when the indices
// are available, and always when they are given).
inline int32_t set_grid_point(ModelContext ctx, const GridPoint& g) {
  SolarIndex& si = ctx.point.SOLAR_INDEX;
  // The status is the run's: set before the first point, as the run set-up does.
  if (g.indices == Indices::kObserved) si.SSN_STATUS = Text<10>(INDEX_STATUS.OBSERVED);

  GeomagCoords& geo = ctx.point.GEOMAG_COORDS;
  geo.GLATI = g.lat;
  geo.GLONG = g.lon;
  PointCoords c;
  set_point_location(ctx.fixed.MODEL_CONSTANTS, geo, 0, c);

  TimeSeason& ts = ctx.point.TIME_SEASON;
  int32_t leap = 0;
  LEAPYEAR(g.year, leap);
  ts.IYEAR = g.year;
  ts.MONTH = g.month;
  ts.IDAY_MON = g.day;
  DATE_DAY(leap, g.month, g.day, ts.IDAY_YEAR);
  ts.UT = g.ut;
  convert_point_time(ts, {.local_from_ut = true}, c.glon);
  set_point_season_and_sun(ctx, c.glat, c.glon);

  int32_t ierr = 0;
  switch (g.indices) {
    case Indices::kIndexFile:
      GET_SOLAR_ACTIVITY(ts, si, ctx.caches.index_data, ctx.caches.activity_memo, ierr);
      break;
    case Indices::kObserved: set_point_indices(si, g.ssn, g.ig); break;
    case Indices::kSweep: set_point_indices(si, g.ssn, sweep_ig(g.ssn)); break;
  }
  set_point_activity_levels(si);
  return ierr;
}

// Where the F2 peak of the chain comes from.
enum class Peak {
  kModelled,  // GET_FOF2 (maps or typed value), the storm correction, GET_HMF2
  kGiven,     // foF2, FOF2_QUIET and hmF2 already in PEAK_PARAMS
};

// The layer chain of the grid evaluation with every parameter needed (no
// marker skips, no stop item, no F1 probability), on the point the blocks
// of `ctx` hold. Returns 0, or the number of the first failed check (130
// to 134), where the chain stops as the run does.
inline int32_t run_layer_chain(ModelContext ctx, Peak peak = Peak::kModelled) {
  LayerChainPlan plan;
  plan.honour_markers = false;
  plan.given_f2_peak = peak == Peak::kGiven;
  return qor::run_layer_chain(ctx, plan).check;
}

}  // namespace qor::test
