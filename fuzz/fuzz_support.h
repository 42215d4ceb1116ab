// Shared pieces of the fuzz targets: each target is one function
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// that feeds the input to one reader. Built with clang's -fsanitize=fuzzer
// it is a libFuzzer binary; otherwise replay_main.cpp runs it over the kept
// inputs (seed corpus and regression cases) as an ordinary test. This header
// is included by the one target file of each binary.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/stop.h"

namespace qor::fuzz {

// The readers open their files by name in the current directory: each input
// runs in a work directory of the process's own (made once), and the folder
// the process was started in is the current one again once the input is
// done, so that corpus folders, the inputs libFuzzer keeps and the files
// that the replay runs may be named relative to it.
class WorkDir {
 public:
  WorkDir() {
    if (::chdir(place().work.c_str()) != 0) std::abort();
  }
  ~WorkDir() {
    if (::fchdir(place().home) != 0) std::abort();
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

 private:
  struct Place {
    std::string work;
    int home;  // the starting folder, open
  };
  static const Place& place() {
    static const Place p = [] {
      Place q;
      q.home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      // in memory where the machine offers it: a file is written every run
      std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/qor_fuzz_XXXXXX" : "/tmp/qor_fuzz_XXXXXX";
      if (q.home < 0 || !::mkdtemp(tmpl.data())) std::abort();
      q.work = tmpl;
      static const std::string dir = tmpl;
      std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
      });
      return q;
    }();
    return p;
  }
};

// Writes the bytes as the file `name` of the work directory.
inline void put_file(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  if (std::fclose(f) != 0) std::abort();
}

}  // namespace qor::fuzz

// Before libFuzzer reads its flags: the input of a crash, a timeout or an
// out-of-memory is written while the input runs, in the work directory, so
// a relative artifact prefix or artifact path is made absolute, and without
// one the artifacts go to the folder the process was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string here = fs::current_path().string() + "/";
  bool prefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="})
      if (a.rfind(flag, 0) == 0) {
        if (flag == "-artifact_prefix=") prefix = true;
        const std::string value = a.substr(flag.size());
        if (!value.empty() && value[0] != '/') a = std::string(flag) + here + value;
      }
    args.push_back(a);
  }
  if (!prefix) args.insert(args.begin() + (args.empty() ? 0 : 1), "-artifact_prefix=" + here);
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return 0;
}
