// The AVX2+FMA path of model/math/vector_math.h: blocks of 8 floats, each
// computed as two halves of 4 doubles. Only these functions are built for
// AVX2 and FMA (target attribute); model/math/vector_math.cpp calls them only on
// a CPU that has both.
#include <immintrin.h>
#include <math.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "model/math/vector_math_data.h"
#include "model/math/vector_math_pow_data.h"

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
[[maybe_unused]] QOR_VM_TARGET inline VF join_f(HF lo, HF hi) {
  return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1);
}
QOR_VM_TARGET inline HF load_half_f(const float* p) { return _mm_loadu_ps(p); }
QOR_VM_TARGET inline void store_half_f(float* p, HF v) { _mm_storeu_ps(p, v); }

// The first m lanes of a block, 0 < m < kLanes: a mask of them, a load
// of the m floats at p with 1.0f in the other lanes, and a store of the m
// lanes to p. Nothing past p[m - 1] is read or written.
using LaneMask = __m256i;
QOR_VM_TARGET inline LaneMask first_lanes(std::size_t m) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(m)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
QOR_VM_TARGET inline VF load_first(const float* p, LaneMask m) {
  return _mm256_blendv_ps(_mm256_set1_ps(1.0f), _mm256_maskload_ps(p, m), _mm256_castsi256_ps(m));
}
QOR_VM_TARGET inline void store_first(float* p, LaneMask m, VF v) { _mm256_maskstore_ps(p, m, v); }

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

// double and int64 lanes.
QOR_VM_TARGET inline VD set_d(uint64_t bits) { return _mm256_set1_pd(std::bit_cast<double>(bits)); }
[[maybe_unused]] QOR_VM_TARGET inline VQ set_q(uint64_t a) { return _mm256_set1_epi64x(static_cast<long long>(a)); }
QOR_VM_TARGET inline VQ as_q(VD v) { return _mm256_castpd_si256(v); }
QOR_VM_TARGET inline VD as_d(VQ v) { return _mm256_castsi256_pd(v); }
QOR_VM_TARGET inline VD fmadd_d(VD a, VD b, VD c) { return _mm256_fmadd_pd(a, b, c); }  // a b + c
QOR_VM_TARGET inline VD fmsub_d(VD a, VD b, VD c) { return _mm256_fmsub_pd(a, b, c); }  // a b - c
QOR_VM_TARGET inline VD mul_d(VD a, VD b) { return _mm256_mul_pd(a, b); }
QOR_VM_TARGET inline VD add_d(VD a, VD b) { return _mm256_add_pd(a, b); }
QOR_VM_TARGET inline VD sub_d(VD a, VD b) { return _mm256_sub_pd(a, b); }
[[maybe_unused]] QOR_VM_TARGET inline VQ and_q(VQ a, VQ b) { return _mm256_and_si256(a, b); }
QOR_VM_TARGET inline VQ add_q(VQ a, VQ b) { return _mm256_add_epi64(a, b); }
template <int n>
QOR_VM_TARGET inline VQ shl_q(VQ a) { return _mm256_slli_epi64(a, n); }
// (The kernels reduce their table indices and read their tables in the
// integer unit, below.)

// The table lookups of a whole block by scalar loads (the gathers are
// microcoded and several times slower on AMD cores, and permutes from
// registers would take the vector ports that the arithmetic needs): the
// lanes that hold the indices go through memory to the integer unit,
// which reduces them to table indices and forms the entries' addresses;
// the entries are loaded into the vector registers directly.
QOR_VM_TARGET inline VD join_pairs_d(__m128d lo, __m128d hi) {
  return _mm256_insertf128_pd(_mm256_castpd128_pd256(lo), hi, 1);
}
// The compiler reads the lanes back from memory after this, rather than
// extract them from the vector registers one by one.
template <typename T, std::size_t n>
inline void in_memory(T (&lanes)[n]) {
  asm("" : "+m"(lanes));
}

// The 64-bit entries at p[0] .. p[3].
QOR_VM_TARGET inline VQ load4_q(const double* const (&p)[4]) {
  return _mm256_castpd_si256(
      join_pairs_d(_mm_loadh_pd(_mm_load_sd(p[0]), p[1]), _mm_loadh_pd(_mm_load_sd(p[2]), p[3])));
}

// kExp2fTab eight times over: entry j is kExp2fTab[j % 32], so that a
// lane's entry is at the low byte of its ki, read as a byte (no mask).
static_assert(vector_math_data::kExpfTableBits <= 8);
alignas(64) constexpr std::array<uint64_t, 256> kExp2fTabByByte = [] {
  std::array<uint64_t, 256> t{};
  for (std::size_t j = 0; j < t.size(); ++j)
    t[j] = vector_math_data::kExp2fTab[j % std::size(vector_math_data::kExp2fTab)];
  return t;
}();

// kExp2fTab[ki % 32] for the two halves of a block.
QOR_VM_TARGET inline void exp2f_entries(VQ ki_lo, VQ ki_hi, VQ& t_lo, VQ& t_hi) {
  alignas(32) unsigned char k[64];  // the 8 ki, little-endian
  _mm256_store_si256(reinterpret_cast<__m256i*>(k), ki_lo);
  _mm256_store_si256(reinterpret_cast<__m256i*>(k + 32), ki_hi);
  in_memory(k);
  const auto e = [](unsigned char low_byte) {
    return reinterpret_cast<const double*>(kExp2fTabByByte.data()) + low_byte;
  };
  t_lo = load4_q({e(k[0]), e(k[8]), e(k[16]), e(k[24])});
  t_hi = load4_q({e(k[32]), e(k[40]), e(k[48]), e(k[56])});
}

// invc and logc of table[i % 16], i = tmp >> 19, for the two halves of
// a block (logf's table, and powf's log2 table of the same layout): each
// entry {invc, logc} is one 16-byte load, and two lanes' entries are
// interleaved into their invc and their logc.
template <class Entry>
QOR_VM_TARGET inline void log_table_entries(const Entry (&table)[16], VI tmp, VD& invc_lo, VD& logc_lo, VD& invc_hi,
                                            VD& logc_hi) {
  alignas(32) uint32_t m[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(m), tmp);
  in_memory(m);
  const auto e = [&table](uint32_t tmp1) { return reinterpret_cast<const double*>(table) + 2 * ((tmp1 >> 19) & 15); };
  // invc0 logc0 | invc2 logc2 and invc1 logc1 | invc3 logc3, then their invc and logc.
  const VD e02_lo = join_pairs_d(_mm_loadu_pd(e(m[0])), _mm_loadu_pd(e(m[2])));
  const VD e13_lo = join_pairs_d(_mm_loadu_pd(e(m[1])), _mm_loadu_pd(e(m[3])));
  const VD e02_hi = join_pairs_d(_mm_loadu_pd(e(m[4])), _mm_loadu_pd(e(m[6])));
  const VD e13_hi = join_pairs_d(_mm_loadu_pd(e(m[5])), _mm_loadu_pd(e(m[7])));
  invc_lo = _mm256_unpacklo_pd(e02_lo, e13_lo);
  logc_lo = _mm256_unpackhi_pd(e02_lo, e13_lo);
  invc_hi = _mm256_unpacklo_pd(e02_hi, e13_hi);
  logc_hi = _mm256_unpackhi_pd(e02_hi, e13_hi);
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
