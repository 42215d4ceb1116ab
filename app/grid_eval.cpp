#include "app/grid_eval.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/debug_trace.h"
#include "app/io_checks.h"
#include "app/program_model.h"
#include "app/progress.h"
#include "app/run_log.h"
#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/program_stop.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/error_dialog.h"
#include "model/ion_dys.h"
#include "model/ion_standard.h"
#include "model/markers.h"
#include "model/neutral_temp.h"
#include "model/point_pipeline.h"
#include "model/profile.h"
#include "model/solar_indices.h"
#include "model/tec_tilt.h"
#include "model/temperatures.h"
#include "platform/io/units.h"

namespace qor {
namespace {

// A loop over one quantity's integer grid: start, start + step, ... end;
// a quantity that does not vary makes one pass at NOT_VARYING.
template <typename Body>
int32_t for_grid(int32_t q, Body body) {
  GridRange g = grid_range(q);
  const int32_t step = g.step > 0 ? g.step : 1;
  int32_t counter = g.start;
  for (int32_t n = g.count(); n > 0; --n, counter += step)
    if (int32_t stop = body(counter)) return stop;
  return 0;
}

// Value of a quantity at its loop counter: the fixed setting when its range
// is NOT_VARYING, else the counter times the size of a grid unit (0.1 deg,
// 0.01 h, 1 km). A range whose ends truncate to the same integer still
// names its one value, which the dialog's disabled box does not hold.
float grid_value(int32_t counter, float fixed, float unit) {
  return counter == NOT_VARYING ? fixed : static_cast<float>(counter) * unit;
}

// Records a value of plot variable 1 or 2 when `code` names it.
void record_plot_value(const RunValues& rv, PointOut& point, std::string_view code, float value) {
  if (rv.VAR1CODE == code) point.XVAR1 = value;
  if (rv.VAR2CODE == code) point.XVAR2 = value;
}

// Solar indices of one pass of the sunspot-number loop. Returns 0, or the
// message of an index error (-1 for an error without one).
int32_t solar_indices(const ModelContext& m, const RunValues& rv, PointOut& point, DebugTrace& trace, int32_t counter) {
  SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  SolarIndex& si = SOLAR_INDEX;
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
    si.SSN_USER = static_cast<float>(counter);
    si.SSN_STATUS = INDEX_STATUS.VARIABLE;
    si.IG_STATUS = INDEX_STATUS.VARIABLE;
    record_plot_value(rv, point, "SS", si.SSN_USER);
    set_point_indices(si, si.SSN_USER, sweep_ig(si.SSN_USER));
  }
  set_point_activity_levels(si);
  debug_solar(m, trace);
  return 0;
}

// The layer chain of the point for the selected topic-1 item, traced.
// Returns 0, or the number of the failed check.
int32_t layer_chain(const ModelContext& m, PointOut& point, const DebugTrace& trace) {
  const float typed = SETTINGS.TYPED_FOF1;
  const LayerChainTrace hooks = trace.on ? LayerChainTrace{debug_layers, debug_valley, debug_topside} : LayerChainTrace{};
  const LayerChainPlan plan = LayerChainPlan::grid(SETTINGS.TOPIC_TYPE(1), typed != NOT_GIVEN && typed != 0.0f, hooks);
  const LayerChainResult r = run_layer_chain(m, plan);
  point.RESULTS(1) = r.value;
  return r.check;
}

// Topic-1 value at one height (step 5 of an altitude pass); `height` may
// be replaced by the tilt's middle of the F layer.
void topic1_at(const ModelContext& m, PointOut& point, const DebugTrace& trace, float& height, const int32_t counters[6]) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  float& r1 = point.RESULTS(1);
  const int32_t item = SETTINGS.TOPIC_TYPE(1);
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
    CAL_TILT(m, SETTINGS.fixedHEIGHT, height, tilt, azimuth);
    r1 = item == topic1::TILT_ZENITH ? tilt : azimuth;
  } else if (item == topic1::NE || item == topic1::FN) {
    const float ne = XE(profile_blocks(m), MODEL_OPTIONS.LAYER_OPT, height);  // m^-3
    r1 = std::round(ne / 1.0E6f);                         // 1/cm^3, halves away from zero
    if (ne < 0.0f) debug_negative_density(trace, counters);
    if (item == topic1::FN && r1 > 0.0f) r1 = std::sqrt(r1 / 12400.0f);  // plasma frequency, MHz
  }
  if (r1 <= 0.0f) r1 = NO_RESULT;
}

void temperatures_at(const ModelContext& m, PointOut& point, float height) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const TnParams& TN_PARAMS = m.point.TN_PARAMS;
  const TiProfile& TI_PROFILE = m.point.TI_PROFILE;
  Array1<float, 11>& r = point.RESULTS;
  const int32_t item = SETTINGS.TOPIC_TYPE(2);
  r(2) = r(3) = r(4) = NO_RESULT;
  if (!(height >= ALT_LIMITS.TEMP_HMIN && height <= ALT_LIMITS.TEMP_HMAX)) return;
  if (item < topic2::ALL_TEMPERATURES || item > topic2::TE) return;
  const TnParams& tn = TN_PARAMS;
  float Tn = TN(height, tn.TEXOS, tn.TLBDH, tn.SIGMA);
  float Ti = Tn;
  if (height >= TI_PROFILE.TI_BASE_H) Ti = TI(m.fixed.EXP_LIMIT, TI_PROFILE, height);
  float Te = ELTE(m.fixed.EXP_LIMIT, m.point.TE_PROFILE, height);
  if (Ti < Tn) Ti = Tn;
  if (Te < Ti) Te = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TN) r(2) = Tn;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TI) r(3) = Ti;
  if (item == topic2::ALL_TEMPERATURES || item == topic2::TE) r(4) = Te;
}

void ions_at(const ModelContext& m, PointOut& point, float height) {
  const AltLimits& ALT_LIMITS = m.fixed.ALT_LIMITS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  IonParams& ION_PARAMS = m.point.ION_PARAMS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  Array1<float, 11>& r = point.RESULTS;
  const int32_t item = SETTINGS.TOPIC_TYPE(3);
  for (int k = 5; k <= 11; ++k) r(k) = NO_RESULT;
  if (!(height >= ALT_LIMITS.ION_HMIN && height <= ALT_LIMITS.ION_HMAX)) return;
  Array1<float, 7> pct;
  for (float& x : pct) x = NO_RESULT;
  if (MODEL_OPTIONS.ION_OPT == 2) {
    IONCOM_NEW(m.fixed.EXP_LIMIT, m.fixed.MODEL_CONSTANTS, height, SUN_GEOMETRY.XHI, GEOMAG_COORDS.GLATI, SOLAR_INDEX.COV, TIME_SEASON.SEAMON, pct);
  } else {
    IonParams& ip = ION_PARAMS;
    pct(1) = RPID(m.fixed.EXP_LIMIT, height, ip.OPLUS_REF_H, ip.OPLUS_REF_PCT, ip.OPLUS_NSTEP, std::span<const float>(ip.OPLUS_SLOPE.data(), 5),
                  std::span<const int32_t>(ip.OPLUS_WIDTH.data(), 4), std::span<const float>(ip.OPLUS_STEP_H.data(), 4));
    pct(6) = RPID(m.fixed.EXP_LIMIT, height, ip.O2PLUS_REF_H, ip.O2PLUS_REF_PCT, 2, std::span<const float>(ip.O2PLUS_SLOPE.data(), 3),
                  std::span<const int32_t>(ip.O2PLUS_WIDTH.data(), 2), std::span<const float>(ip.O2PLUS_STEP_H.data(), 2));
    RDHHE(height, ip.ION_SPLIT_H, pct(1), pct(6), ip.NO_RATIO, 10.0f, pct(2), pct(4));
    pct(5) = RDNO(height, ip.ION_SPLIT_H, pct(6), pct(1), ip.NO_RATIO);
  }
  for (int k = 1; k <= 7; ++k)
    if (item < 2 || item > 7 || k == item - 1) r(k + 4) = pct(k);
}

// A result that is not a number (an infinite density, say) is not
// available: it goes into the ranges and the log as NO_RESULT.
void replace_non_finite_results(PointOut& point) {
  for (float& v : point.RESULTS)
    if (!std::isfinite(v)) v = NO_RESULT;
}

void update_ranges(RunValues& rv) {
  const Array1<float, 11>& r = rv.POINTOUT.RESULTS;
  auto widen = [&rv](int t, float v) {
    if (v < rv.VMIN(t)) rv.VMIN(t) = v;
    if (v > rv.VMAX(t)) rv.VMAX(t) = v;
  };
  if (r(1) > 1.0E-4f) widen(1, r(1));
  for (int k = 2; k <= 4; ++k)
    if (r(k) > 0.1f) widen(2, r(k));
  for (int k = 5; k <= 11; ++k)
    if (r(k) > 0.001f) widen(3, r(k));
}

// The program thread's share of one point, also when a worker computed it:
// the count, the value ranges, the result line and the progress display.
void finish_point(RunValues& rv, bool batch_mode) {
  ++rv.NDONE;
  update_ranges(rv);
  write_result_line(rv, rv.POINTOUT, batch_mode);
  advance_progress(rv.progress, rv.NDONE, rv.NTOTAL);
}

struct Parallel;

// The walk of the loop nest by one thread: the run's values (written by the
// program thread alone), the thread's point values and trace, its loop
// counters, the point in both coordinate systems (kept between passes:
// CAL_GEOMAG hands back only the other system), and, on a worker, where its
// points go.
struct Walk {
  RunValues* run = nullptr;
  PointOut* values = nullptr;  // the program thread's: run->POINTOUT
  DebugTrace trace;
  bool batch_mode = false;
  int32_t counters[6] = {};
  PointCoords point;
  Parallel* parallel = nullptr;  // program thread: the loop whose passes workers share
  struct SliceOut* out = nullptr;  // worker: the slice being computed
  const std::atomic<bool>* cancel = nullptr;  // worker: the run no longer needs its points
  float fixed_height = 0.0f;  // worker: SETTINGS.fixedHEIGHT as the workers started
  const ModelContext* model = nullptr;  // the model this thread evaluates points with
};

int32_t run_level(Walk& w, int level);

// One pass of the altitude loop: the height-dependent values, then the
// result line and the progress display (a worker keeps the line for the
// program thread, which writes it and shows the progress in grid order).
int32_t altitude_pass(Walk& w);

// One pass of the loop at `level` (0 latitude .. 5 altitude) at `counter`.
int32_t level_pass(Walk& w, int level, int32_t counter) {
  Settings& s = SETTINGS;
  const ModelContext& m = *w.model;
  GeomagCoords& gm = m.point.GEOMAG_COORDS;
  TimeSeason& ts = m.point.TIME_SEASON;
  w.counters[level] = counter;
  switch (level) {
    case 0: {
      const float lat = grid_value(counter, s.XLAT, 0.1f);
      (s.JMAG == 0 ? gm.GLATI : gm.MLATI) = lat;
      record_plot_value(*w.run, *w.values, "LA", lat);
      break;
    }
    case 1: {
      const float lon = grid_value(counter, s.XLONG, 0.1f);
      (s.JMAG == 0 ? gm.GLONG : gm.MLONG) = lon;
      record_plot_value(*w.run, *w.values, "LO", lon);
      set_point_location(m.fixed.MODEL_CONSTANTS, gm, s.JMAG, w.point);
      debug_location(m, w.trace);
      break;
    }
    case 2:
      ts.UT = grid_value(counter, s.UTHOUR, 0.01f);
      record_plot_value(*w.run, *w.values, "UT", ts.UT);
      if (w.run->VAR1CODE == "TI") w.values->XVAR1 = ts.UT;
      break;
    case 3:
      ts.LT = grid_value(counter, s.LTHOUR, 0.01f);
      record_plot_value(*w.run, *w.values, "LT", ts.LT);
      convert_point_time(ts, {s.UTDATE(1) == 0, s.LTDATE(1) == 0}, w.point.glon);
      // A single location given in local time has its UT hour only now;
      // the UT loop recorded the unset UTHOUR.
      if (w.run->VAR1CODE == "TI") w.values->XVAR1 = ts.UT;
      // The season block of the trace reads only dates, hours and season,
      // which the month weight and the sun leave as they are.
      set_point_season_and_sun(m, w.point.glat, w.point.glon);
      debug_time(m, w.trace);
      debug_zenith(m, w.trace);
      break;
    case 4:
      if (int32_t err = solar_indices(m, *w.run, *w.values, w.trace, counter)) return err;
      if (s.TOPIC_TYPE(1) > 0)
        if (int32_t check = layer_chain(m, *w.values, w.trace)) return check;
      debug_layer_end(m, w.trace);
      if (s.TOPIC_TYPE(2) > 0) {
        CAL_TEMPERATURE_PARA(m);
        debug_temperature(m, w.trace);
      }
      if (s.TOPIC_TYPE(3) > 0) {
        CAL_COMPOSITION_PARA(m);
        debug_composition(w.trace);
      }
      break;
    default:
      return altitude_pass(w);
  }
  return run_level(w, level + 1);
}

// ---------------------------------------------------------------------------
// Points on worker threads. The outermost loop with more than one pass (not
// the altitude loop) is cut into its passes, the slices; each worker takes
// the next slice not yet taken, with a model state of its own that starts as
// the program's state at that loop, so that a worker keeps what does not
// change inside a slice as the single thread does. The trace records, the
// result lines and the end of a slice (a failed check, a stop) are kept, and
// the program thread writes them slice by slice in grid order.

// What one point left for the program thread: how far the slice's records
// of each unit had come when it was done, and its results.
struct PointMark {
  std::size_t trace = 0, log = 0, batch = 0;
  PointOut out{};
};

struct SliceOut {
  std::vector<std::string> trace, log, batch;
  std::vector<PointMark> points;
  int32_t stop = 0;                    // failed check or index error that ended the slice
  std::optional<StopRequest> request;  // the model's stop that ended it
  std::exception_ptr error;            // any other failure
  int worker = -1;                     // who computed it
  bool done = false;                   // under Parallel::lock
};

constexpr int32_t kCancelled = std::numeric_limits<int32_t>::min();

struct Parallel {
  int level = 0;  // 0 .. 4
  GridRange range{};
  std::vector<SliceOut> slices;
  struct Worker {
    PointBlocks point;  // the worker's point blocks and caches, copies of the program's
    ModelCaches caches;
    PointOut out{};
    Walk walk;
  };
  std::vector<std::unique_ptr<Worker>> workers;
  std::vector<std::thread> threads;
  std::atomic<int32_t> next{0};
  std::atomic<bool> cancel{false};
  std::mutex lock;
  std::condition_variable slice_done;

  ~Parallel() {
    cancel = true;
    for (std::thread& t : threads) t.join();
  }
};

int32_t altitude_pass(Walk& w) {
  const ModelContext& m = *w.model;
  Array1<float, 11>& r = w.values->RESULTS;
  const Settings& s = SETTINGS;
  const int32_t item = s.TOPIC_TYPE(1);
  const int32_t topside = m.run.MODEL_OPTIONS.LAYER_OPT(slot::TOPSIDE);
  if (w.cancel && w.cancel->load(std::memory_order_relaxed)) return kCancelled;

  if (item == topic1::ANY_MORE) r(1) = m.point.PEAK_PARAMS.HEF;
  bool height_values = true;
  if (item == topic1::TEC || item == topic1::TEC_BOTTOM || item == topic1::TEC_TOP) {
    float total = 0, top = 0, bottom = 0, running = 0;
    if (topside == 3) {
      CAL_VORTEC(m, total, top, bottom);
    } else {
      float end = 1500.0f;
      CAL_TEC(m, 50.0f, end, total, top, bottom, running);
    }
    r(1) = item == topic1::TEC ? total : item == topic1::TEC_BOTTOM ? bottom : top;
  } else if (item == topic1::TEC_0H) {
    float total = 0, top = 0, bottom = 0, running = 0;
    if (w.out) {
      // The end is capped at 1500 km: the program thread caps the setting
      // itself when it takes the point (the workers read their own copy).
      float end = w.fixed_height;
      CAL_TEC(m, 50.0f, end, total, top, bottom, running);
    } else {
      CAL_TEC(m, 50.0f, SETTINGS.fixedHEIGHT, total, top, bottom, running);  // caps fixedHEIGHT at 1500
    }
    r(1) = running;
    height_values = false;
  }
  if (height_values) {
    float height = grid_value(w.counters[5], s.fixedHEIGHT, 1.0f);
    record_plot_value(*w.run, *w.values, "AL", height);
    if (item > 0) topic1_at(m, *w.values, w.trace, height, w.counters);
    if (s.TOPIC_TYPE(2) > 0) temperatures_at(m, *w.values, height);
    if (s.TOPIC_TYPE(3) > 0) ions_at(m, *w.values, height);
  }

  // In the ranges and the log a result that is not a number is NO_RESULT.
  replace_non_finite_results(*w.values);
  if (!w.out) {
    finish_point(*w.run, w.batch_mode);
    return 0;
  }
  SliceOut& o = *w.out;
  {
    UnitCapture log(LOG_UNIT, o.log), batch(BATCH_UNIT, o.batch);
    write_result_line(*w.run, *w.values, w.batch_mode);
  }
  o.points.push_back({o.trace.size(), o.log.size(), o.batch.size(), *w.values});
  return 0;
}

// A worker: slices in turn until none is left, the run is cancelled, or a
// slice of its own ended the run (its state then stays as it was there).
void work_slices(Parallel& par, int index) {
  Parallel::Worker& wk = *par.workers[static_cast<std::size_t>(index)];
  const ModelContext model{wk.walk.model->fixed, wk.walk.model->run, wk.point, wk.caches};
  wk.walk.model = &model;
  const int32_t step = par.range.step > 0 ? par.range.step : 1;
  const int32_t count = static_cast<int32_t>(par.slices.size());
  bool ended = false;
  while (!ended && !par.cancel) {
    const int32_t i = par.next++;
    if (i >= count) break;
    SliceOut& o = par.slices[static_cast<std::size_t>(i)];
    o.worker = index;
    wk.walk.out = &o;
    try {
      UnitCapture trace(DEBUG_UNIT, o.trace);
      o.stop = level_pass(wk.walk, par.level, par.range.start + i * step);
    } catch (const ProgramStop& stop) {
      o.request = stop.request;
    } catch (...) {
      o.error = std::current_exception();
    }
    ended = o.stop != 0 || o.request || o.error;
    {
      std::lock_guard<std::mutex> g(par.lock);
      o.done = true;
    }
    par.slice_done.notify_all();
  }
}

// The program thread's part of a slice: its records and points in order.
void take_slice(RunValues& rv, const SliceOut& o) {
  std::size_t trace = 0, log = 0, batch = 0;
  auto records_to = [](int unit, const std::vector<std::string>& r, std::size_t& from, std::size_t to) {
    if (to > from) check_io(write_lines(unit, std::span<const std::string>(r.data() + from, to - from)), "OUTPUT", unit);
    from = to;
  };
  const bool cap_end = SETTINGS.TOPIC_TYPE(1) == topic1::TEC_0H;
  for (const PointMark& p : o.points) {
    records_to(DEBUG_UNIT, o.trace, trace, p.trace);
    if (cap_end && !(SETTINGS.fixedHEIGHT <= 1500.0f)) SETTINGS.fixedHEIGHT = 1500.0f;
    rv.POINTOUT = p.out;
    ++rv.NDONE;
    update_ranges(rv);
    // The result line as write_result_line() made it on the worker.
    records_to(LOG_UNIT, o.log, log, p.log);
    records_to(BATCH_UNIT, o.batch, batch, p.batch);
    advance_progress(rv.progress, rv.NDONE, rv.NTOTAL);
  }
  records_to(DEBUG_UNIT, o.trace, trace, o.trace.size());
  records_to(LOG_UNIT, o.log, log, o.log.size());
  records_to(BATCH_UNIT, o.batch, batch, o.batch.size());
}

// The passes of loop `level` on workers, the rest of the nest below it
// with them; returns as the single-threaded loop would.
int32_t run_parallel(Walk& w, int level) {
  Parallel par;
  par.level = level;
  par.range = grid_range(level + 1);
  par.slices.resize(static_cast<std::size_t>(par.range.count()));
  const int n = std::min<int>(grid_threads(), static_cast<int>(par.slices.size()));
  for (int k = 0; k < n; ++k) {
    auto wk = std::make_unique<Parallel::Worker>();
    wk->point = w.model->point;
    wk->caches = w.model->caches;
    wk->out = *w.values;
    wk->walk = w;
    wk->walk.values = &wk->out;
    wk->walk.parallel = nullptr;
    wk->walk.cancel = &par.cancel;
    wk->walk.fixed_height = SETTINGS.fixedHEIGHT;
    par.workers.push_back(std::move(wk));
  }
  for (int k = 0; k < n; ++k) par.threads.emplace_back(work_slices, std::ref(par), k);

  for (SliceOut& o : par.slices) {
    {
      std::unique_lock<std::mutex> g(par.lock);
      par.slice_done.wait(g, [&o] { return o.done; });
    }
    take_slice(*w.run, o);
    const bool ends = o.stop != 0 || o.request || o.error;
    // Its records are written: freed now, while the workers still compute.
    std::vector<std::string>().swap(o.trace);
    std::vector<std::string>().swap(o.log);
    std::vector<std::string>().swap(o.batch);
    std::vector<PointMark>().swap(o.points);
    if (!ends && &o != &par.slices.back()) continue;
    // The run ends with this slice: the state and point values are those
    // of the worker that computed it, as the single thread leaves them.
    par.cancel = true;
    for (std::thread& t : par.threads) t.join();
    par.threads.clear();
    Parallel::Worker& wk = *par.workers[static_cast<std::size_t>(o.worker)];
    w.model->point = wk.point;
    w.model->caches = wk.caches;
    *w.values = wk.out;
    w.counters[level] = par.range.start + static_cast<int32_t>(&o - par.slices.data()) *
                                              (par.range.step > 0 ? par.range.step : 1);
    if (o.request) throw ProgramStop(*o.request);
    if (o.error) std::rethrow_exception(o.error);
    return o.stop;
  }
  return 0;
}

// Where the workers take over: the outermost loop above the altitude that
// makes more than one pass, when more than one thread is to be used.
int parallel_level() {
  if (grid_threads() <= 1) return -1;
  for (int level = 0; level < 5; ++level)
    if (grid_range(level + 1).count() > 1) return level;
  return -1;
}

int32_t run_level(Walk& w, int level) {
  if (w.parallel && level == w.parallel->level) return run_parallel(w, level);
  return for_grid(level + 1, [&](int32_t counter) { return level_pass(w, level, counter); });
}

}  // namespace

int grid_threads() {
  if (const char* v = std::getenv("QOR_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (end != v && *end == '\0' && n >= 1) return static_cast<int>(std::min<long>(n, 256));
  }
  const unsigned hw = std::thread::hardware_concurrency();
  return hw > 0 ? static_cast<int>(hw) : 1;
}

int32_t evaluate_grid(RunValues& rv, bool batch_mode) {
  rv.NDONE = 0;
  Walk w;
  w.run = &rv;
  w.values = &rv.POINTOUT;
  w.trace.on = rv.Idebug > 0;
  w.batch_mode = batch_mode;
  const ModelContext model = program_model().context();
  w.model = &model;
  Parallel marker;  // only its level is read: where run_level hands over
  const int level = parallel_level();
  if (level >= 0) {
    marker.level = level;
    w.parallel = &marker;
  }
  // A stop of the model reaches the user from here, the program thread,
  // whichever thread computed the point.
  int32_t failed = 0;
  try {
    failed = run_level(w, 0);
  } catch (const ProgramStop& stop) {
    end_program(stop.request);
  }
  if (failed) return failed;

  write_trailer(rv);
  reset_progress(rv.progress);
  rewind_log();
  rv.NDONE = 0;
  return 0;
}

}  // namespace qor
