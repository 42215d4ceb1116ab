// Compares each vector path of model/math/vector_math.h that this CPU runs with
// the scalar calls of the C library over all 2^32 float bit patterns:
// expf, logf and coshf, and powf(x, y) for every x at each exponent y of
// kExponents (the model's B1 range 1..6 in quarters and others); then
// powf on a fixed pseudo-random sample of (x, y) pairs. On all threads (or
// as many as the argument says). Prints, a path and function, how many
// inputs give other result bits (NaNs included: the bits, not the values,
// are compared) and the smallest few of them (x, or for the sample the
// pair's index); exits with 1 when any differ. A second argument checks
// only the functions whose name contains it ("pow", "cosh").
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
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

using Function = std::function<void(const float* x, float* y, std::size_t n)>;

// Chunk c of `chunks` (kChunk inputs each) on `threads` threads:
// results(c, got, want) fills in the compared function's and the
// library's results of its inputs. A difference is named by its input's
// number c kChunk + i.
template <class Results>
Outcome compare_chunks(uint64_t chunks, unsigned threads, const Results& results) {
  std::atomic<uint64_t> next{0};
  std::mutex merge;
  Outcome total;
  auto work = [&] {
    std::vector<float> got(kChunk), want(kChunk);
    Outcome mine;
    for (uint64_t c; (c = next.fetch_add(1)) < chunks;) {
      results(c, got.data(), want.data());
      for (uint32_t i = 0; i < kChunk; ++i) {
        const auto g = std::bit_cast<uint32_t>(got[i]), w = std::bit_cast<uint32_t>(want[i]);
        if (g == w) continue;
        ++mine.count;
        mine.first.push_back({static_cast<uint32_t>(c * kChunk + i), g, w});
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

// Every float bit pattern.
Outcome compare_all(const Function& f, const Function& reference, unsigned threads) {
  return compare_chunks(kInputs / kChunk, threads, [&](uint64_t c, float* got, float* want) {
    std::vector<float> x(kChunk);
    for (uint32_t i = 0; i < kChunk; ++i) x[i] = std::bit_cast<float>(static_cast<uint32_t>(c * kChunk + i));
    f(x.data(), got, kChunk);
    reference(x.data(), want, kChunk);
  });
}

// powf over the pairs of a sample: for each of kSampleExponents
// pseudo-random y bit patterns, a chunk of pseudo-random x bit patterns.
// A difference shows the pair's number as its x.
constexpr uint32_t kSampleExponents = 1u << 14;

uint32_t mix(uint64_t v) {
  v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9;
  v = (v ^ (v >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>(v ^ (v >> 31));
}

Outcome compare_pow_sample(qor::PowFunction f, qor::PowFunction reference, unsigned threads) {
  return compare_chunks(kSampleExponents, threads, [&](uint64_t c, float* got, float* want) {
    std::vector<float> x(kChunk);
    const float y = std::bit_cast<float>(mix(c));
    for (uint32_t i = 0; i < kChunk; ++i) x[i] = std::bit_cast<float>(mix((c << 32) | i));
    f(x.data(), y, got, kChunk);
    reference(x.data(), y, want, kChunk);
  });
}

// 1, 1.25, .. 6, and exponents around and beyond that range.
std::vector<float> exponents() {
  std::vector<float> v;
  for (int q = 4; q <= 24; ++q) v.push_back(static_cast<float>(q) / 4.0f);
  for (const float y : {0.5f, 0.1f, 1.0f / 3.0f, 2.7182817f, 1.7f, 3.1415927f, -1.0f, -2.5f, 10.0f, 100.0f})
    v.push_back(y);
  return v;
}

void report(const char* path, const char* name, const Outcome& o, double s) {
  std::printf("%s %s: %llu inputs differ from libm (%.1f s)\n", path, name, static_cast<unsigned long long>(o.count),
              s);
  for (const Difference& d : o.first)
    std::printf("  x = 0x%08x (%a): vector 0x%08x (%a), libm 0x%08x (%a)\n", d.x,
                static_cast<double>(std::bit_cast<float>(d.x)), d.got, static_cast<double>(std::bit_cast<float>(d.got)),
                d.want, static_cast<double>(std::bit_cast<float>(d.want)));
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
  const std::string only = argc > 2 ? argv[2] : "";
  auto chosen = [&only](const std::string& name) { return name.find(only) != std::string::npos; };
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
    const char* name = qor::vector_path_name(path);
    struct Named {
      std::string name;
      Function f, reference;
    };
    std::vector<Named> functions = {{"expf", k->expf_n, libm->expf_n},
                                    {"logf", k->logf_n, libm->logf_n},
                                    {"coshf", k->coshf_n, libm->coshf_n}};
    for (const float y : exponents()) {
      char label[64];
      std::snprintf(label, sizeof label, "powf(x, %a = %g)", static_cast<double>(y), static_cast<double>(y));
      auto with_y = [y](qor::PowFunction pow) {
        return [pow, y](const float* x, float* z, std::size_t n) { pow(x, y, z, n); };
      };
      functions.push_back({label, with_y(k->powf_n), with_y(libm->powf_n)});
    }
    for (const Named& fn : functions) {
      if (!chosen(fn.name)) continue;
      const auto t0 = std::chrono::steady_clock::now();
      const Outcome o = compare_all(fn.f, fn.reference, threads);
      report(name, fn.name.c_str(), o, seconds_since(t0));
      all_same = all_same && o.count == 0;
    }
    char label[96];
    std::snprintf(label, sizeof label, "powf on %u pseudo-random (x, y) pairs", kSampleExponents * kChunk);
    if (!chosen(label)) continue;
    const auto t0 = std::chrono::steady_clock::now();
    const Outcome o = compare_pow_sample(k->powf_n, libm->powf_n, threads);
    report(name, label, o, seconds_since(t0));
    all_same = all_same && o.count == 0;
  }
  return all_same ? 0 : 1;
}
