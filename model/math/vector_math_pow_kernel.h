// The powf algorithm and coshf from 2^-25 to 22 of
// model/math/vector_math_pow_data.h on blocks of kLanes floats, written once
// for every vector path. A path's file includes it after
// model/math/vector_math_kernel.h (whose lane types and operations it uses,
// whose expf lanes give coshf its exponentials in registers, and whose
// over_array runs the blocks and the partial last one); it adds powf_n and
// coshf_n to the path's namespace. powf's table lookups are the path's
// log_table_entries (its log2 table has logf's layout) and exp2f_entries.
// As there, the fused multiply-adds are fmadd_d where the library has them
// and every other operation rounds on its own; lanes on the library's
// special paths get the scalar call.
#if !defined(QOR_VM_PATH) || !defined(QOR_VM_TARGET)
#error "included only by a vector path's file, after its lane operations"
#endif

#include "model/math/vector_math_pow_data.h"

namespace qor::QOR_VM_PATH {
namespace {

namespace pow_data = vector_math_pow_data;

// log2(x) of half a block, in double: z the argument brought into the
// table's octave, k its power of two, invc and logc its table entry.
QOR_VM_TARGET inline VD powf_log2_half(HF zf, HI k, VD invc, VD logc) {
  const uint64_t* A = pow_data::kPowfLog2Poly;
  const VD r = fmadd_d(widen(zf), invc, set_d(pow_data::kMinusOne));
  const VD y0 = add_d(widen_i(k), logc);
  const VD a = fmadd_d(r, set_d(A[0]), set_d(A[1]));
  const VD p = fmadd_d(r, set_d(A[2]), set_d(A[3]));
  const VD r2 = mul_d(r, r);
  VD q = fmadd_d(r, set_d(A[4]), y0);
  const VD r4 = mul_d(r2, r2);
  q = fmadd_d(r2, p, q);
  return fmadd_d(a, r4, q);
}

// 2^t of half a block, |t| < 126, up to the table lookup: kd = t + shift
// holds k = round(N t) in its low bits (ki, as int64), r = t - k/N.
struct Exp2Reduced {
  VQ ki;
  VD r;
};
QOR_VM_TARGET inline Exp2Reduced powf_exp2_reduce(VD t) {
  const VD shift = set_d(pow_data::kExp2fShiftScaled);
  VD kd = add_d(t, shift);
  const VQ ki = as_q(kd);
  kd = sub_d(kd, shift);
  return {ki, sub_d(t, kd)};
}

// The rest, with entry = kExp2fTab[k % N]: 2^t in double before the
// rounding to float.
QOR_VM_TARGET inline VD powf_exp2_finish(Exp2Reduced a, VQ entry) {
  const VD s = as_d(add_q(entry, shl_q<47>(a.ki)));
  const VD r = a.r;
  const uint64_t* C = pow_data::kExp2fPoly;
  const VD z = fmadd_d(r, set_d(C[0]), set_d(C[1]));
  const VD r2 = mul_d(r, r);
  VD w = fmadd_d(r, set_d(C[2]), set_d(pow_data::kOne));
  w = fmadd_d(z, r2, w);
  return mul_d(w, s);
}

// The lanes of half a block where |t| >= 126 (the result may overflow or
// underflow): bit i for lane i.
QOR_VM_TARGET inline unsigned powf_big_lanes(VD t) {
  return lanes_gt_q(and_q(as_q(t), set_q(0x7fffffffffffffff)), set_q(pow_data::kPowfBigAbs - 1));
}

// z = powf(x, y) for one block; y is not 0, inf or NaN.
QOR_VM_TARGET inline __attribute__((always_inline)) void powf_block(const float* x, float y, float* z) {
  const VF v = load_f(x);
  static_assert(pow_data::kPowfTableBits == 4);
  const LogReduced a = log_reduce(as_i(v), pow_data::kPowfOff, pow_data::kPowfLog2Tab);
  unsigned special = a.special;
  const VD yd = set_d(std::bit_cast<uint64_t>(static_cast<double>(y)));
  const VD t_lo = mul_d(yd, powf_log2_half(lo_f(a.z), lo_i(a.k), a.invc_lo, a.logc_lo));
  const VD t_hi = mul_d(yd, powf_log2_half(hi_f(a.z), hi_i(a.k), a.invc_hi, a.logc_hi));
  special |= powf_big_lanes(t_lo) | powf_big_lanes(t_hi) << (kLanes / 2);
  const Exp2Reduced e_lo = powf_exp2_reduce(t_lo), e_hi = powf_exp2_reduce(t_hi);
  VQ entry_lo, entry_hi;
  exp2f_entries(e_lo.ki, e_hi.ki, entry_lo, entry_hi);
  store_f(z, join_f(narrow(powf_exp2_finish(e_lo, entry_lo)), narrow(powf_exp2_finish(e_hi, entry_hi))));
  if (special == 0) return;
  alignas(64) float xs[kLanes];
  store_f(xs, v);
  for (int i = 0; i < kLanes; ++i)
    if ((special >> i) & 1u) z[i] = ::powf(xs[i], y);
}

// A float of the given bits in every lane.
QOR_VM_TARGET inline VF bits_f(uint32_t bits) { return as_f(set_i(bits)); }

// coshf(a) for 2^-25 <= a <= 0.5 ln2 of one block: 1 + t^2 / (2 (1 + t)),
// t = expm1f(a).
QOR_VM_TARGET inline VF coshf_near(VF a) {
  const VF one = bits_f(pow_data::kOneF);
  const VF hfx = mul_f(a, bits_f(pow_data::kHalf));
  const VF hxs = mul_f(a, hfx);
  VF r = mul_f(bits_f(pow_data::kExpm1fQ5), hxs);
  r = mul_f(add_f(r, bits_f(pow_data::kExpm1fQ4)), hxs);
  r = mul_f(sub_f(r, bits_f(pow_data::kExpm1fQ3Abs)), hxs);
  r = mul_f(add_f(r, bits_f(pow_data::kExpm1fQ2)), hxs);
  r = mul_f(sub_f(r, bits_f(pow_data::kExpm1fQ1Abs)), hxs);
  const VF r1 = add_f(r, one);
  const VF t = sub_f(bits_f(pow_data::kThreeF), mul_f(hfx, r1));
  const VF e = mul_f(div_f(sub_f(r1, t), sub_f(bits_f(pow_data::kSixF), mul_f(t, a))), hxs);
  const VF em1 = sub_f(a, sub_f(mul_f(e, a), hxs));
  const VF w = add_f(em1, one);
  return add_f(one, div_f(mul_f(em1, em1), add_f(w, w)));
}

// coshf(a) for 0.5 ln2 < a < 22 of one block: t / 2 + 1 / (2 t),
// t = expf(a) in registers (every lane where expf is off its main path,
// a >= 88 or NaN, is one of coshf's scalar calls).
QOR_VM_TARGET inline VF coshf_middle(VF a) {
  const VF t = expf_main_lanes(a);
  const VF half = as_f(set_i(pow_data::kHalf));
  return add_f(mul_f(t, half), div_f(half, t));
}

// y = coshf(x) for one block: the near range and the middle range, each
// lane taking its own; a block whose lanes are all in one range (as most
// are: the arguments of a batch are ordered) works only that range.
QOR_VM_TARGET inline __attribute__((always_inline)) void coshf_block(const float* x, float* y) {
  const VF v = load_f(x);
  const VI a = and_i(as_i(v), set_i(0x7fffffff));
  const unsigned special =
      lanes_gt(set_i(pow_data::kCoshfNearLow), a) | lanes_gt(a, set_i(pow_data::kCoshfMiddleHigh));  // NaN above
  const unsigned near_lanes = lanes_gt(set_i(pow_data::kCoshfMiddleLow), a);
  if (near_lanes == 0) {
    store_f(y, coshf_middle(as_f(a)));
  } else if (near_lanes == (1u << kLanes) - 1) {
    store_f(y, coshf_near(as_f(a)));
  } else {
    const VI middle = as_i(coshf_middle(as_f(a)));
    const VI near = as_i(coshf_near(as_f(a)));
    const VI in_near = gt_i(set_i(pow_data::kCoshfMiddleLow), a);
    store_f(y, as_f(or_i(and_i(in_near, near), andnot_i(in_near, middle))));
  }
  if (special == 0) return;
  alignas(64) float xs[kLanes];
  store_f(xs, v);
  for (int i = 0; i < kLanes; ++i)
    if ((special >> i) & 1u) y[i] = ::coshf(xs[i]);
}

// powf_block at one exponent, for over_array.
struct PowfBlock {
  float y;
  QOR_VM_TARGET inline __attribute__((always_inline)) void operator()(const float* x, float* z) const {
    powf_block(x, y, z);
  }
};

}  // namespace

QOR_VM_TARGET void powf_n(const float* x, float y, float* z, std::size_t n) {
  const uint32_t iy = std::bit_cast<uint32_t>(y);
  if (2 * iy - 1 >= 2u * 0x7f800000 - 1) {  // y zero, inf or NaN: the library's special path
    for (std::size_t i = 0; i < n; ++i) z[i] = ::powf(x[i], y);
    return;
  }
  over_array(x, z, n, PowfBlock{y});
}

QOR_VM_TARGET void coshf_n(const float* x, float* y, std::size_t n) { over_array(x, y, n, coshf_block); }

}  // namespace qor::QOR_VM_PATH
