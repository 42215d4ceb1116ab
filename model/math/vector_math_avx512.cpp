// The AVX-512F+FMA path of model/math/vector_math.h: blocks of 16 floats, each
// computed as two halves of 8 doubles; operation for operation the AVX2
// path (model/math/vector_math_avx2.cpp) at twice the width. Only these
// functions are built for AVX-512F and FMA (target attribute);
// model/math/vector_math.cpp calls them only on a CPU that has both.
// GCC 12's AVX-512 header starts its undefined vectors as "__Y = __Y",
// which -Wmaybe-uninitialized and -Wuninitialized report wherever they are
// inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#include <math.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/math/vector_math_data.h"
#include "model/math/vector_math_pow_data.h"

#define QOR_VM_PATH vector_math_avx512
#define QOR_VM_TARGET __attribute__((target("avx512f,fma")))

namespace qor::vector_math_avx512 {
namespace {

constexpr int kLanes = 16;
using VF = __m512;
using VI = __m512i;
using HF = __m256;
using HI = __m256i;
using VD = __m512d;
using VQ = __m512i;

// Blocks and halves (AVX-512F moves 256-bit halves as 4 doubles).
QOR_VM_TARGET inline VF load_f(const float* p) { return _mm512_loadu_ps(p); }
QOR_VM_TARGET inline void store_f(float* p, VF v) { _mm512_storeu_ps(p, v); }
QOR_VM_TARGET inline HF lo_f(VF v) { return _mm512_castps512_ps256(v); }
QOR_VM_TARGET inline HF hi_f(VF v) { return _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(v), 1)); }
QOR_VM_TARGET inline HI lo_i(VI v) { return _mm512_castsi512_si256(v); }
QOR_VM_TARGET inline HI hi_i(VI v) { return _mm512_extracti64x4_epi64(v, 1); }
QOR_VM_TARGET inline HF load_half_f(const float* p) { return _mm256_loadu_ps(p); }
QOR_VM_TARGET inline void store_half_f(float* p, HF v) { _mm256_storeu_ps(p, v); }

// The first m lanes of a block, 0 < m < kLanes: a mask of them, a load
// of the m floats at p with 1.0f in the other lanes, and a store of the m
// lanes to p. Nothing past p[m - 1] is read or written.
using LaneMask = __mmask16;
QOR_VM_TARGET inline LaneMask first_lanes(std::size_t m) { return static_cast<LaneMask>((1u << m) - 1); }
QOR_VM_TARGET inline VF load_first(const float* p, LaneMask m) {
  return _mm512_mask_loadu_ps(_mm512_set1_ps(1.0f), m, p);
}
QOR_VM_TARGET inline void store_first(float* p, LaneMask m, VF v) { _mm512_mask_storeu_ps(p, m, v); }
[[maybe_unused]] QOR_VM_TARGET inline VF join_f(HF lo, HF hi) {
  return _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_castps_pd(lo)), _mm256_castps_pd(hi), 1));
}

// int32 lanes; lanes_gt is the bit mask of the lanes where a > b (signed).
QOR_VM_TARGET inline VI as_i(VF v) { return _mm512_castps_si512(v); }
QOR_VM_TARGET inline VF as_f(VI v) { return _mm512_castsi512_ps(v); }
QOR_VM_TARGET inline VI set_i(uint32_t a) { return _mm512_set1_epi32(static_cast<int>(a)); }
QOR_VM_TARGET inline VI sub_i(VI a, VI b) { return _mm512_sub_epi32(a, b); }
QOR_VM_TARGET inline VI and_i(VI a, VI b) { return _mm512_and_si512(a, b); }
template <int n>
QOR_VM_TARGET inline VI shl_i(VI a) { return _mm512_slli_epi32(a, n); }
template <int n>
QOR_VM_TARGET inline VI srl_i(VI a) { return _mm512_srli_epi32(a, n); }
template <int n>
QOR_VM_TARGET inline VI sra_i(VI a) { return _mm512_srai_epi32(a, n); }
QOR_VM_TARGET inline unsigned lanes_gt(VI a, VI b) { return _mm512_cmpgt_epi32_mask(a, b); }

// Half a block widened to double and back (rounded to nearest).
QOR_VM_TARGET inline VD widen(HF v) { return _mm512_cvtps_pd(v); }
QOR_VM_TARGET inline VD widen_i(HI v) { return _mm512_cvtepi32_pd(v); }
QOR_VM_TARGET inline HF narrow(VD v) { return _mm512_cvtpd_ps(v); }

// double and int64 lanes; the gathers read 64-bit table entries at the
// indices of j.
QOR_VM_TARGET inline VD set_d(uint64_t bits) { return _mm512_set1_pd(std::bit_cast<double>(bits)); }
QOR_VM_TARGET inline VQ set_q(uint64_t a) { return _mm512_set1_epi64(static_cast<long long>(a)); }
QOR_VM_TARGET inline VQ as_q(VD v) { return _mm512_castpd_si512(v); }
QOR_VM_TARGET inline VD as_d(VQ v) { return _mm512_castsi512_pd(v); }
QOR_VM_TARGET inline VD fmadd_d(VD a, VD b, VD c) { return _mm512_fmadd_pd(a, b, c); }  // a b + c
QOR_VM_TARGET inline VD fmsub_d(VD a, VD b, VD c) { return _mm512_fmsub_pd(a, b, c); }  // a b - c
QOR_VM_TARGET inline VD mul_d(VD a, VD b) { return _mm512_mul_pd(a, b); }
QOR_VM_TARGET inline VD add_d(VD a, VD b) { return _mm512_add_pd(a, b); }
QOR_VM_TARGET inline VD sub_d(VD a, VD b) { return _mm512_sub_pd(a, b); }
QOR_VM_TARGET inline VQ and_q(VQ a, VQ b) { return _mm512_and_si512(a, b); }
QOR_VM_TARGET inline VQ add_q(VQ a, VQ b) { return _mm512_add_epi64(a, b); }
template <int n>
QOR_VM_TARGET inline VQ shl_q(VQ a) { return _mm512_slli_epi64(a, n); }
QOR_VM_TARGET inline VQ gather_q(const uint64_t* table, VQ j) { return _mm512_i64gather_epi64(j, table, 8); }
QOR_VM_TARGET inline VQ gather_qi(const uint64_t* table, HI j) { return _mm512_i32gather_epi64(j, table, 8); }

// kExp2fTab[ki % 32] for the two halves of a block.
QOR_VM_TARGET inline void exp2f_entries(VQ ki_lo, VQ ki_hi, VQ& t_lo, VQ& t_hi) {
  const VQ mask = set_q((1u << vector_math_data::kExpfTableBits) - 1);
  t_lo = gather_q(vector_math_data::kExp2fTab, and_q(ki_lo, mask));
  t_hi = gather_q(vector_math_data::kExp2fTab, and_q(ki_hi, mask));
}
// invc and logc of table[i % 16], i = tmp >> 19, for the two halves of
// a block (logf's table, and powf's log2 table of the same layout; slot
// 2 i of the table read as 64-bit words).
template <class Entry>
QOR_VM_TARGET inline void log_table_entries(const Entry (&table)[16], VI tmp, VD& invc_lo, VD& logc_lo, VD& invc_hi,
                                            VD& logc_hi) {
  const VI slot = shl_i<1>(and_i(srl_i<19>(tmp), set_i(15)));
  invc_lo = as_d(gather_qi(&table[0].invc, lo_i(slot)));
  logc_lo = as_d(gather_qi(&table[0].logc, lo_i(slot)));
  invc_hi = as_d(gather_qi(&table[0].invc, hi_i(slot)));
  logc_hi = as_d(gather_qi(&table[0].logc, hi_i(slot)));
}

// float lanes and the 64-bit compare of powf and coshf; lanes_gt_q is the
// bit mask of the lanes of half a block where a > b (signed).
QOR_VM_TARGET inline VF mul_f(VF a, VF b) { return _mm512_mul_ps(a, b); }
QOR_VM_TARGET inline VF div_f(VF a, VF b) { return _mm512_div_ps(a, b); }
QOR_VM_TARGET inline VF add_f(VF a, VF b) { return _mm512_add_ps(a, b); }
QOR_VM_TARGET inline unsigned lanes_gt_q(VQ a, VQ b) { return _mm512_cmpgt_epi64_mask(a, b); }

QOR_VM_TARGET inline VF sub_f(VF a, VF b) { return _mm512_sub_ps(a, b); }
// All ones in the int32 lanes where a > b (signed), else 0; or, and not a.
QOR_VM_TARGET inline VI gt_i(VI a, VI b) {
  return _mm512_maskz_mov_epi32(_mm512_cmpgt_epi32_mask(a, b), _mm512_set1_epi32(-1));
}
QOR_VM_TARGET inline VI or_i(VI a, VI b) { return _mm512_or_si512(a, b); }
QOR_VM_TARGET inline VI andnot_i(VI a, VI b) { return _mm512_andnot_si512(a, b); }  // ~a & b
}  // namespace
}  // namespace qor::vector_math_avx512

#include "model/math/vector_math_kernel.h"
#include "model/math/vector_math_pow_kernel.h"
