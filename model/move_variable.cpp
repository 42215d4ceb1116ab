#include "model/move_variable.h"

#include <cstdlib>
#include <string_view>

#include "core/settings.h"
#include "model/markers.h"
#include "model/model_state.h"

namespace qor {

namespace {

// Index of the quantity in VARIABLE_RANGES order, 0 for a name that does
// not vary anything (blank, "TIME (hrs)", "NONE").
enum Quantity { kNone = 0, kLat = 1, kLon = 2, kUt = 3, kLt = 4, kSsn = 5, kAlt = 6 };

struct NamedQuantity {
  std::string_view name;  // dialog form of the plot variable
  Quantity quantity;
  float scale;            // user unit to integer grid unit
};

constexpr NamedQuantity kNames[] = {
    {"ALTITUDE (km)", kAlt, 1.0f},
    {"LATITUDE (Deg)", kLat, 10.0f},
    {"LONGITUDE (Deg:0~360)", kLon, 10.0f},
    {"LONGITUDE (Deg:-180~180)", kLon, 10.0f},
    {"UT HOUR (hrs)", kUt, 100.0f},
    {"LT HOUR (hrs)", kLt, 100.0f},
    {"SS NUMBER", kSsn, 1.0f},
};

template <std::size_t N>
const NamedQuantity* find_name(const Text<N>& name) {
  for (const NamedQuantity& q : kNames)
    if (name == q.name) return &q;
  return nullptr;
}

Array1<int32_t, 2>& range_of(VariableRanges& VARIABLE_RANGES, Quantity q) {
  switch (q) {
    case kLat: return VARIABLE_RANGES.LAT_RANGE;
    case kLon: return VARIABLE_RANGES.LON_RANGE;
    case kUt: return VARIABLE_RANGES.UT_RANGE;
    case kLt: return VARIABLE_RANGES.LT_RANGE;
    case kSsn: return VARIABLE_RANGES.SSN_RANGE;
    default: return VARIABLE_RANGES.ALT_RANGE;
  }
}

// Grid steps with graphs on: the first rule whose span limit is exceeded
// (strictly) gives the step; the rule with limit -1 always applies.
struct SpanRule {
  int32_t limit, step;
};
constexpr SpanRule kLatPlot[] = {{900, 25}, {450, 10}, {150, 5}, {-1, 2}};
constexpr SpanRule kLonPlot[] = {{1800, 50}, {900, 25}, {450, 10}, {150, 5}, {-1, 2}};
constexpr SpanRule kAnglePlotTab1[] = {{450, 10}, {150, 5}, {-1, 2}};  // tables on, step 1.0
constexpr SpanRule kHourPlot[] = {{1200, 30}, {600, 20}, {300, 10}, {-1, 5}};
constexpr SpanRule kHourPlotTab1[] = {{300, 10}, {-1, 5}};
constexpr SpanRule kSsnPlot[] = {{125, 5}, {60, 2}, {-1, 1}};
constexpr SpanRule kAltPlot[] = {{500, 5}, {250, 2}, {-1, 1}};

template <std::size_t N>
int32_t step_by_span(const SpanRule (&rules)[N], int32_t span) {
  for (const SpanRule& r : rules)
    if (span > r.limit) return r.step;
  return 1;
}

// Truncation toward zero; a value beyond the integer range (never typed
// through the dialogs) saturates instead of overflowing.
int32_t trunc_int(float x) {
  if (!(x > -2.0e9f)) return x != x ? 0 : -2000000000;
  if (x > 2.0e9f) return 2000000000;
  return static_cast<int32_t>(x);
}

// A typed step in grid units, truncated toward zero. A step below one grid
// unit (0 after truncation, or negative) cannot build a grid: it is taken
// by its magnitude and at least one grid unit.
int32_t typed_step(float s, float scale) {
  const int32_t n = std::abs(trunc_int(scale * s));
  return n < 1 ? 1 : n;
}

}  // namespace

void seed_layer_markers(const LayerMarkers& k, PeakParams& p) {
  p.foE = k.foE;
  p.hmE = k.hmE;
  p.foF2 = k.foF2;
  p.hmF2 = k.hmF2;
  p.B0 = k.B0;
  p.B1 = k.B1;
  p.foF1 = k.foF1;
  p.C1 = k.C1;
  p.D1F1 = k.D1F1;
}

void MOVE_VARIABLE(const Settings& S, RunInputs& run, PointBlocks& point, ApFileMemo& ap_file) {
  ap_file = ApFileMemo{};  // a run starts: a damaged ap file is told again
  ModelOptions& MODEL_OPTIONS = run.MODEL_OPTIONS;
  SolarIndex& SOLAR_INDEX = point.SOLAR_INDEX;

  // Options of the topic groups that are on.
  if (S.TOPIC_TYPE(1) > 0) {
    for (int k = 1; k <= 12; ++k) MODEL_OPTIONS.LAYER_OPT(k) = S.MODELOPT(k);
    MODEL_OPTIONS.FOF2_USER = S.TYPED_FOF2;
    MODEL_OPTIONS.HMF2_USER = S.TYPED_HMF2;
    MODEL_OPTIONS.B0_USER = S.TYPED_B0;
    MODEL_OPTIONS.B1_USER = S.TYPED_B1;
    MODEL_OPTIONS.FOF1_USER = S.TYPED_FOF1;
    MODEL_OPTIONS.C1_USER = S.TYPED_C1;
    MODEL_OPTIONS.FOE_USER = S.TYPED_FOE;
    MODEL_OPTIONS.HME_USER = S.TYPED_HME;
  }
  if (S.TOPIC_TYPE(2) > 0) {
    if (S.TEMPMODEL == "Standard") {
      MODEL_OPTIONS.TEMP_OPT = 1;
    } else {
      MODEL_OPTIONS.TEMP_OPT = 2;
      MODEL_OPTIONS.NE_USER = {{S.TYPED_NE300, S.TYPED_NE400, S.TYPED_NE600}};
    }
  }
  // The layer markers of the user's choices; the run's point blocks start
  // from them when the layer chain runs.
  run.LAYER_MARKERS = S.LAYER_MARKERS;
  if (S.TOPIC_TYPE(1) > 0) seed_layer_markers(run.LAYER_MARKERS, point.PEAK_PARAMS);
  if (S.TOPIC_TYPE(3) > 0) MODEL_OPTIONS.ION_OPT = S.IONMODEL == "Standard" ? 1 : 2;

  // Dates that were given; the other one is derived per point.
  TimeSeason& T = point.TIME_SEASON;
  if (S.UTDATE(1) > 0) {
    T.IYEAR = S.UTDATE(1);
    T.MONTH = S.UTDATE(2);
    T.IDAY_MON = S.UTDATE(3);
    T.IDAY_YEAR = S.UTDATE(4);
  }
  if (S.LTDATE(1) > 0) {
    T.LYEAR = S.LTDATE(1);
    T.LMONTH = S.LTDATE(2);
    T.LDAY_MON = S.LTDATE(3);
    T.LDAY_YEAR = S.LTDATE(4);
  }

  // Index statuses and typed indices.
  SOLAR_INDEX.SSN_STATUS = S.SOLARMODE;
  SOLAR_INDEX.IG_STATUS = S.SOLARMODE;
  if (S.SOLARMODE.equals_exactly("USER-INPUT")) {
    SOLAR_INDEX.SSN_USER = S.SSNin;
    SOLAR_INDEX.IG_USER = S.IGin;
  } else {
    SOLAR_INDEX.SSN_USER = NOT_GIVEN;
    SOLAR_INDEX.IG_USER = NOT_GIVEN;
  }

  // Integer ranges of the plot variables.
  VariableRanges& R = run.VARIABLE_RANGES;
  for (auto* r : {&R.LAT_RANGE, &R.LON_RANGE, &R.UT_RANGE, &R.LT_RANGE, &R.SSN_RANGE, &R.ALT_RANGE})
    *r = {{NOT_VARYING, NOT_VARYING}};
  for (int i = 1; i <= 6; ++i) R.VAR_STEP(i) = 1;

  const NamedQuantity* v1 = find_name(S.VAR1NAME);
  const NamedQuantity* v2 = find_name(S.VAR2NAME);
  auto set_range = [&R](const NamedQuantity* v, float start, float end) {
    if (!v) return;
    Array1<int32_t, 2>& r = range_of(R, v->quantity);
    r(1) = trunc_int(v->scale * start);
    r(2) = trunc_int(v->scale * end);
  };
  set_range(v1, S.V1_START, S.V1_END);
  set_range(v2, S.V2_START, S.V2_END);

  // Steps.
  auto typed = [&](Quantity q) { return v1 && v1->quantity == q ? S.V1_STEP : S.V2_STEP; };
  auto span = [](const Array1<int32_t, 2>& r) { return r(2) - r(1); };
  auto both_set = [](const Array1<int32_t, 2>& r) { return r(1) != NOT_VARYING && r(2) != NOT_VARYING; };
  const bool plotted = S.PLOTTED;
  auto tab_step1 = [&](Quantity q) { return S.TABULATED && typed(q) == 1.0f; };

  if (both_set(R.LAT_RANGE)) {
    const int32_t sp = span(R.LAT_RANGE);
    R.VAR_STEP(1) = !plotted ? typed_step(typed(kLat), 10.0f)
                    : tab_step1(kLat) ? step_by_span(kAnglePlotTab1, sp)
                                      : step_by_span(kLatPlot, sp);
  }
  if (both_set(R.LON_RANGE)) {
    const int32_t sp = span(R.LON_RANGE);
    R.VAR_STEP(2) = !plotted ? typed_step(typed(kLon), 10.0f)
                    : tab_step1(kLon) ? step_by_span(kAnglePlotTab1, sp)
                                      : step_by_span(kLonPlot, sp);
  }
  const Quantity hours[] = {kUt, kLt};
  for (Quantity q : hours) {
    const Array1<int32_t, 2>& r = range_of(R, q);
    if (!both_set(r)) continue;
    R.VAR_STEP(q) = !plotted ? typed_step(typed(q), 100.0f)
                    : tab_step1(q) ? step_by_span(kHourPlotTab1, span(r))
                                   : step_by_span(kHourPlot, span(r));
  }
  if (!plotted)
    R.VAR_STEP(5) = R.SSN_RANGE(1) != NOT_VARYING ? typed_step(typed(kSsn), 1.0f) : 1;
  else
    R.VAR_STEP(5) = step_by_span(kSsnPlot, span(R.SSN_RANGE));
  if (!plotted || typed(kAlt) == 1.0f)
    R.VAR_STEP(6) = 1;
  else
    R.VAR_STEP(6) = step_by_span(kAltPlot, span(R.ALT_RANGE));
}

}  // namespace qor
