// ns a value of expf and logf: the C library's scalar calls against each
// vector path of model/math/vector_math.h that this CPU runs, over 1024 values
// in cache (expf of -20 .. 20, logf of 2^-10 .. 2^14, all on the main path).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/math/vector_math.h"

namespace {

using qor::VectorPath;

constexpr int kValues = 1024;

void BM_ArrayFunction(benchmark::State& state, VectorPath path, bool log) {
  const qor::VectorMathKernels* kernels = qor::vector_math_kernels(path);
  if (kernels == nullptr) {
    state.SkipWithError("this CPU does not run the path");
    return;
  }
  std::vector<float> x(kValues), y(kValues);
  for (int i = 0; i < kValues; ++i) {
    const float t = static_cast<float>(i) / kValues;
    x[i] = log ? std::exp2(-10.0f + 24.0f * t) : -20.0f + 40.0f * t;
  }
  const qor::ArrayFunction f = log ? kernels->logf_n : kernels->expf_n;
  for (auto _ : state) {
    f(x.data(), y.data(), x.size());
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_value"] =
      benchmark::Counter(kValues, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ArrayFunction, expf_libm, VectorPath::scalar, false);
BENCHMARK_CAPTURE(BM_ArrayFunction, expf_avx2, VectorPath::avx2, false);
BENCHMARK_CAPTURE(BM_ArrayFunction, expf_avx512, VectorPath::avx512, false);
BENCHMARK_CAPTURE(BM_ArrayFunction, logf_libm, VectorPath::scalar, true);
BENCHMARK_CAPTURE(BM_ArrayFunction, logf_avx2, VectorPath::avx2, true);
BENCHMARK_CAPTURE(BM_ArrayFunction, logf_avx512, VectorPath::avx512, true);

}  // namespace
