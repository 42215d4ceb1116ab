/*
 * Evaluates the model at one grid point and turns it into the eleven numbers of point.RESULTS:
 * slot 1 for topic 1, slots 2 to 4 for the temperatures, slots 5 to 11 for the ions.
 * solar_indices() sets the indices in the thread's model state; layer_chain() writes slot 1, so it
 * has to run before altitude_values(), which keeps or replaces that value and fills the other
 * slots. NO_RESULT marks a value that is not available. update_ranges() works on the run's own
 * copy of a finished point.
 */
#include "app/grid_point.h"

#include <cmath>
#include <optional>
#include <span>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/plasma/ion_dys.h"
#include "model/plasma/ion_standard.h"
#include "model/markers.h"
#include "model/plasma/neutral_temp.h"
#include "model/point_pipeline.h"
#include "model/profile/profile.h"
#include "model/files/solar_indices.h"
#include "model/profile/tec_tilt.h"
#include "model/plasma/temperatures.h"
#include "platform/io/units.h"

namespace qor {
namespace {

// Topic-1 value at one height (step 5 of an altitude pass); `height` may
// be replaced by the tilt's middle of the F layer.
void topic1_at(const ModelContext& m, const Settings& s, PointOut& point, DebugTrace& trace, float& height,
               const int32_t counters[6]) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  float& r1 = point.RESULTS(1);
  const int32_t item = s.TOPIC_TYPE(1);
  const bool ne_item =
      item == topic1::NE || item == topic1::FN || item == topic1::TILT_ZENITH || item == topic1::TILT_AZIMUTH;
  // A height the user did not give stands for the tilt's middle of the F
  // layer; the density has no height then.
  const bool outside = height == NOT_GIVEN ? (item == topic1::NE || item == topic1::FN)
                                           : height < ALT_LIMITS.NE_HMIN || height > ALT_LIMITS.NE_HMAX;
  // Density, plasma frequency and tilt become NO_RESULT here; another item, such as a TEC, keeps
  // the value already in slot 1.
  if (outside) {
    if (ne_item) r1 = NO_RESULT;
    return;
  }
  if (item == topic1::TILT_ZENITH || item == topic1::TILT_AZIMUTH) {
    float tilt = 0.0f, azimuth = 0.0f;
    // `height` is passed on by reference, so a middle of the F layer found here also reaches the
    // caller.
    CAL_TILT(m, s.fixedHEIGHT, height, tilt, azimuth);
    r1 = item == topic1::TILT_ZENITH ? tilt : azimuth;
  } else if (item == topic1::NE || item == topic1::FN) {
    const float ne = XE(profile_blocks(m), MODEL_OPTIONS.LAYER_OPT, height);  // m^-3
    // Example: 1.24E12 m^-3 becomes 1.24E6 per cm^3, and for FN sqrt(1.24E6 / 12400) = 10 MHz. FN
    // starts from the rounded density, so 4.0E5 m^-3 rounds to 0 and ends as NO_RESULT.
    r1 = std::round(ne / 1.0E6f);                         // 1/cm^3, halves away from zero
    if (ne < 0.0f) debug_negative_density(trace, counters);
    if (item == topic1::FN && r1 > 0.0f) r1 = std::sqrt(r1 / 12400.0f);  // plasma frequency, MHz
  }
  // A NaN fails this comparison and stays; replace_non_finite_results() removes it at the end of
  // the altitude pass.
  if (r1 <= 0.0f) r1 = NO_RESULT;
}

// Slots 2 to 4 are cleared before the early returns, so a height outside the limits does not keep
// the temperatures of an earlier altitude. All three temperatures are computed even when one is
// selected, because each lower one bounds the next.
void temperatures_at(const ModelContext& m, const Settings& s, PointOut& point, float height) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const TnParams& TN_PARAMS = m.point.TN_PARAMS;
  const TiProfile& TI_PROFILE = m.point.TI_PROFILE;
  Array1<float, 11>& r = point.RESULTS;
  const int32_t item = s.TOPIC_TYPE(2);
  r(2) = r(3) = r(4) = NO_RESULT;
  // The negated form also returns for a NaN height.
  if (!(height >= ALT_LIMITS.TEMP_HMIN && height <= ALT_LIMITS.TEMP_HMAX)) return;
  if (item < topic2::ALL_TEMPERATURES || item > topic2::TE) return;
  const TnParams& tn = TN_PARAMS;
  float Tn = TN(height, tn.TEXOS, tn.TLBDH, tn.SIGMA);
  float Ti = Tn;
  if (height >= TI_PROFILE.TI_BASE_H) Ti = TI(m.fixed.EXP_LIMIT, TI_PROFILE, height);
  float Te = ELTE(m.fixed.EXP_LIMIT, m.point.TE_PROFILE, height);
  // Ti is raised first, then Te, which ensures Tn <= Ti <= Te. With Tn 900, Ti 850 and Te 870,
  // both end at 900; in the reverse order Te would stay at 870, below Ti.
  if (Ti < Tn) Ti = Tn;
  if (Te < Ti) Te = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TN) r(2) = Tn;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TI) r(3) = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TE) r(4) = Te;
}

// Computes the composition into `pct` first and copies the selected part to slots 5 to 11, which
// are cleared up front as in temperatures_at().
void ions_at(const ModelContext& m, const Settings& s, PointOut& point, float height) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  IonParams& ION_PARAMS = m.point.ION_PARAMS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  Array1<float, 11>& r = point.RESULTS;
  const int32_t item = s.TOPIC_TYPE(3);
  for (int k = 5; k <= 11; ++k) r(k) = NO_RESULT;
  if (!(height >= ALT_LIMITS.ION_HMIN && height <= ALT_LIMITS.ION_HMAX)) return;
  Array1<float, 7> pct;
  for (float& x : pct) x = NO_RESULT;
  if (MODEL_OPTIONS.ION_OPT == 2) {
    IONCOM_NEW(m.fixed.EXP_LIMIT, m.fixed.MODEL_CONSTANTS, height, SUN_GEOMETRY.XHI, GEOMAG_COORDS.GLATI, SOLAR_INDEX.COV, TIME_SEASON.SEAMON, pct);
  } else {
    IonParams& ip = ION_PARAMS;
    // pct(1) and pct(6) come first because RDHHE() and RDNO() take them as inputs. This branch
    // does not touch pct(3) and pct(7), which stay NO_RESULT.
    pct(1) = RPID(m.fixed.EXP_LIMIT, height, ip.OPLUS_REF_H, ip.OPLUS_REF_PCT, ip.OPLUS_NSTEP, std::span<const float>(ip.OPLUS_SLOPE.data(), 5),
                  std::span<const int32_t>(ip.OPLUS_WIDTH.data(), 4), std::span<const float>(ip.OPLUS_STEP_H.data(), 4));
    pct(6) = RPID(m.fixed.EXP_LIMIT, height, ip.O2PLUS_REF_H, ip.O2PLUS_REF_PCT, 2, std::span<const float>(ip.O2PLUS_SLOPE.data(), 3),
                  std::span<const int32_t>(ip.O2PLUS_WIDTH.data(), 2), std::span<const float>(ip.O2PLUS_STEP_H.data(), 2));
    RDHHE(height, ip.ION_SPLIT_H, pct(1), pct(6), ip.NO_RATIO, 10.0f, pct(2), pct(4));
    pct(5) = RDNO(height, ip.ION_SPLIT_H, pct(6), pct(1), ip.NO_RATIO);
  }
  // Items 2 to 7 copy one value: item 4 selects k = 3, which goes to slot 7. Any other item copies
  // all seven, and pct(7) is copied only then.
  for (int k = 1; k <= 7; ++k)
    if (item < 2 || item > 7 || k == item - 1) r(k + 4) = pct(k);
}

// A result that is not a number (an infinite density, say) is not
// available: it goes into the ranges and the log as NO_RESULT.
void replace_non_finite_results(PointOut& point) {
  // Without this an infinity would pass the threshold in update_ranges() and become the VMAX of
  // its range.
  for (float& v : point.RESULTS)
    if (!std::isfinite(v)) v = NO_RESULT;
}

}  // namespace

// A range whose ends truncate to the same integer still names its one value,
// which the dialog's disabled box does not hold.
float grid_value(int32_t counter, float fixed, float unit) {
  // A counter of 455 with a unit of 0.1 gives 45.5.
  return counter == NOT_VARYING ? fixed : static_cast<float>(counter) * unit;
}

// The two tests are independent: a code that names both plot variables sets both.
void record_plot_value(const RunValues& rv, PointOut& point, std::string_view code, float value) {
  if (rv.VAR1CODE == code) point.XVAR1 = value;
  if (rv.VAR2CODE == code) point.XVAR2 = value;
}

// The indices come from one of three sources: the user's values, GET_SOLAR_ACTIVITY() for the
// point's time, or the loop counter as sunspot number. An index error returns before the activity
// levels are set and traced.
int32_t solar_indices(const ModelContext& m, const RunValues& rv, PointOut& point, DebugTrace& trace, int32_t counter) {
  SolarIndex& si = m.point.SOLAR_INDEX;
  if (counter == NOT_VARYING) {
    if (si.SSN_STATUS.equals_exactly(INDEX_STATUS.USER_INPUT)) {
      set_point_indices(si, si.SSN_USER, si.IG_USER);
    } else {
      int32_t ierr = 0;
      GET_SOLAR_ACTIVITY(m.point.TIME_SEASON, si, m.caches.index_data, m.caches.activity_memo, ierr);
      if (ierr == 1) return 503;
      if (ierr == 2) return 504;
      if (ierr > 0) return -1;
    }
  } else {
    // The swept number replaces SSN_USER in this thread's model state, and the IG index is derived
    // from it, so both are marked VARIABLE.
    si.SSN_USER = static_cast<float>(counter);
    si.SSN_STATUS = INDEX_STATUS.VARIABLE;
    si.IG_STATUS = INDEX_STATUS.VARIABLE;
    record_plot_value(rv, point, "SS", si.SSN_USER);
    set_point_indices(si, si.SSN_USER, sweep_ig(si.SSN_USER));
  }
  // Needs the indices of this pass, so it follows all three branches.
  set_point_activity_levels(si);
  debug_solar(m, trace);
  return 0;
}

int32_t layer_chain(const ModelContext& m, const Settings& s, PointOut& point, DebugTrace& trace) {
  // A typed foF1 of 0 counts as not given, just like NOT_GIVEN.
  const float typed = s.TYPED_FOF1;
  const LayerChainTrace hooks = trace.on ? LayerChainTrace{debug_layers, debug_valley, debug_topside} : LayerChainTrace{};
  const LayerChainPlan plan = LayerChainPlan::grid(s.TOPIC_TYPE(1), typed != NOT_GIVEN && typed != 0.0f, hooks);
  // The chain's blocks join the point's others in the trace's text.
  std::optional<UnitCapture> blocks;
  // The capture lasts until the function returns, so it covers the whole chain; with the trace off
  // none is made.
  if (trace.on) blocks.emplace(DEBUG_UNIT, trace.text);
  const LayerChainResult r = run_layer_chain(m, plan);
  // The value is stored even when the check failed; the caller has to look at the returned number.
  point.RESULTS(1) = r.value;
  return r.check;
}

void altitude_values(const ModelContext& m, const RunValues& rv, const Settings& s, PointOut& point,
                     DebugTrace& trace, const int32_t counters[6], float height) {
  Array1<float, 11>& r = point.RESULTS;
  const int32_t item = s.TOPIC_TYPE(1);
  const int32_t topside = m.run.MODEL_OPTIONS.LAYER_OPT(slot::TOPSIDE);

  if (item == topic1::ANY_MORE) r(1) = m.point.PEAK_PARAMS.HEF;
  bool height_values = true;
  if (item == topic1::TEC || item == topic1::TEC_BOTTOM || item == topic1::TEC_TOP) {
    float total = 0, top = 0, bottom = 0, running = 0;
    // Topside option 3 takes its totals from CAL_VORTEC(); the others integrate from 50 to 1500
    // km.
    if (topside == 3) {
      CAL_VORTEC(m, total, top, bottom);
    } else {
      float end = 1500.0f;
      CAL_TEC(m, 50.0f, end, total, top, bottom, running);
    }
    r(1) = item == topic1::TEC ? total : item == topic1::TEC_BOTTOM ? bottom : top;
  } else if (item == topic1::TEC_0H) {
    float total = 0, top = 0, bottom = 0, running = 0;
    float end = s.fixedHEIGHT;
    CAL_TEC(m, 50.0f, end, total, top, bottom, running);  // caps the copy at 1500
    r(1) = running;
    // The TEC to the fixed height skips the height-dependent part: no "AL" plot value is recorded,
    // and slots 2 to 11 stay as they came in.
    height_values = false;
  }
  if (height_values) {
    record_plot_value(rv, point, "AL", height);
    // Topic 1 goes first because it may replace `height`, which the temperatures and ions then
    // use. The "AL" value above is still the loop's, and so is the caller's height, since `height`
    // is a copy here.
    if (item > 0) topic1_at(m, s, point, trace, height, counters);
    if (s.TOPIC_TYPE(2) > 0) temperatures_at(m, s, point, height);
    if (s.TOPIC_TYPE(3) > 0) ions_at(m, s, point, height);
  }

  // In the ranges and the log a result that is not a number is NO_RESULT.
  replace_non_finite_results(point);
}

void keep_tec_end(float& fixed_height) {
  // 2000 becomes 1500 and 800 stays; the negated test also turns a NaN into 1500.
  if (!(fixed_height <= 1500.0f)) fixed_height = 1500.0f;  // as CAL_TEC caps its end
}

void update_ranges(RunValues& rv) {
  const Array1<float, 11>& r = rv.POINTOUT.RESULTS;
  // Two separate tests, so that a single value can move both ends of a range.
  auto widen = [&rv](int t, float v) {
    if (v < rv.VMIN(t)) rv.VMIN(t) = v;
    if (v > rv.VMAX(t)) rv.VMAX(t) = v;
  };
  if (r(1) > 1.0E-4f) widen(1, r(1));
  // The three temperatures share range 2 and the seven ions range 3. Values at or below the
  // threshold are left out, so an ion share of 0 does not pull the minimum down to 0.
  for (int k = 2; k <= 4; ++k)
    if (r(k) > 0.1f) widen(2, r(k));
  for (int k = 5; k <= 11; ++k)
    if (r(k) > 0.001f) widen(3, r(k));
}

}  // namespace qor
