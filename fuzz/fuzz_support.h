// Shared pieces of the fuzz targets: each target is one function
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// that feeds the input to one reader. Built with clang's -fsanitize=fuzzer
// it is a libFuzzer binary; otherwise replay_main.cpp runs it over the kept
// inputs (seed corpus and regression cases) as an ordinary test.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/stop.h"

namespace qor::fuzz {

// The readers open their files by name in the current directory: every
// target works in a directory of its own, made once per process.
inline void enter_work_dir() {
  static const bool entered = [] {
    // in memory where the machine offers it: a file is written every run
    std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/qor_fuzz_XXXXXX" : "/tmp/qor_fuzz_XXXXXX";
    if (!::mkdtemp(tmpl.data()) || ::chdir(tmpl.c_str()) != 0) std::abort();
    static const std::string dir = tmpl;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    return true;
  }();
  (void)entered;
}

// Writes the bytes as the file `name` of the work directory.
inline void put_file(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  if (std::fclose(f) != 0) std::abort();
}

}  // namespace qor::fuzz
