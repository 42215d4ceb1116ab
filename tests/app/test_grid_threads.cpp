// The grid evaluation on worker threads against the same runs on the
// program thread alone: the log, the trace, "TEMP.OUT", the table pages,
// the pictures and the run's outcome byte for byte the same, for grids cut
// at each loop, several topics, a check that fails in the middle of a grid,
// and two runs in one program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "app/contour_grid.h"
#include "app/grid_eval.h"
#include "app/grid_slices.h"
#include "app/readback.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "display/contour.h"
#include "display/plotframe.h"
#include "display/worldmap.h"
#include "model/markers.h"
#include "model/model_state.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "model/stop.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"
#include "platform/gui/window.h"
#include "tests/app/contour_output.h"
#include "tests/app/run_fixture.h"
#include "tests/common/contour_frame.h"

namespace qor::testing_run {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Everything a run leaves behind.
struct RunFiles {
  RunOutcome outcome = RunOutcome::abandoned;
  std::string message, log, trace, batch, pages, message_window, graph;
  float fixed_height = 0.0f, hmF2 = 0.0f, rssn = 0.0f, xvar1 = 0.0f;
};

class GridThreads : public RunTest {
 protected:
  void TearDown() override {
    unsetenv("QOR_THREADS");
    reset_worldmap_cache(display().WORLDMAP_CACHE);
    RunTest::TearDown();
  }

  // Contours drawn as the program draws them, into graph window 121.
  void draw_contours() { testing_contour::draw_contours_into_window_1(grid_, program_->graph_output); }
  ContourGrid grid_;

  // The time given in UT, local time following the longitude.
  static void time_in_ut() {
    SETTINGS.LTDATE(1) = 0;
    SETTINGS.LTHOUR = NOT_GIVEN;
  }

  // The run of `settings` (applied to the defaults) with `threads` threads.
  RunFiles run_with(const char* threads, const std::function<void()>& settings) {
    setenv("QOR_THREADS", threads, 1);
    ModelState& state = model();  // as a fresh program's for each run
    state.reset();
    SET_CONST(state.fixed, state.point);
    reset_worldmap_cache(display().WORLDMAP_CACHE);
    default_run_settings();
    settings();
    for (const char* f : {"QORLOG.DAT", "QORDEBUG.DAT", "TEMP.OUT", "message.png", "graph.png"}) fs::remove(dir_ / f);
    RunFiles r;
    r.outcome = run({}, [&] {
      gui::save_window(gui::MESSAGE_UNIT, (dir_ / "message.png").string());
      if (SETTINGS.PLOTTED) gui::save_window(121, (dir_ / "graph.png").string());
      for (int page = 1; page <= 3; ++page) r.pages += gui::window_text(page) + "\f";
    });
    r.message = shown_message_;
    r.log = bytes_of(dir_ / "QORLOG.DAT");
    r.trace = bytes_of(dir_ / "QORDEBUG.DAT");
    r.batch = bytes_of(dir_ / "TEMP.OUT");
    r.message_window = bytes_of(dir_ / "message.png");
    r.graph = bytes_of(dir_ / "graph.png");
    r.fixed_height = SETTINGS.fixedHEIGHT;
    r.hmF2 = state.point.PEAK_PARAMS.hmF2;
    r.rssn = state.point.SOLAR_INDEX.RSSN;
    r.xvar1 = run_values().POINTOUT.XVAR1;
    return r;
  }

  // The same run on one thread and on several; returns the one-thread run.
  RunFiles expect_same_runs(const std::function<void()>& settings) {
    const RunFiles one = run_with("1", settings);
    EXPECT_FALSE(one.log.empty());
    for (const char* threads : {"3", "8"}) {
      const RunFiles many = run_with(threads, settings);
      EXPECT_EQ(many.outcome, one.outcome) << threads;
      EXPECT_EQ(many.message, one.message) << threads;
      EXPECT_TRUE(many.log == one.log) << threads << " threads: the log differs";
      EXPECT_TRUE(many.trace == one.trace) << threads << " threads: the trace differs";
      EXPECT_TRUE(many.batch == one.batch) << threads << " threads: TEMP.OUT differs";
      EXPECT_TRUE(many.pages == one.pages) << threads << " threads: the table pages differ";
      EXPECT_TRUE(many.message_window == one.message_window) << threads << " threads: the progress display differs";
      EXPECT_TRUE(many.graph == one.graph) << threads << " threads: the graph differs";
      // The state the run leaves, as the next run and the trailer see it.
      EXPECT_EQ(many.fixed_height, one.fixed_height) << threads;
      EXPECT_EQ(many.hmF2, one.hmF2) << threads;
      EXPECT_EQ(many.rssn, one.rssn) << threads;
      EXPECT_EQ(many.xvar1, one.xvar1) << threads;
    }
    return one;
  }

  // A typed foF1 with foE rising with the sunspot number: check 132 (foE
  // at or above foF1) some sunspot numbers into a sweep; tables only.
  static void typed_fof1_over_sunspot_numbers(int32_t item) {
    Settings& s = SETTINGS;
    s.TOPIC_TYPE(1) = item;
    s.SSNin = NOT_GIVEN;
    s.fixedHEIGHT = NOT_GIVEN;
    s.MODELOPT(6) = 2;
    s.TYPED_FOF1 = 3.3f;
    s.PLOTTED = false;
    s.TABULATED = true;
  }

  static void variables(const char* v1, float s1, float e1, float st1, const char* v2 = "", float s2 = 0,
                        float e2 = 0, float st2 = 0) {
    Settings& s = SETTINGS;
    s.PLOT_TYPE = *v2 ? 2 : 1;
    s.VAR1NAME = v1;
    s.V1_START = s1;
    s.V1_END = e1;
    s.V1_STEP = st1;
    s.VAR2NAME = v2;
    s.V2_START = s2;
    s.V2_END = e2;
    s.V2_STEP = st2;
  }
};

TEST(GridThreadCount, TheEnvironmentSetsItElseOneAHardwareThread) {
  setenv("QOR_THREADS", "1", 1);
  EXPECT_EQ(grid_threads(), 1);
  setenv("QOR_THREADS", "6", 1);
  EXPECT_EQ(grid_threads(), 6);
  unsetenv("QOR_THREADS");
  const int hw = grid_threads();
  EXPECT_GE(hw, 1);
  for (const char* bad : {"0", "-2", "four", "3x", ""}) {
    setenv("QOR_THREADS", bad, 1);
    EXPECT_EQ(grid_threads(), hw) << bad;
  }
  unsetenv("QOR_THREADS");
}

TEST_F(GridThreads, TecContourOverLatitudeAndLongitudePlotted) {
  draw_contours();
  const RunFiles one = expect_same_runs([] {
    Settings& s = SETTINGS;
    time_in_ut();
    s.PLOTTED = true;
    s.MODELOPT(1) = 2;  // the CCIR maps
    s.MODELTEXT(1) = "CCIR Model";
    s.TOPIC_TYPE(1) = 14;
    s.TOPICNAME(1) = "TEC (10^16/m^2)";
    s.XLAT = s.XLONG = NOT_GIVEN;
    s.MODELOPT(3) = 2;  // the Gulyaeva B0 (the table B0 fails check 134 on this grid)
    variables("LONGITUDE (Deg:-180~180)", -180.0f, 180.0f, 30.0f, "LATITUDE (Deg)", -90.0f, 90.0f, 30.0f);
  });
  EXPECT_EQ(one.outcome, RunOutcome::completed) << one.message;
  EXPECT_FALSE(one.graph.empty());
}

TEST_F(GridThreads, DensityOverAltitudeAndLatitudeWithAllGroupsTabulatedInBatchMode) {
  batch_mode_ = true;
  const RunFiles one = expect_same_runs([] {
    Settings& s = SETTINGS;
    s.TOPIC_TYPE = {{1, 1, 1}};
    s.XLAT = NOT_GIVEN;
    s.fixedHEIGHT = NOT_GIVEN;
    s.PLOTTED = false;
    s.TABULATED = true;
    variables("LATITUDE (Deg)", -60.0f, 60.0f, 20.0f, "ALTITUDE (km)", 100.0f, 1000.0f, 100.0f);
  });
  EXPECT_EQ(one.outcome, RunOutcome::completed) << one.message;
  EXPECT_FALSE(one.batch.empty());
  EXPECT_NE(one.pages.find("LATITUDE"), std::string::npos);
}

TEST_F(GridThreads, GridsCutAtTheUtTheLocalTimeAndTheSunspotLoops) {
  struct Case {
    int item;
    const char* v1;
    float start, end, step;
  };
  const Case cases[] = {
      {3, "UT HOUR (hrs)", 0.0f, 24.0f, 1.0f},        // foF2 over UT
      {topic1::TEC_0H, "LT HOUR (hrs)", 0.0f, 24.0f, 2.0f},  // TEC to the fixed height over local time
      {4, "SS NUMBER", 0.0f, 200.0f, 20.0f},          // hmF2 over the sunspot number
      {14, "LONGITUDE (Deg:0~360)", 0.0f, 360.0f, 15.0f},  // TEC over longitude
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v1);
    const RunFiles one = expect_same_runs([&c] {
      Settings& s = SETTINGS;
      s.TOPIC_TYPE(1) = c.item;
      s.fixedHEIGHT = c.item == topic1::TEC_0H ? 2000.0f : 300.0f;  // 2000 km: capped at 1500 by the integral
      if (c.v1[0] == 'U') s.UTHOUR = NOT_GIVEN;
      if (c.v1[0] == 'L' && c.v1[1] == 'T') {
        s.LTHOUR = NOT_GIVEN;
        s.LTDATE = s.UTDATE;
        s.UTDATE(1) = 0;
      }
      if (c.v1[0] == 'S') s.SSNin = NOT_GIVEN;
      if (c.v1[0] == 'L' && c.v1[1] == 'O') {
        s.XLONG = NOT_GIVEN;
        time_in_ut();
      }
      variables(c.v1, c.start, c.end, c.step);
    });
    EXPECT_EQ(one.outcome, RunOutcome::completed) << one.message;
    if (c.item == topic1::TEC_0H) {
      EXPECT_EQ(one.fixed_height, 1500.0f);
    }
  }
}

TEST_F(GridThreads, ACheckThatFailsInTheMiddleOfTheGridLeavesTheSameFiles) {
  const RunFiles one = expect_same_runs([] {
    typed_fof1_over_sunspot_numbers(topic1::NE);
    variables("SS NUMBER", 0.0f, 250.0f, 10.0f, "ALTITUDE (km)", 200.0f, 300.0f, 50.0f);
  });
  EXPECT_EQ(one.outcome, RunOutcome::abandoned);
  EXPECT_TRUE(showed_message(132)) << one.message;
  const std::size_t done = result_lines(read_lines(dir_ / "QORLOG.DAT")).size();
  EXPECT_GT(done, 3u * 101u);   // not in the first sunspot numbers
  EXPECT_LT(done, 20u * 101u);  // nor at the end
  EXPECT_EQ(done % 101u, 0u);   // between two sunspot numbers
}

TEST_F(GridThreads, AnAbandonedRunOfTheTecToTheFixedHeightLeavesItsLimitForTheNextDialog) {
  // As the check test above, with the TEC to the fixed height: the points
  // before check 132 limit the height the dialog left unset to 1500 km.
  const RunFiles one = expect_same_runs([] {
    typed_fof1_over_sunspot_numbers(topic1::TEC_0H);
    variables("SS NUMBER", 0.0f, 250.0f, 10.0f);
  });
  EXPECT_EQ(one.outcome, RunOutcome::abandoned);
  EXPECT_TRUE(showed_message(132)) << one.message;
  EXPECT_EQ(one.fixed_height, 1500.0f);
}

TEST_F(GridThreads, AnIndexErrorAtTheFirstPointAndTwoRunsInOneProgram) {
  expect_same_runs([] {
    SETTINGS.UTDATE = {{1700, 6, 15, 166}};  // before the index file's first year: 504
    SETTINGS.LTDATE(1) = 0;
    SETTINGS.XLAT = NOT_GIVEN;
    SETTINGS.fixedHEIGHT = 300.0f;
    variables("LATITUDE (Deg)", -60.0f, 60.0f, 10.0f);
  });
  runs_ = 2;
  const RunFiles one = expect_same_runs([] {
    SETTINGS.TOPIC_TYPE(2) = 1;
    SETTINGS.XLAT = NOT_GIVEN;
    SETTINGS.fixedHEIGHT = 400.0f;
    variables("LATITUDE (Deg)", -80.0f, 80.0f, 5.0f);
  });
  EXPECT_EQ(one.outcome, RunOutcome::completed) << one.message;
}

TEST_F(GridThreads, ClosingTheFrameDuringARunEndsItCleanly) {
  setenv("QOR_THREADS", "4", 1);
  Settings& s = SETTINGS;
  time_in_ut();
  s.TOPIC_TYPE(1) = 14;
  s.MODELOPT(3) = 2;
  s.XLAT = s.XLONG = NOT_GIVEN;
  s.PLOTTED = false;
  variables("LATITUDE (Deg)", -90.0f, 90.0f, 1.0f, "LONGITUDE (Deg:0~360)", 0.0f, 360.0f, 1.0f);
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    gui::scripted::close_frame();
  });
  const auto end = gui::scripted::run_as_program([&] {
    open_debug_trace(program_->run.Idebug);
    MOVE_VARIABLE(SETTINGS, model().run, model().point, model().caches.ap_file);
    run_model(*program_, false);
  });
  closer.join();
  EXPECT_EQ(end, gui::scripted::ProgramEnd::frame_closed);
  close_all_units();
  // The run ended early, its log holding whole result lines.
  const auto lines = result_lines(read_lines(dir_ / "QORLOG.DAT"));
  EXPECT_LT(lines.size(), 181u * 361u);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), lines.front().size());
}

// Worker threads of the grid evaluation alive now (named by the executor).
int grid_workers_alive() {
  int n = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == OrderedSlices::kWorkerName) ++n;
  }
  return n;
}

TEST_F(GridThreads, AnIndexFileWithAYearMissingShowsTheSameMessagesOnAnyThreads) {
  // The index file without its first line of 1950: reading it stops the
  // program, after the years around the gap in the message window.
  std::ifstream in(dir_ / "IG_SSN.ASC");
  std::string text, line;
  bool dropped = false;
  while (std::getline(in, line)) {
    if (!dropped && line.rfind("1950", 0) == 0) {
      dropped = true;
      continue;
    }
    text += line + "\n";
  }
  in.close();
  ASSERT_TRUE(dropped);
  std::ofstream(dir_ / "IG_SSN.ASC", std::ios::binary) << text;

  auto window_after_run = [this](const char* threads) {
    setenv("QOR_THREADS", threads, 1);
    ModelState& state = model();  // as a fresh program's for each run
    state.reset();
    SET_CONST(state.fixed, state.point);
    default_run_settings();
    SETTINGS.XLAT = NOT_GIVEN;
    SETTINGS.fixedHEIGHT = 300.0f;
    variables("LATITUDE (Deg)", -80.0f, 80.0f, 5.0f);
    std::string window, stop;
    const auto end = gui::scripted::run_as_program([&] {
      open_debug_trace(program_->run.Idebug);
      MOVE_VARIABLE(SETTINGS, model().run, model().point, model().caches.ap_file);
      try {
        run_model(*program_, false);
      } catch (const ProgramStop& s) {
        stop = s.request.text;
        window = gui::window_text(gui::MESSAGE_UNIT);
        throw;
      }
    });
    EXPECT_EQ(end, gui::scripted::ProgramEnd::stopped) << threads;
    EXPECT_EQ(stop, "File \"SUNSPT.ASC\" constructed wrong. Data missing.") << threads;
    close_all_units();
    return window;
  };
  const std::string one = window_after_run("1");
  EXPECT_EQ(one, " iyearpre,iyear= 1949 1951\n");
  EXPECT_EQ(window_after_run("8"), one);
}

TEST_F(GridThreads, AFailedWriteOfTheLogJoinsTheWorkersBeforeTheStopShows) {
  // "/dev/full" takes the log's lines into its buffer and refuses them
  // when the buffer is full, a few slices into the grid.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", dir_ / "QORLOG.DAT");
  Settings& s = SETTINGS;  // TEC over 181 latitudes of 361 longitudes
  time_in_ut();
  s.TOPIC_TYPE(1) = topic1::TEC;
  s.MODELOPT(3) = 2;
  s.XLAT = s.XLONG = NOT_GIVEN;
  s.PLOTTED = false;
  variables("LATITUDE (Deg)", -90.0f, 90.0f, 1.0f, "LONGITUDE (Deg:0~360)", 0.0f, 360.0f, 1.0f);
  const Settings choices = s;
  for (const char* threads : {"8", "1"}) {
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    setenv("QOR_THREADS", threads, 1);
    SETTINGS = choices;
    int alive_at_start = -1, alive_at_stop = -1, told = 0;
    std::string stop;
    const StopHandler previous = set_stop_handler([&](const StopRequest& r) {
      alive_at_stop = grid_workers_alive();
      stop = r.text;
      ++told;
    });
    const auto end = gui::scripted::run_as_program([&] {
      open_debug_trace(program_->run.Idebug);
      MOVE_VARIABLE(SETTINGS, model().run, model().point, model().caches.ap_file);
      alive_at_start = grid_workers_alive();
      run_model(*program_, false);
    });
    set_stop_handler(previous);
    close_all_units();
    EXPECT_EQ(end, gui::scripted::ProgramEnd::stopped);
    EXPECT_EQ(stop.rfind("OUTPUT ERROR ON UNIT=125: ", 0), 0u) << stop;
    EXPECT_EQ(told, 1);  // one error box
    EXPECT_EQ(alive_at_start, 0);
    EXPECT_EQ(alive_at_stop, 0);
    EXPECT_EQ(grid_workers_alive(), 0);
  }
}

}  // namespace
}  // namespace qor::testing_run
