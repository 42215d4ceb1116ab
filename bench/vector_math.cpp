// ns a value of expf and logf: the C library's scalar calls against each
// vector path of model/math/vector_math.h that this CPU runs, over 1024 values
// in cache (expf of -20 .. 20, logf of 2^-10 .. 2^14, all on the main path).
// Then ns a call of each of the four kernels on short batches (n = 1, 7, 8,
// 13, 64), as the profile's batches call them: a call's fixed cost, its
// partial last block and its whole blocks.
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

enum class Kernel { expf, logf, powf, coshf };

void BM_ShortBatch(benchmark::State& state, VectorPath path, Kernel kernel) {
  const qor::VectorMathKernels* kernels = qor::vector_math_kernels(path);
  if (kernels == nullptr) {
    state.SkipWithError("this CPU does not run the path");
    return;
  }
  const auto n = static_cast<std::size_t>(state.range(0));
  // expf and coshf of -20 .. 20, logf and powf(x, 2.5) of 2^-4 .. 2^4.
  std::vector<float> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    x[i] = kernel == Kernel::expf || kernel == Kernel::coshf ? -20.0f + 40.0f * t : std::exp2(-4.0f + 8.0f * t);
  }
  for (auto _ : state) {
    switch (kernel) {
      case Kernel::expf:
        kernels->expf_n(x.data(), y.data(), n);
        break;
      case Kernel::logf:
        kernels->logf_n(x.data(), y.data(), n);
        break;
      case Kernel::powf:
        kernels->powf_n(x.data(), 2.5f, y.data(), n);
        break;
      case Kernel::coshf:
        kernels->coshf_n(x.data(), y.data(), n);
        break;
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
}
// As the profile's batches call them: the arguments written just before
// the call, in place, the results read just after it (ns a call).
void BM_InPlaceBatch(benchmark::State& state, VectorPath path) {
  const qor::VectorMathKernels* kernels = qor::vector_math_kernels(path);
  if (kernels == nullptr) {
    state.SkipWithError("this CPU does not run the path");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  float e[64];
  float sum = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) e[i] = 0.25f * static_cast<float>(i) - sum * 1e-30f;
    kernels->expf_n(e, e, static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) e[i] = 1.0f + e[i];
    kernels->logf_n(e, e, static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) sum += e[i];
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK_CAPTURE(BM_InPlaceBatch, expf_logf_avx2, VectorPath::avx2)->Arg(1)->Arg(7)->Arg(13)->Arg(61)->Arg(64);

#define QOR_SHORT_BATCH(name, path, kernel) \
  BENCHMARK_CAPTURE(BM_ShortBatch, name, path, kernel)->Arg(1)->Arg(7)->Arg(8)->Arg(13)->Arg(64)
QOR_SHORT_BATCH(expf_libm, VectorPath::scalar, Kernel::expf);
QOR_SHORT_BATCH(expf_avx2, VectorPath::avx2, Kernel::expf);
QOR_SHORT_BATCH(logf_libm, VectorPath::scalar, Kernel::logf);
QOR_SHORT_BATCH(logf_avx2, VectorPath::avx2, Kernel::logf);
QOR_SHORT_BATCH(powf_libm, VectorPath::scalar, Kernel::powf);
QOR_SHORT_BATCH(powf_avx2, VectorPath::avx2, Kernel::powf);
QOR_SHORT_BATCH(coshf_libm, VectorPath::scalar, Kernel::coshf);
QOR_SHORT_BATCH(coshf_avx2, VectorPath::avx2, Kernel::coshf);
QOR_SHORT_BATCH(expf_avx512, VectorPath::avx512, Kernel::expf);
QOR_SHORT_BATCH(powf_avx512, VectorPath::avx512, Kernel::powf);
#undef QOR_SHORT_BATCH

}  // namespace
