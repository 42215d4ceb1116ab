// Speed of the grid evaluation, for comparison across commits (the script
// scripts/bench.sh builds this benchmark and an earlier commit's own and
// prints the ratios): whole runs of the driver as the program routine on a
// headless frame, in a scratch directory with the delivered data, the debug
// trace on as the program has it. QOR_THREADS sets the threads of a run;
// "all threads" leaves it unset (one a hardware thread).
//
//   TecContour73      73 x 73 latitude-longitude TEC grid (graphs on: the
//                     span rules make the grid), on 1 and on all threads
//   WholeProgram      the program routine from its start through the main
//                     and run dialogs, that contour with its world map, the
//                     restart and Exit, through the scripted user
//   NeProfile         Ne from 50 to 2000 km, 5-km steps
//   TecGrid1Degree    latitude -90..90 by 1 and longitude 0..360 by 1 with
//                     graphs off: 181 x 361 = 65,341 points, 1 and all threads
//
// With QOR_BENCH_KEEP set to a directory, the log and the trace of each
// benchmark's last run are copied there as <name>.QORLOG.DAT and
// <name>.QORDEBUG.DAT, so that two builds can be compared byte for byte.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/main_qor_win.h"
#include "app/run.h"
#if __has_include("app/program_state.h")
#include "app/program_state.h"
#define QOR_PROGRAM_STATE 1  // the program's state is an object that a run takes
#else
#include "app/run_values.h"
#endif
#include "archive/input_from_qtf.h"
#include "archive/qtf_formats.h"
#include "bench/bench_support.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/dialog1_ids.h"
#if __has_include("dialogs/dialog_memories.h")
#define QOR_DIALOG_MEMORIES 1  // the dialogs' memories are part of the program's state
#else
#include "dialogs/dialog1_memory.h"
#include "dialogs/updatedialog1.h"
#endif
#include "dialogs/dialog2_ids.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"
#include "platform/io/units.h"

namespace {

namespace fs = std::filesystem;
using namespace qor;
using bench::base_settings;
using bench::needed_markers;
using bench::tec_latitude_longitude;

fs::path source_dir() { return fs::path(__FILE__).parent_path().parent_path(); }

// A scratch working directory with all the delivered data, the map rasters
// unpacked (the whole program draws the world map).
struct WorkDir {
  fs::path old = fs::current_path();
  fs::path dir = fs::temp_directory_path() / ("qor_bench_speed_" + std::to_string(getpid()));
  WorkDir() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = "bash '" + (source_dir() / "scripts/prepare_data.sh").string() + "' '" + dir.string() + "'";
    if (std::system(cmd.c_str()) != 0) std::abort();
    fs::current_path(dir);
  }
  ~WorkDir() {
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

// QOR_THREADS for the scope: 0 leaves it unset.
struct Threads {
  explicit Threads(int n) {
    if (n > 0)
      setenv("QOR_THREADS", std::to_string(n).c_str(), 1);
    else
      unsetenv("QOR_THREADS");
  }
  ~Threads() { unsetenv("QOR_THREADS"); }
};

long result_lines() {
  std::ifstream in("QORLOG.DAT");
  long n = 0;
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] == ' ' && l.find_first_not_of(' ') != std::string::npos) ++n;
  return n;
}

// Runs of the settings as the program routine, timed from the set-up of
// each run to its end; the points per run in the counters.
void keep_files(const std::string& name) {
  const char* keep = std::getenv("QOR_BENCH_KEEP");
  if (!keep) return;
  for (const char* f : {"QORLOG.DAT", "QORDEBUG.DAT"})
    if (fs::exists(f)) fs::copy_file(f, fs::path(keep) / (name + "." + f), fs::copy_options::overwrite_existing);
}

void whole_runs(benchmark::State& state, const std::string& name, int threads, const std::function<void()>& settings) {
  WorkDir work;
  Threads t(threads);
#ifdef QOR_PROGRAM_STATE
  const auto program = std::make_unique<ProgramState>();
  ModelState& model = program->model;  // the state the runs work with
  SET_CONST(model.fixed, model.point);
  program->run.Idebug = 1;
  const auto open_trace = [&] { open_debug_trace(program->run.Idebug); };
  const auto run = [&] { return run_model(*program, false); };
#else
  Idebug = 1;
  const auto open_trace = [] { open_debug_trace(); };
  const auto run = [] { return run_model(false); };
#endif
  long points = 0;
  gui::scripted::run_as_program([&] {
    open_trace();
    for (auto _ : state) {
      settings();
      needed_markers(model.point.PEAK_PARAMS);
      MOVE_VARIABLE(SETTINGS, model.run, model.point, model.caches.ap_file);
      if (run() != RunOutcome::completed) state.SkipWithError("run abandoned");
      state.PauseTiming();
      points = result_lines();
      close_unit(120);  // a trace of one run at a time
      keep_files(name);
      open_trace();
      state.ResumeTiming();
    }
    close_unit(120);
  });
  state.counters["points"] = static_cast<double>(points);
  state.counters["per_point"] = benchmark::Counter(static_cast<double>(points) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TecContour73(benchmark::State& state) {
  whole_runs(state, "TecContour73_" + std::to_string(state.range(0)), static_cast<int>(state.range(0)),
             [] { tec_latitude_longitude(10.0f, 30.0f, true); });
}

void BM_NeProfile(benchmark::State& state) {
  whole_runs(state, "NeProfile", 0, [] {
    base_settings();
    Settings& s = SETTINGS;
    s.TOPIC_TYPE(1) = topic1::NE;
    s.VAR1NAME = "ALTITUDE (km)";
    s.V1_START = 50.0f;
    s.V1_END = 2000.0f;
    s.V1_STEP = 100.0f;  // 5-km steps by the span rules
    s.fixedHEIGHT = NOT_GIVEN;
  });
}

void BM_TecGrid1Degree(benchmark::State& state) {
  whole_runs(state, "TecGrid1Degree_" + std::to_string(state.range(0)), static_cast<int>(state.range(0)),
             [] { tec_latitude_longitude(1.0f, 1.0f, false); });
}

// The program from its start to the end of the contour run and Exit.
void BM_WholeProgram(benchmark::State& state) {
  using namespace gui::scripted;
  WorkDir work;
  Threads t(0);
  for (auto _ : state) {
#ifndef QOR_PROGRAM_STATE  // else each program makes its own state
    MAIN_STATE = MainState{};
#endif
#ifndef QOR_DIALOG_MEMORIES
    DIALOG1_MEMORY = Dialog1Memory{};
    UPDATEDIALOG1_MEMORY = Update1Memory{};
#endif
    answer_dialog(101, DialogScript()
                           .choose(id101::TOPIC_LIST1, topic1::TEC)
                           .click(id101::ONE_VARIABLE)  // on to a contour
                           .choose_text(id101::VAR1, "LATITUDE (Deg)")
                           .choose_text(id101::VAR2, "LONGITUDE (Deg:0~360)")
                           .press(id101::OK));
    answer_dialog(112, DialogScript().press(id112::OK));
    answer_message_box(gui::MsgAnswer::no);
    deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
    answer_dialog(101, DialogScript().press(id101::EXIT));
    if (run_as_program([] { MAIN_QOR_WIN(); }) != ProgramEnd::returned) state.SkipWithError("program did not return");
  }
  state.counters["points"] = static_cast<double>(result_lines());
  keep_files("WholeProgram");
}

}  // namespace

BENCHMARK(BM_TecContour73)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NeProfile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TecGrid1Degree)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
