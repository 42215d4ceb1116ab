// Compares each vector path of model/math/vector_math.h that this CPU runs with
// the scalar expf and logf of the C library over all 2^32 float bit
// patterns, on all threads (or as many as the argument says). Prints, a
// path and function, how many inputs give other result bits (NaNs
// included: the bits, not the values, are compared) and the smallest few
// of them; exits with 1 when any differ.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "model/math/vector_math.h"

namespace {

using qor::ArrayFunction;
using qor::VectorPath;

constexpr uint64_t kInputs = uint64_t{1} << 32;
constexpr uint32_t kChunk = 1u << 16;  // inputs a call
constexpr std::size_t kShown = 8;

struct Difference {
  uint32_t x, got, want;
  bool operator<(const Difference& o) const { return x < o.x; }
};

// The smallest kShown differences of `all` stay in front.
void keep_smallest(std::vector<Difference>& all) {
  std::sort(all.begin(), all.end());
  if (all.size() > kShown) all.resize(kShown);
}

struct Outcome {
  uint64_t count = 0;
  std::vector<Difference> first;
};

Outcome compare_all(ArrayFunction f, ArrayFunction reference, unsigned threads) {
  std::atomic<uint64_t> next{0};
  std::mutex merge;
  Outcome total;
  auto work = [&] {
    std::vector<float> x(kChunk), got(kChunk), want(kChunk);
    Outcome mine;
    for (uint64_t start; (start = next.fetch_add(kChunk)) < kInputs;) {
      for (uint32_t i = 0; i < kChunk; ++i) x[i] = std::bit_cast<float>(static_cast<uint32_t>(start + i));
      f(x.data(), got.data(), kChunk);
      reference(x.data(), want.data(), kChunk);
      for (uint32_t i = 0; i < kChunk; ++i) {
        const auto g = std::bit_cast<uint32_t>(got[i]), w = std::bit_cast<uint32_t>(want[i]);
        if (g == w) continue;
        ++mine.count;
        mine.first.push_back({static_cast<uint32_t>(start + i), g, w});
        if (mine.first.size() > 4 * kShown) keep_smallest(mine.first);
      }
    }
    const std::lock_guard<std::mutex> lock(merge);
    total.count += mine.count;
    total.first.insert(total.first.end(), mine.first.begin(), mine.first.end());
    keep_smallest(total.first);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
  const qor::VectorMathKernels* libm = qor::vector_math_kernels(VectorPath::scalar);
  std::printf("path in use: %s; %u threads; all %llu float inputs\n", qor::vector_path_name(qor::vector_math_path()),
              threads, static_cast<unsigned long long>(kInputs));
  bool all_same = true;
  for (const VectorPath path : {VectorPath::avx2, VectorPath::avx512}) {
    const qor::VectorMathKernels* k = qor::vector_math_kernels(path);
    if (k == nullptr) {
      std::printf("%s: not checked, this CPU does not run it\n", qor::vector_path_name(path));
      continue;
    }
    const struct {
      const char* name;
      ArrayFunction f, reference;
    } functions[] = {{"expf", k->expf_n, libm->expf_n}, {"logf", k->logf_n, libm->logf_n}};
    for (const auto& fn : functions) {
      const auto t0 = std::chrono::steady_clock::now();
      const Outcome o = compare_all(fn.f, fn.reference, threads);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      std::printf("%s %s: %llu inputs differ from libm (%.1f s)\n", qor::vector_path_name(path), fn.name,
                  static_cast<unsigned long long>(o.count), s);
      for (const Difference& d : o.first)
        std::printf("  x = 0x%08x (%a): vector 0x%08x (%a), libm 0x%08x (%a)\n", d.x,
                    static_cast<double>(std::bit_cast<float>(d.x)), d.got,
                    static_cast<double>(std::bit_cast<float>(d.got)), d.want,
                    static_cast<double>(std::bit_cast<float>(d.want)));
      all_same = all_same && o.count == 0;
    }
  }
  return all_same ? 0 : 1;
}
