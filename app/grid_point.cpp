#include "app/grid_point.h"

#include <cmath>
#include <span>

#include "app/debug_trace.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/blocks.h"
#include "model/ion_dys.h"
#include "model/ion_standard.h"
#include "model/markers.h"
#include "model/neutral_temp.h"
#include "model/point_pipeline.h"
#include "model/profile.h"
#include "model/solar_indices.h"
#include "model/tec_tilt.h"
#include "model/temperatures.h"

namespace qor {
namespace {

// Topic-1 value at one height (step 5 of an altitude pass); `height` may
// be replaced by the tilt's middle of the F layer.
void topic1_at(const Settings& s, float& height, const int32_t counters[6]) {
  float& r1 = POINTOUT.RESULTS(1);
  const int32_t item = s.TOPIC_TYPE(1);
  const bool ne_item =
      item == topic1::NE || item == topic1::FN || item == topic1::TILT_ZENITH || item == topic1::TILT_AZIMUTH;
  // A height the user did not give stands for the tilt's middle of the F
  // layer; the density has no height then.
  const bool outside = height == NOT_GIVEN ? (item == topic1::NE || item == topic1::FN)
                                           : height < ALT_LIMITS.NE_HMIN || height > ALT_LIMITS.NE_HMAX;
  if (outside) {
    if (ne_item) r1 = NO_RESULT;
    return;
  }
  if (item == topic1::TILT_ZENITH || item == topic1::TILT_AZIMUTH) {
    float tilt = 0.0f, azimuth = 0.0f;
    CAL_TILT(height, tilt, azimuth);
    r1 = item == topic1::TILT_ZENITH ? tilt : azimuth;
  } else if (item == topic1::NE || item == topic1::FN) {
    const float ne = XE(MODEL_OPTIONS.LAYER_OPT, height);  // m^-3
    r1 = std::round(ne / 1.0E6f);                         // 1/cm^3, halves away from zero
    if (ne < 0.0f) debug_negative_density(counters);
    if (item == topic1::FN && r1 > 0.0f) r1 = std::sqrt(r1 / 12400.0f);  // plasma frequency, MHz
  }
  if (r1 <= 0.0f) r1 = NO_RESULT;
}

void temperatures_at(const Settings& s, float height) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const int32_t item = s.TOPIC_TYPE(2);
  r(2) = r(3) = r(4) = NO_RESULT;
  if (!(height >= ALT_LIMITS.TEMP_HMIN && height <= ALT_LIMITS.TEMP_HMAX)) return;
  if (item < topic2::ALL_TEMPERATURES || item > topic2::TE) return;
  const TnParams& tn = TN_PARAMS;
  float Tn = TN(height, tn.TEXOS, tn.TLBDH, tn.SIGMA);
  float Ti = Tn;
  if (height >= TI_PROFILE.TI_BASE_H) Ti = TI(height);
  float Te = ELTE(height);
  if (Ti < Tn) Ti = Tn;
  if (Te < Ti) Te = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TN) r(2) = Tn;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TI) r(3) = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TE) r(4) = Te;
}

void ions_at(const Settings& s, float height) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const int32_t item = s.TOPIC_TYPE(3);
  for (int k = 5; k <= 11; ++k) r(k) = NO_RESULT;
  if (!(height >= ALT_LIMITS.ION_HMIN && height <= ALT_LIMITS.ION_HMAX)) return;
  Array1<float, 7> pct;
  for (float& x : pct) x = NO_RESULT;
  if (MODEL_OPTIONS.ION_OPT == 2) {
    IONCOM_NEW(height, SUN_GEOMETRY.XHI, GEOMAG_COORDS.GLATI, SOLAR_INDEX.COV, TIME_SEASON.SEAMON, pct);
  } else {
    IonParams& ip = ION_PARAMS;
    pct(1) = RPID(height, ip.OPLUS_REF_H, ip.OPLUS_REF_PCT, ip.OPLUS_NSTEP, std::span<const float>(ip.OPLUS_SLOPE.data(), 5),
                  std::span<const int32_t>(ip.OPLUS_WIDTH.data(), 4), std::span<const float>(ip.OPLUS_STEP_H.data(), 4));
    pct(6) = RPID(height, ip.O2PLUS_REF_H, ip.O2PLUS_REF_PCT, 2, std::span<const float>(ip.O2PLUS_SLOPE.data(), 3),
                  std::span<const int32_t>(ip.O2PLUS_WIDTH.data(), 2), std::span<const float>(ip.O2PLUS_STEP_H.data(), 2));
    RDHHE(height, ip.ION_SPLIT_H, pct(1), pct(6), ip.NO_RATIO, 10.0f, pct(2), pct(4));
    pct(5) = RDNO(height, ip.ION_SPLIT_H, pct(6), pct(1), ip.NO_RATIO);
  }
  for (int k = 1; k <= 7; ++k)
    if (item < 2 || item > 7 || k == item - 1) r(k + 4) = pct(k);
}

// A result that is not a number (an infinite density, say) is not
// available: it goes into the ranges and the log as NO_RESULT.
void replace_non_finite_results() {
  for (float& v : POINTOUT.RESULTS)
    if (!std::isfinite(v)) v = NO_RESULT;
}

}  // namespace

// A range whose ends truncate to the same integer still names its one value,
// which the dialog's disabled box does not hold.
float grid_value(int32_t counter, float fixed, float unit) {
  return counter == NOT_VARYING ? fixed : static_cast<float>(counter) * unit;
}

void record_plot_value(std::string_view code, float value) {
  if (VAR1CODE == code) POINTOUT.XVAR1 = value;
  if (VAR2CODE == code) POINTOUT.XVAR2 = value;
}

int32_t solar_indices(int32_t counter) {
  SolarIndex& si = SOLAR_INDEX;
  if (counter == NOT_VARYING) {
    if (si.SSN_STATUS.equals_exactly(INDEX_STATUS.USER_INPUT)) {
      set_point_indices(si.SSN_USER, si.IG_USER);
    } else {
      int32_t ierr = 0;
      GET_SOLAR_ACTIVITY(ierr);
      if (ierr == 1) return 503;
      if (ierr == 2) return 504;
      if (ierr > 0) return -1;
    }
  } else {
    si.SSN_USER = static_cast<float>(counter);
    si.SSN_STATUS = INDEX_STATUS.VARIABLE;
    si.IG_STATUS = INDEX_STATUS.VARIABLE;
    record_plot_value("SS", si.SSN_USER);
    set_point_indices(si.SSN_USER, sweep_ig(si.SSN_USER));
  }
  set_point_activity_levels();
  debug_solar();
  return 0;
}

int32_t layer_chain(const Settings& s) {
  const float typed = s.TYPED_FOF1;
  const LayerChainPlan plan = LayerChainPlan::grid(s.TOPIC_TYPE(1), typed != NOT_GIVEN && typed != 0.0f,
                                                   {debug_layers, debug_valley, debug_topside});
  const LayerChainResult r = run_layer_chain(plan);
  POINTOUT.RESULTS(1) = r.value;
  return r.check;
}

void altitude_values(const Settings& s, const int32_t counters[6], float height) {
  Array1<float, 11>& r = POINTOUT.RESULTS;
  const int32_t item = s.TOPIC_TYPE(1);
  const int32_t topside = MODEL_OPTIONS.LAYER_OPT(slot::TOPSIDE);

  if (item == topic1::ANY_MORE) r(1) = PEAK_PARAMS.HEF;
  bool height_values = true;
  if (item == topic1::TEC || item == topic1::TEC_BOTTOM || item == topic1::TEC_TOP) {
    float total = 0, top = 0, bottom = 0, running = 0;
    if (topside == 3) {
      CAL_VORTEC(total, top, bottom);
    } else {
      float end = 1500.0f;
      CAL_TEC(50.0f, end, total, top, bottom, running);
    }
    r(1) = item == topic1::TEC ? total : item == topic1::TEC_BOTTOM ? bottom : top;
  } else if (item == topic1::TEC_0H) {
    float total = 0, top = 0, bottom = 0, running = 0;
    float end = s.fixedHEIGHT;
    CAL_TEC(50.0f, end, total, top, bottom, running);  // caps the copy at 1500
    r(1) = running;
    height_values = false;
  }
  if (height_values) {
    record_plot_value("AL", height);
    if (item > 0) topic1_at(s, height, counters);
    if (s.TOPIC_TYPE(2) > 0) temperatures_at(s, height);
    if (s.TOPIC_TYPE(3) > 0) ions_at(s, height);
  }

  // In the ranges and the log a result that is not a number is NO_RESULT.
  replace_non_finite_results();
}

void keep_tec_end(float& fixed_height) {
  if (!(fixed_height <= 1500.0f)) fixed_height = 1500.0f;  // as CAL_TEC caps its end
}

void update_ranges() {
  const Array1<float, 11>& r = POINTOUT.RESULTS;
  auto widen = [](int t, float v) {
    if (v < VMIN(t)) VMIN(t) = v;
    if (v > VMAX(t)) VMAX(t) = v;
  };
  if (r(1) > 1.0E-4f) widen(1, r(1));
  for (int k = 2; k <= 4; ++k)
    if (r(k) > 0.1f) widen(2, r(k));
  for (int k = 5; k <= 11; ++k)
    if (r(k) > 0.001f) widen(3, r(k));
}

}  // namespace qor
