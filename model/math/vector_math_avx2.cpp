// The AVX2+FMA path of model/math/vector_math.h: blocks of 8 floats, each
// computed as two halves of 4 doubles. Only these functions are built for
// AVX2 and FMA (target attribute); model/math/vector_math.cpp calls them only on
// a CPU that has both.
#include <immintrin.h>
#include <math.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/math/vector_math_data.h"

#define QOR_VM_PATH vector_math_avx2
#define QOR_VM_TARGET __attribute__((target("avx2,fma")))

namespace qor::vector_math_avx2 {
namespace {

constexpr int kLanes = 8;
using VF = __m256;
using VI = __m256i;
using HF = __m128;
using HI = __m128i;
using VD = __m256d;
using VQ = __m256i;

// Blocks and halves.
QOR_VM_TARGET inline VF load_f(const float* p) { return _mm256_loadu_ps(p); }
QOR_VM_TARGET inline void store_f(float* p, VF v) { _mm256_storeu_ps(p, v); }
QOR_VM_TARGET inline HF lo_f(VF v) { return _mm256_castps256_ps128(v); }
QOR_VM_TARGET inline HF hi_f(VF v) { return _mm256_extractf128_ps(v, 1); }
QOR_VM_TARGET inline HI lo_i(VI v) { return _mm256_castsi256_si128(v); }
QOR_VM_TARGET inline HI hi_i(VI v) { return _mm256_extracti128_si256(v, 1); }
QOR_VM_TARGET inline VF join_f(HF lo, HF hi) { return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1); }

// int32 lanes; lanes_gt is the bit mask of the lanes where a > b (signed).
QOR_VM_TARGET inline VI as_i(VF v) { return _mm256_castps_si256(v); }
QOR_VM_TARGET inline VF as_f(VI v) { return _mm256_castsi256_ps(v); }
QOR_VM_TARGET inline VI set_i(uint32_t a) { return _mm256_set1_epi32(static_cast<int>(a)); }
QOR_VM_TARGET inline VI sub_i(VI a, VI b) { return _mm256_sub_epi32(a, b); }
QOR_VM_TARGET inline VI and_i(VI a, VI b) { return _mm256_and_si256(a, b); }
template <int n>
QOR_VM_TARGET inline VI shl_i(VI a) { return _mm256_slli_epi32(a, n); }
template <int n>
QOR_VM_TARGET inline VI srl_i(VI a) { return _mm256_srli_epi32(a, n); }
template <int n>
QOR_VM_TARGET inline VI sra_i(VI a) { return _mm256_srai_epi32(a, n); }
QOR_VM_TARGET inline unsigned lanes_gt(VI a, VI b) {
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(a, b))));
}

// Half a block widened to double and back (rounded to nearest).
QOR_VM_TARGET inline VD widen(HF v) { return _mm256_cvtps_pd(v); }
QOR_VM_TARGET inline VD widen_i(HI v) { return _mm256_cvtepi32_pd(v); }
QOR_VM_TARGET inline HF narrow(VD v) { return _mm256_cvtpd_ps(v); }

// double and int64 lanes; the gathers read 64-bit table entries at the
// indices of j.
QOR_VM_TARGET inline VD set_d(uint64_t bits) { return _mm256_set1_pd(std::bit_cast<double>(bits)); }
QOR_VM_TARGET inline VQ set_q(uint64_t a) { return _mm256_set1_epi64x(static_cast<long long>(a)); }
QOR_VM_TARGET inline VQ as_q(VD v) { return _mm256_castpd_si256(v); }
QOR_VM_TARGET inline VD as_d(VQ v) { return _mm256_castsi256_pd(v); }
QOR_VM_TARGET inline VD fmadd_d(VD a, VD b, VD c) { return _mm256_fmadd_pd(a, b, c); }  // a b + c
QOR_VM_TARGET inline VD fmsub_d(VD a, VD b, VD c) { return _mm256_fmsub_pd(a, b, c); }  // a b - c
QOR_VM_TARGET inline VD mul_d(VD a, VD b) { return _mm256_mul_pd(a, b); }
QOR_VM_TARGET inline VD add_d(VD a, VD b) { return _mm256_add_pd(a, b); }
QOR_VM_TARGET inline VD sub_d(VD a, VD b) { return _mm256_sub_pd(a, b); }
QOR_VM_TARGET inline VQ and_q(VQ a, VQ b) { return _mm256_and_si256(a, b); }
QOR_VM_TARGET inline VQ add_q(VQ a, VQ b) { return _mm256_add_epi64(a, b); }
template <int n>
QOR_VM_TARGET inline VQ shl_q(VQ a) { return _mm256_slli_epi64(a, n); }
QOR_VM_TARGET inline VQ gather_q(const uint64_t* table, VQ j) {
  return _mm256_i64gather_epi64(reinterpret_cast<const long long*>(table), j, 8);
}
QOR_VM_TARGET inline VQ gather_qi(const uint64_t* table, HI j) {
  return _mm256_i32gather_epi64(reinterpret_cast<const long long*>(table), j, 8);
}

// float lanes and the 64-bit compare of powf and coshf; lanes_gt_q is the
// bit mask of the lanes of half a block where a > b (signed).
QOR_VM_TARGET inline VF mul_f(VF a, VF b) { return _mm256_mul_ps(a, b); }
QOR_VM_TARGET inline VF div_f(VF a, VF b) { return _mm256_div_ps(a, b); }
QOR_VM_TARGET inline VF add_f(VF a, VF b) { return _mm256_add_ps(a, b); }
QOR_VM_TARGET inline unsigned lanes_gt_q(VQ a, VQ b) {
  return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(a, b))));
}

QOR_VM_TARGET inline VF sub_f(VF a, VF b) { return _mm256_sub_ps(a, b); }
// All ones in the int32 lanes where a > b (signed), else 0; or, and not a.
QOR_VM_TARGET inline VI gt_i(VI a, VI b) { return _mm256_cmpgt_epi32(a, b); }
QOR_VM_TARGET inline VI or_i(VI a, VI b) { return _mm256_or_si256(a, b); }
QOR_VM_TARGET inline VI andnot_i(VI a, VI b) { return _mm256_andnot_si256(a, b); }  // ~a & b
}  // namespace
}  // namespace qor::vector_math_avx2

#include "model/math/vector_math_kernel.h"
#include "model/math/vector_math_pow_kernel.h"
