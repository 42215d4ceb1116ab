/*
 * Prepares, executes and cleans up a model run in a scratch directory. SetUp() builds a fresh
 * program state, but SETTINGS lives outside that state, so default_run_settings() resets it for
 * each test. run() then carries the settings through the model inside the scripted program routine
 * and keeps the outcome and any error dialog text for checking. read_lines() and result_lines()
 * turn the files a run leaves into lines a test can compare.
 */
#include "tests/app/run_fixture.h"

#include <unistd.h>

#include <fstream>

#include "app/default_settings.h"
#include "core/settings.h"
#include "dialogs/error_messages.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"

namespace qor::testing_run {

namespace fs = std::filesystem;

std::vector<std::string> read_lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::vector<std::string> result_lines(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < log.size() && log[i].rfind("**", 0) == 0) ++i;
  // With two "**" lines at the top, i is 2 here and the scan starts at index 5. A log that ends
  // earlier gives an empty result.
  for (i += 3; i < log.size(); ++i)
    if (!log[i].empty() && log[i][0] == ' ') out.push_back(log[i]);
  return out;
}

void RunTest::SetUp() {
  old_cwd_ = fs::current_path();
  dir_ = fs::temp_directory_path() /
         ("qor_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
          std::to_string(getpid()));
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const fs::path data = fs::path(__FILE__).parent_path() / ".." / ".." / "data";
  // Copied before the directory change, because __FILE__ may be a relative path that would no
  // longer lead to the data afterwards.
  for (const auto& e : fs::directory_iterator(data))
    if (e.path().extension() == ".ASC") fs::copy_file(e.path(), dir_ / e.path().filename());
  fs::current_path(dir_);
  program_ = std::make_unique<ProgramState>();
  SET_CONST(model().fixed, model().point);
  default_run_settings();
  program_->display.PLOTFRAME.NROWS = 54;
  program_->run.Idebug = 1;
}

void RunTest::TearDown() {
  // Open units hold files in the scratch directory, so they are closed before it is deleted; the
  // old working directory is restored first for the same reason.
  close_all_units();
  fs::current_path(old_cwd_);
  fs::remove_all(dir_);
}

void RunTest::default_run_settings() {
  DEFAULT_SETTINGS();
  Settings& s = SETTINGS;
  s.TOPICNAME(1) = "Ne (1/cm^3) (Electron density)";
  s.VAR1NAME = "ALTITUDE (km)";
  s.V1_START = 100.0f;
  s.V1_END = 1000.0f;
  s.V1_STEP = 100.0f;
  s.fixedHEIGHT = NOT_GIVEN;
  for (float* t : {&s.TYPED_FOF2, &s.TYPED_HMF2, &s.TYPED_B0, &s.TYPED_B1, &s.TYPED_FOF1, &s.TYPED_C1,
                   &s.TYPED_FOE, &s.TYPED_HME, &s.TYPED_NE300, &s.TYPED_NE400, &s.TYPED_NE600})
    *t = NOT_GIVEN;
  PeakParams& p = model().point.PEAK_PARAMS;
  for (float* m : {&p.foE, &p.hmE, &p.foF2, &p.hmF2, &p.B0, &p.B1, &p.foF1, &p.C1, &p.D1F1}) *m = 0.0f;
}

bool RunTest::showed_message(int number) const {
  const ErrorMessage* m = find_error_message(number);
  // Only the first piece of the message is searched for, so whatever follows it in the dialog does
  // not matter.
  return m && !shown_message_.empty() && shown_message_.find(m->pieces[0]) != std::string::npos;
}

RunOutcome RunTest::run(const std::function<void()>& before, const std::function<void()>& after) {
  RunOutcome outcome = RunOutcome::abandoned;
  shown_message_.clear();
  auto end = gui::scripted::run_as_program([&] {
    // Scripted before the run starts; the text is read before the press that answers the dialog.
    gui::scripted::answer_dialog(116, gui::scripted::DialogScript()
                                          .inspect([this](dlg::Dialog& d) { dlg::get_char(d, 1080, shown_message_); })
                                          .press(1));
    if (before) before();
    open_debug_trace(program_->run.Idebug);
    if (batch_mode_) open_unit(126, "TEMP.OUT", {FileStatus::replace});
    for (int k = 0; k < runs_; ++k) {
      // Repeated for each pass, so every run starts from SETTINGS; the outcome returned is that of
      // the last pass.
      MOVE_VARIABLE(SETTINGS, model().run, model().point, model().caches.ap_file);
      outcome = run_model(*program_, batch_mode_);
    }
    if (after) after();
    close_unit(120);
    // Does nothing when batch mode is off, since unit 126 was then not connected.
    close_unit(126);
  });
  EXPECT_EQ(end, gui::scripted::ProgramEnd::returned) << gui::scripted::last_run().stop_text;
  if (outcome == RunOutcome::completed) {
    EXPECT_EQ(shown_message_, "");
  }
  return outcome;
}

}  // namespace qor::testing_run
