// Formatted I/O costs on the paths the program runs per grid point and per
// file: one result line written and read back under the run-time line
// format, one coefficient line of four E15.8 fields read, one debug-trace
// record written list-directed.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/io/format.h"

namespace {

const char* kLineFormat = "(1X,F7.2,4X,F7.2,4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))                            ";

void BM_WriteResultLine(benchmark::State& state) {
  std::vector<qor::Out> items{12.5f, 45.0f, 123456.0f, 1500, 1200, -1, 90.0f, 5.5f, 0.0f, 0.0f, 4.5f, 0.0f, 0.0f};
  for (auto _ : state) {
    qor::IoStatus st;
    std::string line = qor::format_records(kLineFormat, qor::OutList(items), &st);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_WriteResultLine);

void BM_ReadResultLine(benchmark::State& state) {
  std::vector<qor::Out> out{12.5f, 45.0f, 123456.0f, 1500, 1200, -1, 90.0f, 5.5f, 0.0f, 0.0f, 4.5f, 0.0f, 0.0f};
  std::string line = qor::format_records(kLineFormat, qor::OutList(out));
  float x1 = 0, x2 = 0, ne = 0;
  qor::Array1<int32_t, 3> temps{};
  qor::Array1<float, 7> ions{};
  for (auto _ : state) {
    qor::IoStatus st = qor::read_text(line, kLineFormat, {x1, x2, ne, temps, ions});
    benchmark::DoNotOptimize(st);
  }
}
BENCHMARK(BM_ReadResultLine);

void BM_ReadCoefficientLine(benchmark::State& state) {
  const std::string line = " 0.12345678E+01-0.98765432E-02 0.55555555E+03 0.10000000E+00";
  double c[4] = {};
  for (auto _ : state) {
    qor::IoStatus st = qor::read_text(line, "(4E15.8)", {std::span<double>(c)});
    benchmark::DoNotOptimize(st);
  }
}
BENCHMARK(BM_ReadCoefficientLine);

void BM_ListWriteTrace(benchmark::State& state) {
  float xhi = 47.123456f, xhinon = 12.5f;
  for (auto _ : state) {
    std::string rec = qor::list_record({" XHI,XHINON (LOCAL hr)=", xhi, xhinon});
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_ListWriteTrace);

}  // namespace
