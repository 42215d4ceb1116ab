// Whole runs of the driver without output windows (graphs and tables off):
// set-up, grid evaluation, log and debug trace, read-back of the log. Run
// as the program routine on a headless frame, in a scratch directory with
// the delivered data.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/default_settings.h"
#include "app/program_state.h"
#include "app/run.h"
#include "bench/bench_support.h"
#include "core/settings.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"

namespace {

using namespace qor;

using bench::base_settings;
using bench::needed_markers;

void altitude_profile(int32_t item, float from, float to) {
  base_settings();
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = item;
  s.VAR1NAME = "ALTITUDE (km)";
  s.V1_START = from;
  s.V1_END = to;
  s.V1_STEP = 100.0f;
  s.fixedHEIGHT = NOT_GIVEN;
}

void whole_runs(benchmark::State& state, const std::function<void()>& settings) {
  bench::WorkDir work("runs");
  const auto program = std::make_unique<ProgramState>();
  ModelState& model = program->model;  // the state the runs work with
  SET_CONST(model.fixed, model.point);
  program->run.Idebug = 1;
  gui::scripted::run_as_program([&] {
    open_debug_trace(program->run.Idebug);
    for (auto _ : state) {
      settings();
      needed_markers(model.point.PEAK_PARAMS);
      MOVE_VARIABLE(SETTINGS, model.run, model.point, model.caches.ap_file);
      if (run_model(*program, false) != RunOutcome::completed) state.SkipWithError("run abandoned");
    }
    close_unit(120);
  });
}

void BM_ElectronDensityProfile(benchmark::State& state) {
  whole_runs(state, [] { altitude_profile(1, 50.0f, 2000.0f); });  // 5-km steps
}

void BM_TecLatitudeLongitudeContour(benchmark::State& state) {
  whole_runs(state, [] {
    base_settings();
    Settings& s = SETTINGS;
    s.PLOT_TYPE = 2;
    s.TOPIC_TYPE(1) = 14;  // TEC
    s.VAR1NAME = "LATITUDE (Deg)";
    s.V1_START = -90.0f;
    s.V1_END = 90.0f;
    s.V1_STEP = 10.0f;
    s.VAR2NAME = "LONGITUDE (Deg:0~360)";
    s.V2_START = 0.0f;
    s.V2_END = 360.0f;
    s.V2_STEP = 30.0f;
    s.XLAT = s.XLONG = NOT_GIVEN;  // 73 x 73 points
    // The Gulyaeva B0: with the table B0 the demonstration maps put hmF1
    // below the valley top near the equator at noon (message 134).
    s.MODELOPT(3) = 2;
  });
}

void BM_TiltProfile(benchmark::State& state) {
  whole_runs(state, [] { altitude_profile(18, 100.0f, 600.0f); });  // 2-km steps
}

}  // namespace

BENCHMARK(BM_ElectronDensityProfile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TecLatitudeLongitudeContour)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltProfile)->Unit(benchmark::kMillisecond)->UseRealTime();
