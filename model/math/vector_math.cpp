// Choice of the expf/logf path: the scalar library calls, or a vector path
// that the CPU runs and that gives the library's bits on the known inputs.
#include "model/math/vector_math.h"

#include <math.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace qor {

namespace vector_math_avx2 {
void expf_n(const float* x, float* y, std::size_t n);
void logf_n(const float* x, float* y, std::size_t n);
void powf_n(const float* x, float y, float* z, std::size_t n);
void coshf_n(const float* x, float* y, std::size_t n);
}  // namespace vector_math_avx2
namespace vector_math_avx512 {
void expf_n(const float* x, float* y, std::size_t n);
void logf_n(const float* x, float* y, std::size_t n);
void powf_n(const float* x, float y, float* z, std::size_t n);
void coshf_n(const float* x, float* y, std::size_t n);
}  // namespace vector_math_avx512

namespace {

void scalar_expf_n(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = ::expf(x[i]);
}
void scalar_logf_n(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = ::logf(x[i]);
}
void scalar_powf_n(const float* x, float y, float* z, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) z[i] = ::powf(x[i], y);
}
void scalar_coshf_n(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = ::coshf(x[i]);
}

constexpr VectorMathKernels kScalar{VectorPath::scalar, scalar_expf_n, scalar_logf_n, scalar_powf_n, scalar_coshf_n};
constexpr VectorMathKernels kAvx2{VectorPath::avx2, vector_math_avx2::expf_n, vector_math_avx2::logf_n,
                                  vector_math_avx2::powf_n, vector_math_avx2::coshf_n};
constexpr VectorMathKernels kAvx512{VectorPath::avx512, vector_math_avx512::expf_n, vector_math_avx512::logf_n,
                                    vector_math_avx512::powf_n, vector_math_avx512::coshf_n};

// The OS saves the vector registers too: libgcc's and compiler-rt's
// feature bits say so only then.
bool cpu_runs(VectorPath path) {
  __builtin_cpu_init();
  switch (path) {
    case VectorPath::avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case VectorPath::avx512:  // the topside batch's arithmetic of a vector path is AVX2 code
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
    case VectorPath::scalar:
      break;
  }
  return true;
}

// Bit patterns that take every branch of both algorithms: zeros, the
// smallest and largest subnormals, the smallest normal, 1.0 and its
// neighbours, the expf limits (88, overflow, the two underflow limits) on
// either side, every logf table interval, the largest float, infinities,
// quiet and signalling NaNs of both signs. 47 values: the last block of
// every path is a partial one.
constexpr uint32_t kKnownInputs[] = {
    0x00000000, 0x80000000, 0x00000001, 0x807fffff, 0x00800000, 0x33000000, 0xb3800000, 0x3f7fffff,
    0x3f800000, 0x3f800001, 0xbf800000, 0x40490fdb, 0xc1a00000, 0x42afffff, 0x42b00000, 0x42b17217,
    0x42b17218, 0xc2b00000, 0xc2ce8ecf, 0xc2ce8ed0, 0xc2cff1b4, 0xc2cff1b5, 0x3f330000, 0x3f3b0001,
    0x3f430002, 0x3f4b0003, 0x3f530004, 0x3f5b0005, 0x3f630006, 0x3f6b0007, 0x3f730008, 0x3f7b0009,
    0x3f83000a, 0x3f8b000b, 0x3f93000c, 0x3f9b000d, 0x3fa3000e, 0x3fab000f, 0x0d2b1234, 0x7f7fffff,
    0xff7fffff, 0x7f800000, 0xff800000, 0x7fc00000, 0xffc00000, 0x7f800001, 0xffa12345,
};

bool same_bits(ArrayFunction f, ArrayFunction reference) {
  constexpr std::size_t n = std::size(kKnownInputs);
  float x[n], y[n], want[n];
  for (std::size_t i = 0; i < n; ++i) x[i] = std::bit_cast<float>(kKnownInputs[i]);
  f(x, y, n);
  reference(x, want, n);
  return std::memcmp(y, want, sizeof y) == 0;
}

// For powf and coshf besides: the edges of coshf's ranges (2^-55, 2^-25,
// 0.5 ln2, 22, 88.72, overflow) and x below 1 and above for the exponents of
// kKnownExponents: zero, one, fractions and whole numbers of both signs,
// those whose x^y overflows or may underflow, inf and NaN.
constexpr uint32_t kKnownPowCoshInputs[] = {
    0x23ffffff, 0x24000000, 0x3eb17217, 0x3eb17218, 0xbeb17218, 0x41afffff, 0x41b00000, 0xc1afffff,
    0x42b1717f, 0x42b17180, 0x42b2d4fc, 0x42b2d4fd, 0x3e800000, 0x3f000001, 0x3fc00000, 0x40a00000,
    0x3dcccccd, 0x461c4000, 0x3a83126f, 0x3f7ff000, 0x3f8007ff, 0x447a0000, 0x3c23d70a, 0x32ffffff,
    0x33000000, 0xb3000001, 0x3e000000,
};
constexpr uint32_t kKnownExponents[] = {
    0x00000000, 0x3f800000, 0x40200000, 0x40c00000, 0x3f000000, 0xbfc00000, 0x40400000, 0xc0000000,
    0x43480000, 0xc3480000, 0x7f800000, 0x7fc00000, 0x3eaaaaab, 0x41200000, 0x00000001,
};

bool same_pow_bits(PowFunction f) {
  constexpr std::size_t n = std::size(kKnownInputs) + std::size(kKnownPowCoshInputs);
  float x[n], z[n], want[n];
  std::size_t i = 0;
  for (const uint32_t b : kKnownInputs) x[i++] = std::bit_cast<float>(b);
  for (const uint32_t b : kKnownPowCoshInputs) x[i++] = std::bit_cast<float>(b);
  for (const uint32_t e : kKnownExponents) {
    const float y = std::bit_cast<float>(e);
    for (const float sign : {1.0f, -1.0f}) {
      f(x, sign * y, z, n);
      scalar_powf_n(x, sign * y, want, n);
      if (std::memcmp(z, want, sizeof z) != 0) return false;
    }
  }
  return true;
}

bool same_cosh_bits(ArrayFunction f) {
  constexpr std::size_t n = std::size(kKnownPowCoshInputs);
  float x[n], y[n], want[n];
  for (std::size_t i = 0; i < n; ++i) x[i] = std::bit_cast<float>(kKnownPowCoshInputs[i]);
  f(x, y, n);
  scalar_coshf_n(x, want, n);
  return std::memcmp(y, want, sizeof y) == 0 && same_bits(f, scalar_coshf_n);
}

}  // namespace

const char* vector_path_name(VectorPath path) {
  switch (path) {
    case VectorPath::avx2:
      return "avx2";
    case VectorPath::avx512:
      return "avx512";
    case VectorPath::scalar:
      break;
  }
  return "scalar";
}

const VectorMathKernels* vector_math_kernels(VectorPath path) {
  if (!cpu_runs(path)) return nullptr;
  switch (path) {
    case VectorPath::avx2:
      return &kAvx2;
    case VectorPath::avx512:
      return &kAvx512;
    case VectorPath::scalar:
      break;
  }
  return &kScalar;
}

bool kernels_match_library(const VectorMathKernels& kernels) {
  return same_bits(kernels.expf_n, scalar_expf_n) && same_bits(kernels.logf_n, scalar_logf_n) &&
         same_pow_bits(kernels.powf_n) && same_cosh_bits(kernels.coshf_n);
}

VectorPath select_vector_path(const char* setting) {
  if (setting != nullptr && std::strcmp(setting, "0") == 0) return VectorPath::scalar;
  for (const VectorPath path : {VectorPath::avx512, VectorPath::avx2}) {
    const VectorMathKernels* kernels = vector_math_kernels(path);
    if (kernels != nullptr && kernels_match_library(*kernels)) return path;
  }
  return VectorPath::scalar;
}

const VectorMathKernels& vector_math_in_use() {
  static const VectorMathKernels kernels = *vector_math_kernels(select_vector_path(std::getenv("QOR_VECTOR_MATH")));
  return kernels;
}

VectorPath vector_math_path() { return vector_math_in_use().path; }

void expf_n(const float* x, float* y, std::size_t n) { vector_math_in_use().expf_n(x, y, n); }
void logf_n(const float* x, float* y, std::size_t n) { vector_math_in_use().logf_n(x, y, n); }
void powf_n(const float* x, float y, float* z, std::size_t n) { vector_math_in_use().powf_n(x, y, z, n); }
void coshf_n(const float* x, float* y, std::size_t n) { vector_math_in_use().coshf_n(x, y, n); }

}  // namespace qor
