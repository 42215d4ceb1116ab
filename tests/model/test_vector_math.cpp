// The vector expf/logf/coshf/powf paths give the C library's result bits:
// on every boundary of the algorithms and on a fixed sample of all floats
// (for powf at a set of exponents), for each path this CPU runs.
// (tools/vector_math_check compares all 2^32 inputs.)
#include <gtest/gtest.h>

#include <math.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/math/vector_math.h"
#include "model/math/vector_math_data.h"
#include "model/math/vector_math_pow_data.h"

namespace qor {

// Test names and messages show the path by name.
void PrintTo(VectorPath path, std::ostream* os) { *os << vector_path_name(path); }

namespace {

namespace data = vector_math_data;
namespace pow_data = vector_math_pow_data;

using Bits = std::vector<uint32_t>;

// Bit patterns a .. b (both included).
void add_range(Bits& v, uint32_t a, uint32_t b) {
  for (uint64_t u = a; u <= b; ++u) v.push_back(static_cast<uint32_t>(u));
}
// x and `ulps` patterns on either side of it, of the same sign.
void add_around(Bits& v, uint32_t x, uint32_t ulps) { add_range(v, x - ulps, x + ulps); }

// Every boundary of either algorithm; each list is checked with both
// functions.
Bits boundary_inputs() {
  Bits v;
  for (const uint32_t sign : {0u, 0x80000000u}) {
    for (uint32_t e = 0; e < 23; ++e) v.push_back(sign | (1u << e));  // subnormal powers of two
    for (uint32_t e = 1; e < 255; ++e) v.push_back(sign | (e << 23));  // normal powers of two
    add_range(v, sign | 0x00000000, sign | 0x00000010);                 // zero, smallest subnormals
    add_around(v, sign | 0x00400000, 2);
    add_around(v, sign | 0x00800000, 3);  // largest subnormal, smallest normals
    add_around(v, sign | 0x7f7ffffd, 3);  // largest floats, inf
    for (const uint32_t nan : {0x7f800001u, 0x7fa12345u, 0x7fbfffffu, 0x7fc00000u, 0x7fc00001u, 0x7fffffffu})
      v.push_back(sign | nan);  // signalling and quiet NaNs with payloads
    add_around(v, sign | 0x33800000, 3);  // 2^-24: expf rounds to 1 below
    add_around(v, sign | 0x3f800000, 4096);  // around +-1 (logf's cancellation)
    // coshf: 2^-55 (1 below), 2^-25 (expm1f's polynomial from there on),
    // the edges of the middle range, 88.72 (from there on expf(|x| / 2)
    // squared), the overflow limit.
    for (const uint32_t x : {0x24000000u, pow_data::kCoshfNearLow, pow_data::kCoshfMiddleLow,
                             pow_data::kCoshfMiddleHigh + 1, 0x42b17180u, 0x42b2d4fdu})
      add_around(v, sign | x, 3);
  }
  // expf: the special path from |x| >= 88, the overflow and underflow limits.
  for (const uint32_t x : {data::kExpfSpecialAbs, data::kExpfSpecialAbs | 0x80000000u, data::kExpfOverflow,
                           data::kExpfUnderflow, data::kExpfMayUnderflow})
    add_around(v, x, 3);
  // expf: where N/ln2 x rounds to the next k (a new table entry), x near
  // (k + 1/2) ln2/N for every k of a finite, nonzero result.
  for (int k = -150 * 32; k <= 128 * 32; ++k)
    add_around(v, std::bit_cast<uint32_t>(static_cast<float>((k + 0.5) * 0.693147180559945309 / 32)), 1);
  // expf: the only two inputs whose results need r = x N/ln2 - k as one
  // fused multiply-add (found by the exhaustive check with it unfused).
  v.push_back(0x4202422f);
  v.push_back(0xc27c65d9);
  // logf: the edges of the 16 table intervals in every octave.
  for (uint32_t k = 0; k < 256; ++k)
    for (uint32_t i = 0; i < 16; ++i) {
      const uint32_t ix = data::kLogfOff + (i << 19) + (k << 23);
      if (ix > 0x00800000 && ix < 0x7f800000) add_around(v, ix, 1);
    }
  return v;
}

// 2^22 inputs, one in every run of 1024 bit patterns at a fixed
// pseudo-random place: every sign, exponent and table entry.
Bits sample_inputs() {
  Bits v(1u << 22);
  uint64_t state = 0x9e3779b97f4a7c15;
  for (uint32_t i = 0; i < v.size(); ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    v[i] = (i << 10) | static_cast<uint32_t>(state >> 54);
  }
  return v;
}

// Fails with the first few inputs whose result bits differ from libm's.
using Kernel = std::function<void(const float* x, float* y, std::size_t n)>;
using Library = std::function<float(float)>;

void expect_library_bits(const Kernel& f, const Library& libm, const Bits& inputs, const std::string& what) {
  std::vector<float> x(inputs.size()), y(inputs.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::bit_cast<float>(inputs[i]);
  f(x.data(), y.data(), x.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const uint32_t got = std::bit_cast<uint32_t>(y[i]), want = std::bit_cast<uint32_t>(libm(x[i]));
    if (got == want) continue;
    if (++differ <= 5) {
      char line[96];
      std::snprintf(line, sizeof line, "x = 0x%08x: 0x%08x, libm 0x%08x", inputs[i], got, want);
      ADD_FAILURE() << what << ": " << line;
    }
  }
  EXPECT_EQ(differ, 0u) << what << ", of " << inputs.size() << " inputs";
}

class VectorMathPath : public ::testing::TestWithParam<VectorPath> {
 protected:
  void SetUp() override {
    kernels_ = vector_math_kernels(GetParam());
    if (kernels_ == nullptr)
      GTEST_SKIP() << "this CPU lacks " << (GetParam() == VectorPath::avx512 ? "AVX-512F" : "AVX2")
                   << " or FMA (or the OS does not save those registers): the path cannot run here";
  }
  const VectorMathKernels* kernels_ = nullptr;
};

// powf at the exponent y: the kernel and the library call.
Kernel pow_kernel(PowFunction f, float y) {
  return [f, y](const float* x, float* z, std::size_t n) { f(x, y, z, n); };
}
Library pow_library(float y) {
  return [y](float x) { return ::powf(x, y); };
}

// The exponents of the powf tests: the model's B1 range, fractions, whole
// numbers of both signs, large ones (most results overflow or underflow),
// a subnormal one and the special ones (0, inf, NaN).
const float kExponents[] = {1.0f,  1.75f,  2.5f,   3.8f,      6.0f,      0.5f,     1.0f / 3.0f, -1.0f,
                            -2.5f, 3.0f,   -4.0f,  200.0f,    -200.0f,   1e-45f,   0.0f,        -0.0f,
                            1e30f, -1e30f, INFINITY, -INFINITY, NAN};

// For each exponent y: the x where |y log2 x| reaches 126 (the end of the
// main path) and 149 and 150 (may underflow, underflow), on both sides.
Bits pow_limit_inputs(float y) {
  Bits v;
  if (!std::isfinite(y) || y == 0.0f) return v;
  for (const double t : {126.0, 149.0, 150.0, -126.0, -149.0, -150.0}) {
    const float x = static_cast<float>(std::exp2(t / static_cast<double>(y)));
    const uint32_t ix = std::bit_cast<uint32_t>(x);
    if (x > 0.0f && std::isfinite(x) && ix > 64 && ix < 0x7f800000 - 64) add_around(v, ix, 64);
  }
  return v;
}

TEST_P(VectorMathPath, BoundariesGiveLibraryBits) {
  const Bits inputs = boundary_inputs();
  expect_library_bits(kernels_->expf_n, ::expf, inputs, "expf");
  expect_library_bits(kernels_->logf_n, ::logf, inputs, "logf");
  expect_library_bits(kernels_->coshf_n, ::coshf, inputs, "coshf");
  for (const float y : kExponents) {
    Bits x = inputs;
    const Bits limits = pow_limit_inputs(y);
    x.insert(x.end(), limits.begin(), limits.end());
    expect_library_bits(pow_kernel(kernels_->powf_n, y), pow_library(y), x, "powf(x, " + std::to_string(y) + ")");
  }
}

TEST_P(VectorMathPath, SampleOfAllFloatsGivesLibraryBits) {
  const Bits inputs = sample_inputs();
  expect_library_bits(kernels_->expf_n, ::expf, inputs, "expf");
  expect_library_bits(kernels_->logf_n, ::logf, inputs, "logf");
  expect_library_bits(kernels_->coshf_n, ::coshf, inputs, "coshf");
  for (const float y : {1.75f, 3.8f, -2.5f})
    expect_library_bits(pow_kernel(kernels_->powf_n, y), pow_library(y), inputs, "powf(x, " + std::to_string(y) + ")");
}

// Each kernel of a path beside its library function (powf at y = 2.5).
struct KernelAndLibrary {
  Kernel f;
  Library libm;
};
std::vector<KernelAndLibrary> kernels_beside_library(const VectorMathKernels& k) {
  return {{k.expf_n, ::expf},
          {k.logf_n, ::logf},
          {k.coshf_n, ::coshf},
          {pow_kernel(k.powf_n, 2.5f), pow_library(2.5f)}};
}

// f on the n values of x into y, then in place: the library's bits both
// times.
void expect_library_bits_in_place_and_not(const KernelAndLibrary& fn, float* x, float* y, std::size_t n) {
  fn.f(x, y, n);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(y[i]), std::bit_cast<uint32_t>(fn.libm(x[i]))) << "n " << n << " i " << i;
  fn.f(x, x, n);
  EXPECT_EQ(0, std::memcmp(x, y, n * sizeof(float))) << "in place, n " << n;
}

// Every length up to 136 (several blocks of either path, past two batches
// of 64), in place and not: the partial last block is right, and nothing
// past n is written.
TEST_P(VectorMathPath, EveryLengthInPlaceWritesOnlyItsValues) {
  constexpr float kGuard = 12345.0f;
  for (const KernelAndLibrary& fn : kernels_beside_library(*kernels_))
    for (std::size_t n = 0; n <= 136; ++n) {
      std::vector<float> x(n + 1, kGuard), y(n + 1, kGuard);
      for (std::size_t i = 0; i < n; ++i) x[i] = i % 7 == 3 ? -0.0f : 0.37f * static_cast<float>(i) - 4.0f;
      expect_library_bits_in_place_and_not(fn, x.data(), y.data(), n);
      EXPECT_EQ(y[n], kGuard) << "n " << n;
      EXPECT_EQ(x[n], kGuard) << "in place, n " << n;
    }
}

// The partial last block reads and writes only the n values: x and y end
// where a page that may not be read or written begins (a stray access
// stops the test), for every length up to two blocks of the widest path,
// in place and not.
TEST_P(VectorMathPath, PartialLastBlockStaysInsideTheArrays) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* const pages =
      static_cast<char*>(mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(0, mprotect(pages + page, page, PROT_NONE));
  ASSERT_EQ(0, mprotect(pages + 3 * page, page, PROT_NONE));
  float* const x_end = reinterpret_cast<float*>(pages + page);
  float* const y_end = reinterpret_cast<float*>(pages + 3 * page);
  for (const KernelAndLibrary& fn : kernels_beside_library(*kernels_))
    for (std::size_t n = 1; n <= 32; ++n) {
      float* const x = x_end - n;
      for (std::size_t i = 0; i < n; ++i) x[i] = 0.5f + 0.25f * static_cast<float>(i);
      expect_library_bits_in_place_and_not(fn, x, y_end - n, n);
    }
  munmap(pages, 4 * page);
}

INSTANTIATE_TEST_SUITE_P(Paths, VectorMathPath, ::testing::Values(VectorPath::avx2, VectorPath::avx512),
                         [](const auto& info) { return std::string(vector_path_name(info.param)); });

TEST(VectorMath, SettingZeroKeepsScalarCalls) { EXPECT_EQ(select_vector_path("0"), VectorPath::scalar); }

// The real kernels pass the start-up check on this machine, so the widest
// path the CPU runs is the one chosen.
TEST(VectorMath, WidestPathTheCpuRunsIsChosen) {
  VectorPath widest = VectorPath::scalar;
  for (const VectorPath p : {VectorPath::avx2, VectorPath::avx512})
    if (vector_math_kernels(p) != nullptr) widest = p;
  EXPECT_EQ(select_vector_path(nullptr), widest);
  EXPECT_EQ(select_vector_path("1"), widest);
}

TEST(VectorMath, PathInUseGivesLibraryBits) {
  const Bits inputs = boundary_inputs();
  const std::string path = vector_path_name(vector_math_path());
  expect_library_bits(expf_n, ::expf, inputs, "expf, " + path);
  expect_library_bits(logf_n, ::logf, inputs, "logf, " + path);
  expect_library_bits(coshf_n, ::coshf, inputs, "coshf, " + path);
  expect_library_bits(pow_kernel(powf_n, 2.5f), pow_library(2.5f), inputs, "powf, " + path);
}

// Kernels that differ from the library by one ulp on one branch only:
// the start-up check's known inputs reach each branch, so it rejects them.
template <float (*libm)(float), bool (*branch)(uint32_t)>
void off_on_branch(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t bits = std::bit_cast<uint32_t>(libm(x[i]));
    y[i] = std::bit_cast<float>(branch(std::bit_cast<uint32_t>(x[i])) ? bits ^ 1u : bits);
  }
}
float as_float(uint32_t x) { return std::bit_cast<float>(x); }
bool on_nan(uint32_t x) { return (x & 0x7fffffff) > 0x7f800000; }
bool on_minus_inf(uint32_t x) { return x == 0xff800000; }
bool on_plus_inf(uint32_t x) { return x == 0x7f800000; }
bool on_zero(uint32_t x) { return (x & 0x7fffffff) == 0; }
bool on_expf_main(uint32_t x) { return !on_zero(x) && (x & 0x7fffffff) < data::kExpfSpecialAbs; }
bool on_expf_large_main(uint32_t x) {
  const float f = as_float(x);
  return (x & 0x7fffffff) >= data::kExpfSpecialAbs && f <= as_float(data::kExpfOverflow) &&
         f >= as_float(data::kExpfMayUnderflow);
}
bool on_expf_overflow(uint32_t x) { return as_float(x) > as_float(data::kExpfOverflow) && !on_plus_inf(x); }
bool on_expf_may_underflow(uint32_t x) {
  return as_float(x) < as_float(data::kExpfMayUnderflow) && as_float(x) >= as_float(data::kExpfUnderflow);
}
bool on_expf_underflow(uint32_t x) { return as_float(x) < as_float(data::kExpfUnderflow) && !on_minus_inf(x); }
bool on_subnormal(uint32_t x) { return x > 0 && x < 0x00800000; }
bool on_negative(uint32_t x) { return x > 0x80000000 && x < 0xff800000; }
bool on_one(uint32_t x) { return x == 0x3f800000; }
bool on_last_table_entry(uint32_t x) {
  return x >= 0x00800000 && x < 0x7f800000 && !on_one(x) && ((x - data::kLogfOff) >> 19) % 16 == 15;
}

TEST(VectorMath, StartUpCheckRejectsKernelsWrongOnOneBranch) {
  const VectorMathKernels& libm = *vector_math_kernels(VectorPath::scalar);
  const struct {
    const char* branch;
    ArrayFunction expf, logf;
  } cases[] = {
      {"expf NaN", off_on_branch<::expf, on_nan>, libm.logf_n},
      {"expf -inf", off_on_branch<::expf, on_minus_inf>, libm.logf_n},
      {"expf inf", off_on_branch<::expf, on_plus_inf>, libm.logf_n},
      {"expf zero", off_on_branch<::expf, on_zero>, libm.logf_n},
      {"expf main path", off_on_branch<::expf, on_expf_main>, libm.logf_n},
      {"expf |x| >= 88 on the main path", off_on_branch<::expf, on_expf_large_main>, libm.logf_n},
      {"expf overflow", off_on_branch<::expf, on_expf_overflow>, libm.logf_n},
      {"expf may underflow", off_on_branch<::expf, on_expf_may_underflow>, libm.logf_n},
      {"expf underflow", off_on_branch<::expf, on_expf_underflow>, libm.logf_n},
      {"logf zero", libm.expf_n, off_on_branch<::logf, on_zero>},
      {"logf subnormal", libm.expf_n, off_on_branch<::logf, on_subnormal>},
      {"logf negative", libm.expf_n, off_on_branch<::logf, on_negative>},
      {"logf inf", libm.expf_n, off_on_branch<::logf, on_plus_inf>},
      {"logf NaN", libm.expf_n, off_on_branch<::logf, on_nan>},
      {"logf 1.0", libm.expf_n, off_on_branch<::logf, on_one>},
      {"logf last table entry", libm.expf_n, off_on_branch<::logf, on_last_table_entry>},
  };
  EXPECT_TRUE(kernels_match_library(libm));
  for (const auto& c : cases)
    EXPECT_FALSE(kernels_match_library({VectorPath::avx2, c.expf, c.logf, libm.powf_n, libm.coshf_n})) << c.branch;
}

// powf and coshf kernels a unit in the last place off on one branch only
// (for powf: the exponents of the start-up check, where `branch` holds for
// x and y): the start-up check rejects each.
template <bool (*branch)(uint32_t x, uint32_t y)>
void powf_off_on_branch(const float* x, float y, float* z, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t bits = std::bit_cast<uint32_t>(::powf(x[i], y));
    z[i] = std::bit_cast<float>(branch(std::bit_cast<uint32_t>(x[i]), std::bit_cast<uint32_t>(y)) ? bits ^ 1u : bits);
  }
}
bool on_finite_nonzero(uint32_t x) { return !on_zero(x) && (x & 0x7fffffff) < 0x7f800000; }
bool pow_main(uint32_t x, uint32_t y) {
  const double t = static_cast<double>(as_float(y)) * std::log2(static_cast<double>(as_float(x)));
  return x >= 0x00800000 && x < 0x7f800000 && on_finite_nonzero(y) && std::fabs(t) < 125.0;
}
bool pow_overflow(uint32_t x, uint32_t y) {
  return x < 0x7f800000 && on_finite_nonzero(y) && ::powf(as_float(x), as_float(y)) == INFINITY;
}
bool pow_underflow(uint32_t x, uint32_t y) {
  return x > 0 && x < 0x7f800000 && on_finite_nonzero(y) && ::powf(as_float(x), as_float(y)) == 0.0f;
}
bool pow_negative_x(uint32_t x, uint32_t y) { return on_negative(x) && on_finite_nonzero(y); }
bool pow_subnormal_x(uint32_t x, uint32_t y) { return on_subnormal(x) && on_finite_nonzero(y); }
bool pow_zero_y(uint32_t x, uint32_t y) { return on_zero(y) && !on_zero(x); }
bool pow_nan_y(uint32_t, uint32_t y) { return on_nan(y); }
bool pow_inf_y(uint32_t x, uint32_t y) { return (y & 0x7fffffff) == 0x7f800000 && !on_one(x); }

bool on_coshf_middle(uint32_t x) {
  const uint32_t a = x & 0x7fffffff;
  return a >= pow_data::kCoshfMiddleLow && a <= pow_data::kCoshfMiddleHigh;
}
bool on_coshf_expm1(uint32_t x) {
  const uint32_t a = x & 0x7fffffff;
  return a >= pow_data::kCoshfNearLow && a < pow_data::kCoshfMiddleLow;
}
bool on_coshf_expm1_tiny(uint32_t x) {
  const uint32_t a = x & 0x7fffffff;
  return a >= 0x24000000 && a < pow_data::kCoshfNearLow;
}
bool on_coshf_tiny(uint32_t x) { return (x & 0x7fffffff) < 0x24000000; }
bool on_coshf_large(uint32_t x) {
  const uint32_t a = x & 0x7fffffff;
  return a > pow_data::kCoshfMiddleHigh && a < 0x7f800000;
}

TEST(VectorMath, StartUpCheckRejectsPowOrCoshWrongOnOneBranch) {
  const VectorMathKernels& libm = *vector_math_kernels(VectorPath::scalar);
  const struct {
    const char* branch;
    PowFunction powf;
    ArrayFunction coshf;
  } cases[] = {
      {"powf main path", powf_off_on_branch<pow_main>, libm.coshf_n},
      {"powf overflow", powf_off_on_branch<pow_overflow>, libm.coshf_n},
      {"powf underflow", powf_off_on_branch<pow_underflow>, libm.coshf_n},
      {"powf negative x", powf_off_on_branch<pow_negative_x>, libm.coshf_n},
      {"powf subnormal x", powf_off_on_branch<pow_subnormal_x>, libm.coshf_n},
      {"powf y zero", powf_off_on_branch<pow_zero_y>, libm.coshf_n},
      {"powf y NaN", powf_off_on_branch<pow_nan_y>, libm.coshf_n},
      {"powf y inf", powf_off_on_branch<pow_inf_y>, libm.coshf_n},
      {"coshf middle range", libm.powf_n, off_on_branch<::coshf, on_coshf_middle>},
      {"coshf near 0 (expm1f)", libm.powf_n, off_on_branch<::coshf, on_coshf_expm1>},
      {"coshf near 0 (expm1f(x) = x)", libm.powf_n, off_on_branch<::coshf, on_coshf_expm1_tiny>},
      {"coshf below 2^-55", libm.powf_n, off_on_branch<::coshf, on_coshf_tiny>},
      {"coshf from 22 on", libm.powf_n, off_on_branch<::coshf, on_coshf_large>},
      {"coshf NaN", libm.powf_n, off_on_branch<::coshf, on_nan>},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(kernels_match_library({VectorPath::avx2, libm.expf_n, libm.logf_n, c.powf, c.coshf})) << c.branch;
}

}  // namespace
}  // namespace qor
