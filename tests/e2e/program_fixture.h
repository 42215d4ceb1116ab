// End-to-end tests run the real program routine, headless, through the
// scripted user, in a fresh working directory that holds the delivered data.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/main_qor_win.h"
#include "archive/input_from_qtf.h"
#include "archive/qtf_formats.h"
#include "core/settings.h"
#include "platform/gui/scripted_user.h"

namespace qor::test {

namespace fs = std::filesystem;

// The source tree, from this file's place in it (tests/e2e/).
inline fs::path source_dir() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// A working directory of its own for one test, with or without the data;
// the process works in it until the object goes.
class WorkDir {
 public:
  explicit WorkDir(bool with_data = true) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();  // "Test/param" for a parameterised test
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("qor_e2e_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (with_data) {
      const std::string cmd = "bash '" + (source_dir() / "scripts/prepare_data.sh").string() + "' '" + dir_.string() + "'";
      EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~WorkDir() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  const fs::path& path() const { return dir_; }
  // Copies a file of the working directory to the directory the test was
  // started in (the build's test directory), to be looked at.
  void keep(const std::string& name) const {
    fs::copy_file(dir_ / name, previous_ / name, fs::copy_options::overwrite_existing);
  }

 private:
  fs::path dir_, previous_;
};

inline std::string file_text(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The state of the program that run_program ran last (made fresh for each).
inline std::unique_ptr<ProgramState>& last_program_state() {
  static std::unique_ptr<ProgramState> state;
  return state;
}
inline ProgramState& program() { return *last_program_state(); }

// Runs the program routine (and `after` on the program thread once it has
// returned); expects every dialog and box to have been answered.
inline gui::scripted::ProgramEnd run_program(const std::function<void()>& after = {}) {
  // a fresh program: the routine's state (with the dialogs' memories, the
  // run's values, the model's state and the archive import's state), and the
  // settings as at start (zero-filled; the program itself never resets them,
  // so an earlier program of this process must not show)
  last_program_state() = std::make_unique<ProgramState>();
  SETTINGS = Settings{};
  const auto end = gui::scripted::run_as_program([&after] {
    MAIN_QOR_WIN(program());
    if (after) after();
  });
  for (const std::string& u : gui::scripted::last_run().unanswered) ADD_FAILURE() << "unanswered: " << u;
  return end;
}

}  // namespace qor::test
