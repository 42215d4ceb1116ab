// The graph output stage of a 1000-point altitude profile with all three
// topic groups (electron density, the three temperatures, all ions): the
// three graph windows with their frames and the 1 + 3 + 6 curves drawn from
// the log read back. Must take well under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/default_settings.h"
#include "app/program_state.h"
#include "app/readback.h"
#include "app/run.h"
#include "app/run_log.h"
#include "bench/bench_support.h"
#include "core/settings.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"

namespace {

using namespace qor;

// Ne, Tn/Ti/Te and all ions from 50 to 1049 km in 1-km steps, written to
// the log by a run without graphs, in the program's model state, which the
// run works with.
void write_profile_log(ProgramState& program) {
  bench::base_settings();
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 1;
  s.TOPIC_TYPE(2) = 1;
  s.TOPIC_TYPE(3) = 1;
  for (int t = 1; t <= 3; ++t) s.TOPICNAME(t) = "profile";
  s.VAR1NAME = "ALTITUDE (km)";
  s.V1_START = 50.0f;
  s.V1_END = 1049.0f;
  s.V1_STEP = 1.0f;  // typed steps: graphs off
  s.fixedHEIGHT = NOT_GIVEN;
  s.PLOTTED = false;
  s.TABULATED = false;
  ModelState& model = program.model;
  bench::needed_markers(model.point.PEAK_PARAMS);
  MOVE_VARIABLE(SETTINGS, model.run, model.point, model.caches.ap_file);
  run_model(program, false);
}

void BM_GraphOutputOf1000PointProfile(benchmark::State& state) {
  bench::WorkDir work("graphs");
  const auto program = std::make_unique<ProgramState>();
  SET_CONST(program->model.fixed, program->model.point);
  RunValues& rv = program->run;
  rv.Idebug = 0;
  gui::scripted::run_as_program([&] {
    write_profile_log(*program);
    if (rv.NTOTAL != 1000) state.SkipWithError("not 1000 points");
    SETTINGS.PLOTTED = true;
    const Array1<float, 3> lo = rv.VMIN, hi = rv.VMAX;
    for (auto _ : state) {
      rv.VMIN = lo;  // the frames round the ranges in place
      rv.VMAX = hi;
      open_unit(LOG_UNIT, "QORLOG.DAT", {FileStatus::old_file, Access::sequential, 0, Action::read});
      output_stage(rv, program->display, program->graph_output, SETTINGS, program->model);
    }
  });
}

}  // namespace

BENCHMARK(BM_GraphOutputOf1000PointProfile)->Unit(benchmark::kMillisecond)->UseRealTime();
