// A fresh temporary directory made the current directory for one test.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qor::testing_support {

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp writes the unique name over the six X's, so the template has to be a writable array,
    // not a pointer to a literal.
    char tmpl[] = "/tmp/qor_model_XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~ScratchDir() {
    // Going back first keeps the process out of the directory being deleted; the error_code
    // overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  static void write(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static void remove(const std::string& name) { std::filesystem::remove(name); }

 private:
  std::filesystem::path dir_, old_;
};

}  // namespace qor::testing_support
