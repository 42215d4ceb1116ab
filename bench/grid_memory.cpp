// Memory of a large grid on all threads: one latitude-longitude TEC grid run
// a benchmark, each run once, its peak resident size (of the whole process,
// so run one benchmark a process: scripts/grid_memory.sh) as the counter
// "peak_MB". The paused run pauses the program thread (State > Pause) for
// 10 s once its log holds about half of the grid's result lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/program_state.h"
#include "app/run.h"
#include "bench/bench_support.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "platform/gui/runner.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

// TEC over latitude -90..90 and longitude 0..360 in steps of `step` degrees,
// graphs and tables off, every layer parameter needed in PEAK_PARAMS.
void tec_grid(float step, PeakParams& PEAK_PARAMS) {
  bench::tec_latitude_longitude(step, step, false);
  bench::needed_markers(PEAK_PARAMS);
}

double peak_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kB
}

// Bytes of a result line of this grid in the log: two plot variables and
// the topic-1 value, " F7.2 4X F7.2 4X F13.3" and its line end.
constexpr std::uintmax_t kResultLineBytes = 37;

void run_grid(benchmark::State& state, float step, bool pause) {
  bench::WorkDir work("grid_memory");
  const auto program = std::make_unique<ProgramState>();
  ModelState& model = program->model;  // the state the runs work with
  SET_CONST(model.fixed, model.point);
  program->run.Idebug = 1;  // the trace is written, as the program always writes it
  const std::uintmax_t points = static_cast<std::uintmax_t>(180 / step + 1) * static_cast<std::uintmax_t>(360 / step + 1);
  for (auto _ : state) {
    std::atomic<bool> done{false};
    std::thread pauser;
    if (pause)
      pauser = std::thread([&done, points] {
        auto log_bytes = [] {
          std::error_code ec;
          const std::uintmax_t n = fs::file_size("QORLOG.DAT", ec);
          return ec ? 0 : n;
        };
        while (!done && log_bytes() < points * kResultLineBytes / 2)
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done) return;
        gui::pause_program(true);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        gui::pause_program(false);
      });
    gui::scripted::run_as_program([&] {
      open_debug_trace(program->run.Idebug);
      tec_grid(step, model.point.PEAK_PARAMS);
      MOVE_VARIABLE(SETTINGS, model.run, model.point, model.caches.ap_file);
      if (run_model(*program, false) != RunOutcome::completed) state.SkipWithError("run abandoned");
      close_unit(120);
    });
    state.counters["log_MB"] = static_cast<double>(fs::file_size("QORLOG.DAT")) / 1048576.0;
    state.counters["trace_MB"] = static_cast<double>(fs::file_size("QORDEBUG.DAT")) / 1048576.0;
    done = true;
    if (pauser.joinable()) pauser.join();
  }
  state.counters["peak_MB"] = peak_mb();
  state.counters["points"] = static_cast<double>(points);
}

void BM_TecGridHalfDegree(benchmark::State& state) { run_grid(state, 0.5f, false); }
void BM_TecGridHalfDegreePaused(benchmark::State& state) { run_grid(state, 0.5f, true); }
void BM_TecGridOneDegree(benchmark::State& state) { run_grid(state, 1.0f, false); }

}  // namespace

BENCHMARK(BM_TecGridHalfDegree)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TecGridHalfDegreePaused)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TecGridOneDegree)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
