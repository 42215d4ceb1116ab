#include "app/grid_eval.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/debug_trace.h"
#include "app/grid_point.h"
#include "app/grid_slices.h"
#include "app/io_checks.h"
#include "app/progress.h"
#include "app/run_log.h"
#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/program_stop.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/plasma/ion_standard.h"
#include "model/model_state.h"
#include "model/point_pipeline.h"
#include "model/plasma/temperatures.h"

namespace qor {
namespace {

// A loop over one quantity's integer grid: start, start + step, ... end;
// a quantity that does not vary makes one pass at NOT_VARYING.
template <typename Body>
int32_t for_grid(const VariableRanges& ranges, int32_t q, Body body) {
  GridRange g = grid_range(ranges, q);
  const int32_t step = g.step > 0 ? g.step : 1;
  int32_t counter = g.start;
  for (int32_t n = g.count(); n > 0; --n, counter += step)
    if (int32_t stop = body(counter)) return stop;
  return 0;
}

// The program thread's share of one point, also when a worker computed it:
// the count, the value ranges, the result line and the progress display.
void finish_point(RunValues& rv, RunPlan& plan) {
  if (plan.choices.TOPIC_TYPE(1) == topic1::TEC_0H) keep_tec_end(plan.fixed_height);
  ++rv.NDONE;
  update_ranges(rv);
  write_result_line(rv, plan.choices, rv.POINTOUT, plan.batch_mode);
  advance_progress(rv.progress, rv.NDONE, rv.NTOTAL);
}

// The walk of the loop nest by one thread: the run's values (written by the
// program thread alone), the thread's point values and trace, its loop
// counters, the point in both coordinate systems (kept between passes:
// CAL_GEOMAG hands back only the other system), and, on a worker, where its
// points go.
struct Walk {
  RunValues* run = nullptr;
  PointOut* values = nullptr;  // the program thread's: run->POINTOUT
  DebugTrace trace;
  RunPlan* plan = nullptr;  // read-only on a worker
  const ModelContext* model = nullptr;  // the model this thread evaluates points with
  int32_t counters[6] = {};
  PointCoords point;
  int parallel_level = -1;  // program thread: the loop whose passes workers share
  SliceOut* out = nullptr;  // worker: the slice being computed
  OrderedSlices* slices = nullptr;  // worker: whose slice `slice` it is
  int32_t slice = 0;
  const std::atomic<bool>* cancel = nullptr;  // worker: the run no longer needs its points
};

int32_t run_level(Walk& w, int level);

// The passes of a walk, the blocks its trace still holds written when they
// end, also by a stop.
template <typename Passes>
int32_t traced(DebugTrace& trace, Passes passes) {
  int32_t result = 0;
  try {
    result = passes();
  } catch (...) {
    write_debug_trace(trace);
    throw;
  }
  write_debug_trace(trace);
  return result;
}

// One pass of the altitude loop: the height-dependent values, then the
// result line and the progress display (a worker keeps the line for the
// program thread, which writes it and shows the progress in grid order).
int32_t altitude_pass(Walk& w);

// One pass of the loop at `level` (0 latitude .. 5 altitude) at `counter`.
int32_t level_pass(Walk& w, int level, int32_t counter) {
  const Settings& s = w.plan->choices;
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
        if (int32_t check = layer_chain(m, s, *w.values, w.trace)) return check;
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

constexpr int32_t kCancelled = std::numeric_limits<int32_t>::min();

int32_t altitude_pass(Walk& w) {
  if (w.cancel && w.cancel->load(std::memory_order_relaxed)) return kCancelled;
  const Settings& s = w.plan->choices;
  altitude_values(*w.model, *w.run, s, *w.values, w.trace, w.counters, grid_value(w.counters[5], s.fixedHEIGHT, 1.0f));
  write_debug_trace(w.trace);  // the point's blocks, in one piece
  if (!w.out) {
    finish_point(*w.run, *w.plan);
    return 0;
  }
  keep_point(*w.out, *w.run, s, *w.values, w.plan->batch_mode);
  w.slices->hold(w.slice, w.out->bytes);
  return 0;
}

// The passes of loop `level` on workers, the rest of the nest below it
// with them; returns as the single-threaded loop would. Each worker starts
// with point blocks and caches of its own that are the program's at that
// loop, so that it keeps what does not change inside a slice as the single
// thread does; a worker whose slice ended the run keeps its state as it was
// there.
int32_t run_parallel(Walk& w, int level) {
  struct Worker {
    PointBlocks point;  // the worker's point blocks and caches, copies of the program's
    ModelCaches caches;
    PointOut out{};
    Walk walk;
  };
  const GridRange range = grid_range(w.model->run.VARIABLE_RANGES, level + 1);
  const int32_t step = range.step > 0 ? range.step : 1;
  const int32_t count = range.count();
  const int n = std::min<int>(grid_threads(), count);
  write_debug_trace(w.trace);  // the blocks above this loop, before the workers' copies
  std::vector<std::unique_ptr<Worker>> workers;
  for (int k = 0; k < n; ++k) {
    auto wk = std::make_unique<Worker>();
    wk->point = w.model->point;
    wk->caches = w.model->caches;
    wk->out = *w.values;
    wk->walk = w;
    wk->walk.values = &wk->out;
    wk->walk.parallel_level = -1;
    workers.push_back(std::move(wk));
  }
  OrderedSlices slices(count, OrderedSlices::bound_for(n));
  for (auto& wk : workers) {
    wk->walk.cancel = &slices.cancelled();
    wk->walk.slices = &slices;
  }
  slices.start(n, [&](int worker, int32_t index, SliceOut& o) {
    Worker& wk = *workers[static_cast<std::size_t>(worker)];
    const ModelContext model{w.model->fixed, w.model->run, wk.point, wk.caches};
    wk.walk.model = &model;
    wk.walk.out = &o;
    wk.walk.slice = index;
    compute_slice(o, [&] {
      return traced(wk.walk.trace, [&] { return level_pass(wk.walk, level, range.start + index * step); });
    });
  });

  RunPlan& plan = *w.plan;
  const bool cap_end = plan.choices.TOPIC_TYPE(1) == topic1::TEC_0H;
  for (int32_t i = 0; i < count; ++i) {
    const SliceOut& o = slices.wait(i);
    if (std::optional<WriteFailure> failed = write_slice(*w.run, o, [cap_end, &plan] {
          if (cap_end) keep_tec_end(plan.fixed_height);
        })) {
      // The workers are gone before the stop's box shows.
      slices.stop();
      check_io(failed->status, "OUTPUT", failed->unit);
    }
    if (!o.ends() && i + 1 < count) {
      slices.release(i);
      continue;
    }
    // The run ends with this slice: the state and point values are those
    // of the worker that computed it, as the single thread leaves them.
    slices.stop();
    Worker& wk = *workers[static_cast<std::size_t>(o.worker)];
    w.model->point = wk.point;
    w.model->caches = wk.caches;
    *w.values = wk.out;
    w.counters[level] = range.start + i * step;
    if (o.request) throw ProgramStop(*o.request);
    if (o.error) std::rethrow_exception(o.error);
    return o.stop;
  }
  return 0;
}

// Where the workers take over: the outermost loop above the altitude that
// makes more than one pass, when more than one thread is to be used.
int parallel_level(const VariableRanges& ranges) {
  if (grid_threads() <= 1) return -1;
  for (int level = 0; level < 5; ++level)
    if (grid_range(ranges, level + 1).count() > 1) return level;
  return -1;
}

int32_t run_level(Walk& w, int level) {
  if (level == w.parallel_level) return run_parallel(w, level);
  return for_grid(w.model->run.VARIABLE_RANGES, level + 1, [&](int32_t counter) { return level_pass(w, level, counter); });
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

int32_t evaluate_grid(RunValues& rv, RunPlan& plan, ModelState& state) {
  rv.NDONE = 0;
  Walk w;
  w.run = &rv;
  w.values = &rv.POINTOUT;
  w.trace.on = rv.Idebug > 0;
  w.plan = &plan;
  const ModelContext model = state.context();
  w.model = &model;
  w.parallel_level = parallel_level(state.run.VARIABLE_RANGES);
  // A stop of the model reaches the user from here, the program thread,
  // whichever thread computed the point.
  int32_t failed = 0;
  try {
    failed = traced(w.trace, [&] { return run_level(w, 0); });
  } catch (const ProgramStop& stop) {
    end_program(stop);
  }
  if (failed) return failed;

  write_trailer(rv, plan.choices, model);
  reset_progress(rv.progress);
  rewind_log();
  rv.NDONE = 0;
  return 0;
}

}  // namespace qor
