// Formatted I/O costs on the paths the program runs per grid point and per
// file: one result line written and read back under the run-time line
// format, one coefficient line of four E15.8 fields read, one debug-trace
// record written list-directed, and a grid point's worth of such records
// appended to the trace's kept text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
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

// 24 records of a label and four reals each, about a point's share of the
// trace, appended to one text whose room is kept; the reals (of seven to
// nine digits, from 1e-3 to 1e5) change from record to record as a point's do.
void BM_ListWriteTracePoint(benchmark::State& state) {
  std::vector<float> values(256);
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = std::pow(10.0f, static_cast<float>(k % 9) - 3.0f) * (1.0f + 0.618034f * static_cast<float>(k));
  std::string text;
  text.reserve(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    text.clear();
    for (int r = 0; r < 24; ++r, next = (next + 4) % values.size())
      qor::append_list_records(text, {" foF2,hmF2,B0,B1  =", values[next], values[next + 1], values[next + 2],
                                      values[next + 3]});
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ListWriteTracePoint);

}  // namespace
