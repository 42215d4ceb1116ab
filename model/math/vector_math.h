// expf and logf over arrays, with every result the same bit pattern as the
// C library's scalar call on this platform (glibc 2.36 of Debian 12 on
// x86-64, whose expf and logf run their FMA variants on a CPU with FMA and
// AVX2). The vector paths repeat the library's double-precision algorithm
// operation for operation, fused multiply-adds where it has them, with its
// tables and constants (model/math/vector_math_data.h); every input that the
// library sends down its special path (for expf |x| >= 88, infinities and
// NaN; for logf zero, subnormal, negative, infinite and NaN arguments) is
// handed to the scalar call itself. powf (one exponent for an array) and
// coshf likewise (model/math/vector_math_pow_data.h): powf's main path for
// positive normal x, coshf from 2^-25 to 22 (through expf above 0.5 ln2,
// through the library's expm1f polynomial below);
// every other input goes to the scalar call.
//
// The path is chosen once, at the first call, and never changes: the
// AVX-512F+FMA path, else the AVX2+FMA path, each only when the CPU has the
// instructions and the path gives the library's results on a set of known
// inputs that takes every branch of the algorithms; otherwise the scalar
// calls. QOR_VECTOR_MATH=0 in the environment keeps the scalar calls.
#pragma once

#include <cstddef>

namespace qor {

enum class VectorPath { scalar, avx2, avx512 };

// "scalar", "avx2" or "avx512".
const char* vector_path_name(VectorPath path);

// y[i] = expf(x[i]) (logf(x[i])) for i < n. y may be x itself; otherwise
// the arrays must not overlap.
using ArrayFunction = void (*)(const float* x, float* y, std::size_t n);

// z[i] = powf(x[i], y) for i < n, one exponent for all; z may be x itself.
using PowFunction = void (*)(const float* x, float y, float* z, std::size_t n);

struct VectorMathKernels {
  VectorPath path;
  ArrayFunction expf_n;
  ArrayFunction logf_n;
  PowFunction powf_n;    // the same bits as powf, and
  ArrayFunction coshf_n;  // as coshf (2^-25 <= |x| < 22 in vectors)
};

// The kernels of one path, or nullptr when this CPU cannot run it (the
// scalar path always runs). For the tests, the check tool and the
// benchmarks; the model calls expf_n and logf_n below.
const VectorMathKernels* vector_math_kernels(VectorPath path);

// True when the kernels give the scalar library's bits on every known
// input of the start-up check.
bool kernels_match_library(const VectorMathKernels& kernels);

// The path that a process with this QOR_VECTOR_MATH value (nullptr: unset)
// uses on this CPU: "0" keeps the scalar calls; otherwise the widest path
// the CPU runs whose kernels pass kernels_match_library.
VectorPath select_vector_path(const char* setting);

// The kernels of the path in use: select_vector_path(getenv(
// "QOR_VECTOR_MATH")), decided at the first call (of this, of
// vector_math_path or of expf_n/logf_n) and fixed from then on.
const VectorMathKernels& vector_math_in_use();

// vector_math_in_use().path.
VectorPath vector_math_path();

void expf_n(const float* x, float* y, std::size_t n);
void logf_n(const float* x, float* y, std::size_t n);
void powf_n(const float* x, float y, float* z, std::size_t n);
void coshf_n(const float* x, float* y, std::size_t n);

}  // namespace qor
