/*
 * Prepares one point of the model and runs its layer calculations in order of dependence. The
 * set_point functions complete the coordinates, derive season and sun, and fill the solar indices,
 * while convert_point_time relates UT and local time; the activity levels are read from the index
 * arrays, which must be filled before. run_layer_chain then works through the E, F2 and F1
 * parameters, the valley and the joining heights, writes them to the context's shared blocks, and
 * may end early at a requested item or a failed check.
 */
#include "model/point_pipeline.h"

#include <cmath>

#include "core/vocabulary.h"
#include "model/geometry/calendar.h"
#include "model/peaks/fof2_maps.h"
#include "model/geometry/geomag.h"
#include "model/peaks/layer_params.h"
#include "model/profile/profile.h"
#include "model/peaks/storm.h"
#include "model/geometry/sun.h"
#include "model/profile/topside.h"
#include "model/math/wrap.h"

namespace qor {

// The cap acts only near the parabola's vertex at R = 274, where the value would be 189.0. R = 100
// gives 107.7 and R = 0 gives -12.3, as there is no lower limit.
float sweep_ig(float R) {
  const float ig = (1.4683266f - 0.0026769089f * R) * R - 12.349154f;
  return ig > 187.4f ? 187.4f : ig;
}

void set_point_location(const ModelConstants& MODEL_CONSTANTS, GeomagCoords& gm, int32_t jmag, PointCoords& c) {
  if (jmag == 0) {
    c.glat = gm.GLATI;
    c.glon = gm.GLONG;
    c.glon = wrap_up(c.glon, 360.0f);
  } else {
    c.mlat = gm.MLATI;
    c.mlon = gm.MLONG;
    c.mlon = wrap_up(c.mlon, 360.0f);
  }
  CAL_GEOMAG(MODEL_CONSTANTS, gm, jmag, c.glat, c.glon, c.mlat, c.mlon);
  // Writing back gives gm the wrapped longitude as well as the converted pair.
  gm.GLATI = c.glat;
  gm.GLONG = c.glon;
  gm.MLATI = c.mlat;
  gm.MLONG = c.mlon;
}

void convert_point_time(TimeSeason& t, const PointTimeRule& rule, float glon) {
  if (rule.ut_from_local) {
    // Hour before date, because the date conversion is handed both UT and LT.
    LT_UT_HOUR(glon, t.UT, t.LT);
    LT_UT_DATE(glon, t.IYEAR, t.MONTH, t.IDAY_MON, t.IDAY_YEAR, t.UT, t.LYEAR, t.LMONTH, t.LDAY_MON,
               t.LDAY_YEAR, t.LT);
  }
  if (rule.local_from_ut) {
    UT_LT_HOUR(glon, t.UT, t.LT);
    UT_LT_DATE(glon, t.IYEAR, t.MONTH, t.IDAY_MON, t.IDAY_YEAR, t.UT, t.LYEAR, t.LMONTH, t.LDAY_MON,
               t.LDAY_YEAR, t.LT);
  }
}

void set_point_season_and_sun(const ModelContext& m, float& glat, float glon) {
  PointBlocks& p = m.point;
  CAL_SEASON(p.GEOMAG_COORDS, p.TIME_SEASON);
  CAL_FACTORTTT(p.SOLAR_INDEX, p.TIME_SEASON, m.caches.month_weight_key);
  CAL_ZENITH(m.fixed.MODEL_CONSTANTS, p.TIME_SEASON, p.SUN_GEOMETRY, glat, glon);
  p.E_VALLEY.VALLEY_NIGHT = p.SUN_GEOMETRY.NIGHT_TIME;
}

void set_point_indices(SolarIndex& si, float ssn, float ig) {
  for (int i = 1; i <= 3; ++i) {
    si.RZAR(i) = ssn;
    si.ARIG(i) = ig;
  }
}

void set_point_activity_levels(SolarIndex& si) {
  si.RSSN = si.RZAR(3);
  si.RSAT = si.ARIG(3);
  si.COV = solar_activity_level(si.RSSN);
  // COV itself stays unlimited: a level of 200 leaves COV at 200 and sets COVSAT to 188.
  si.COVSAT = si.COV > 188.0f ? 188.0f : si.COV;
}

namespace {

void call(void (*hook)(const ModelContext&), const ModelContext& m) {
  if (hook) hook(m);
}

// A layer check fails when the lower quantity is at or above the upper
// one, and also when either is not a finite number (a NaN from a damaged
// coefficient file compares false with everything).
bool at_or_above(float lower, float upper) {
  return !std::isfinite(lower) || !std::isfinite(upper) || lower >= upper;
}

}  // namespace

// Steps up to C1 and D1 can be skipped through markers, and a skipped step also skips its checks
// and its stop test; those from the valley on ignore the markers. Within a step the checks come
// before the stop test, so a requested foF2 that is not above foE returns check 130 when checks
// are on.
LayerChainResult run_layer_chain(const ModelContext& m, const LayerChainPlan& plan) {
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  EValley& E_VALLEY = m.point.E_VALLEY;
  F1Shape& F1_SHAPE = m.point.F1_SHAPE;
  PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  PeakParams& p = PEAK_PARAMS;
  const auto& opt = MODEL_OPTIONS.LAYER_OPT;
  const int32_t item = plan.stop_item;
  LayerChainResult r;
  // A step runs unless markers count and its slot holds NOT_NEEDED.
  auto needed = [&plan](float slot) { return !plan.honour_markers || slot != NOT_NEEDED; };
  auto fail = [&r](int32_t check) {
    r.check = check;
    return r;
  };
  auto found = [&r](float value) {
    r.value = value;
    return r;
  };

  if (needed(p.foE)) {
    GET_FOE(m, p.foE);
    p.NME = plasma_density(p.foE);
    if (item == topic1::FOE) return found(p.foE);
  }
  if (needed(p.hmE)) {
    GET_HME(MODEL_OPTIONS, p.hmE);
    if (item == topic1::HME) return found(p.hmE);
  }
  if (needed(p.foF2)) {
    if (!plan.given_f2_peak) {
      GET_FOF2(m, opt, p.foF2);
      // Kept before STORM_MODEL runs, since GET_HMF2 is handed the quiet value.
      p.FOF2_QUIET = p.foF2;
      STORM_MODEL(m, opt(slot::STORM));
    }
    p.NMF2 = plasma_density(p.foF2);
    if (plan.checks && at_or_above(p.foE, p.foF2)) return fail(130);
    if (item == topic1::FOF2) return found(p.foF2);
  }
  if (needed(p.hmF2)) {
    if (!plan.given_f2_peak) GET_HMF2(m, p.foE, p.FOF2_QUIET, p.hmF2);
    if (plan.checks && at_or_above(p.hmE, p.hmF2)) return fail(131);
    if (item == topic1::HMF2) return found(p.hmF2);
  }
  if (needed(p.B0)) {
    GET_B0(m, opt(slot::B0), p.hmF2, p.B0, p.B0_THICK);
    if (item == topic1::B0) return found(p.B0);
  }
  if (needed(p.B1)) {
    GET_B1(m, opt(slot::B1), p.B1);
    if (item == topic1::B1) return found(p.B1);
  }
  if (needed(p.foF1)) {
    GET_FOF1(m, p.foE, p.foF1, p.foF2, p.F1REG);
    if (plan.f1_probability) GET_F1_PROBABILITY(m, opt(slot::F1_PROBABILITY));
    p.NMF1 = plasma_density(p.foF1);
    if (plan.checks && p.F1REG && at_or_above(p.foE, p.foF1)) return fail(132);
    if (plan.checks && p.F1REG && at_or_above(p.foF1, p.foF2)) return fail(133);
    // Without an F1 region the result goes back as it was constructed, and checks 132 and 133 do
    // not apply.
    if (item == topic1::FOF1) return p.F1REG ? found(p.foF1) : r;
  }
  p.hmF1 = 0.0f;
  // One call fills both parameters, so one needed slot is enough.
  if (needed(p.C1) || needed(p.D1F1)) {
    GET_C1D1(m, p.F1REG, p.C1, p.D1F1);
    if (item == topic1::C1D1) return p.F1REG ? found(opt(slot::F1_FORMULA) == 1 ? p.D1F1 : p.C1) : r;
  }
  call(plan.trace.layers, m);
  EValley& v = E_VALLEY;
  GET_VALLEY(m, v.WIDTH, v.DEPTH, v.E);
  call(plan.trace.valley, m);
  if (item == topic1::VW) return found(v.WIDTH);
  if (item == topic1::VD) return found(v.DEPTH);

  p.HEF = p.hmE + v.WIDTH;
  // A valley reaching the F2 peak is dropped: hmE = 110, width 30 and hmF2 = 135 would put HEF at
  // 140, so the width becomes 0 and HEF 110.
  if (plan.checks && p.HEF >= p.hmF2) {
    v.WIDTH = 0.0f;
    p.HEF = p.hmE;
  }
  CAL_HMF1(p.F1REG, p.NMF2, p.hmF2, p.B0, p.B1, p.NMF1, p.hmF1);
  if (plan.checks && at_or_above(p.HEF, p.hmF1)) return fail(134);
  if (item == topic1::HMF1) return p.F1REG ? found(p.hmF1) : r;
  F1Shape& f = F1_SHAPE;
  CAL_HST_HZ_T(profile_blocks(m), opt(slot::F1_FORMULA), p.F1REG, p.hmF2, p.NMF1, p.hmF1, p.NME, p.HEF, f.HST, f.HZ, f.T);
  // A matched stop item has returned by now, so the D-region and topside parameters are set only
  // when the chain runs to its end.
  if (plan.d_and_topside) {
    GET_D_PARA(m);
    GET_TOP_PARA(m, opt(slot::TOPSIDE));
    call(plan.trace.topside, m);
  }
  return r;
}

}  // namespace qor
