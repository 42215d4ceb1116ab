// Fixture of the driver's run tests: a scratch working directory with the
// delivered input data, the settings as the dialogs would leave them for a
// run, and the run itself executed as the program routine (headless, with a
// scripted user for the error dialog).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "app/run.h"

namespace qor::testing_run {

// Lines of a text file (without line ends); empty when it is missing.
std::vector<std::string> read_lines(const std::filesystem::path& file);

// Result lines of a log: the lines after the three heading lines that
// begin with a blank.
std::vector<std::string> result_lines(const std::vector<std::string>& log);

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Settings of an electron-density profile at the default place and time,
  // graphs on, tables off; every layer parameter needed, none typed.
  void default_run_settings();
  // Runs MOVE_VARIABLE and the run as the program routine; `before` runs
  // first on the program thread (to script answers or change state), and
  // `after` runs on the program thread once the run has returned (the
  // windows are still there).
  RunOutcome run(const std::function<void()>& before = {}, const std::function<void()>& after = {});

  std::vector<std::string> log() const { return read_lines(dir_ / "QORLOG.DAT"); }
  // Whether the last run showed error message `number` (the text of the
  // error dialog, which the fixture answers with OK).
  bool showed_message(int number) const;
  std::filesystem::path dir_;
  bool batch_mode_ = false;  // the run also writes "TEMP.OUT" (opened on unit 126 by run())
  int runs_ = 1;             // runs of the settings in one program (one debug trace)
  std::string shown_message_;  // text of the error dialog of the last run, if one was shown
  // The program's state for the runs of one test (made fresh by SetUp).
  std::unique_ptr<ProgramState> program_;
  RunValues& run_values() { return program_->run; }
  ModelState& model() { return program_->model; }  // the program's model state
  DisplayState& display() { return program_->display; }

 private:
  std::filesystem::path old_cwd_;
};

}  // namespace qor::testing_run
