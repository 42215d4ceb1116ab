// Where the delivered input data lies (data/ of the source tree) and small
// helpers of the data checks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#ifndef QOR_DATA_DIR
#error "QOR_DATA_DIR must name the delivered data folder"
#endif

namespace qor {

inline std::string current_dir() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

// Runs each test in a fresh temporary directory of its own, named from
// `prefix`, the process and the test, and removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  explicit TempDirTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (prefix_ + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(cwd_.c_str()), 0);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string prefix_;
  std::string cwd_ = current_dir();
  std::filesystem::path dir_;
};

}  // namespace qor
