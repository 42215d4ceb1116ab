// A 4 GiB file without a line end (a sparse file of zero bytes) in place of
// each input that is read line by line: every reader refuses it, the unit
// layer keeping the first 1 MiB of the line and passing over the rest a
// block at a time. One iteration a reader; the time is the refusal's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "archive/qtf_formats.h"
#include "archive/readqtf.h"
#include "model/files/coefficient_files.h"
#include "model/peaks/fof2_maps.h"
#include "model/model_caches.h"
#include "model/files/solar_indices.h"
#include "model/stop.h"
#include "platform/io/units.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

constexpr long long kFileBytes = 4LL << 30;

// The process works in a directory of its own that holds `name`, 4 GiB of
// zero bytes, while the object lives.
struct HugeFile {
  fs::path old = fs::current_path();
  fs::path dir;
  StopHandler previous;
  explicit HugeFile(const std::string& name)
      : dir(fs::temp_directory_path() / ("qor_bench_huge_" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, kFileBytes) != 0) std::abort();
    ::close(fd);
    previous = set_stop_handler([](const StopRequest&) {});  // the refusal unwinds as ProgramStop
  }
  ~HugeFile() {
    set_stop_handler(previous);
    close_all_units();
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

void coefficient_file(benchmark::State& state, CoeffFamily family, const char* name) {
  const HugeFile file(name);
  static float f2[F2_RAW], fm3[FM3_RAW];
  static CoefficientBuffers buffers;
  for (auto _ : state) {
    bool refused = false;
    try {
      read_coefficient_file(buffers, family, 1, f2, fm3);
    } catch (const ProgramStop&) {
      refused = true;
    }
    if (!refused) state.SkipWithError("the file was not refused");
  }
}

void BM_HugeLine_URSI11_ASC(benchmark::State& state) { coefficient_file(state, CoeffFamily::URSI, "URSI11.ASC"); }
void BM_HugeLine_CCIR11_ASC(benchmark::State& state) { coefficient_file(state, CoeffFamily::CCIR, "CCIR11.ASC"); }

void BM_HugeLine_IG_SSN_ASC(benchmark::State& state) {
  const HugeFile file(INDEX_FILE);
  for (auto _ : state) {
    Array1<float, 3> values{};
    float half_width = 0.0f;
    int32_t ierr = 0;
    static IndexData data;
    CAL_IG_SSN(data, 1, 2000, 6, 15, 0.5f, values, half_width, ierr);
    CAL_IG_SSN(data, 2, 2000, 6, 15, 0.5f, values, half_width, ierr);
    if (values(3) != MISSING_INDEX) state.SkipWithError("the file gave an index");
  }
}

void BM_HugeLine_TEMP_QTF(benchmark::State& state) {
  const HugeFile file("TEMP.QTF");
  static QtfRecord record;
  for (auto _ : state) {
    if (!open_unit(99, "TEMP.QTF", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok()) std::abort();
    QtfFormats formats{};
    bool eof = false;
    int16_t err = 0;
    std::string failure;
    READQTF(eof, 99, record, formats, err, failure);
    if (err == 0) state.SkipWithError("the archive gave a record");
    close_unit(99);
  }
}

}  // namespace

BENCHMARK(BM_HugeLine_URSI11_ASC)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HugeLine_CCIR11_ASC)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HugeLine_IG_SSN_ASC)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HugeLine_TEMP_QTF)->Iterations(1)->Unit(benchmark::kSecond);
