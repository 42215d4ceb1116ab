// The expf and logf algorithms of model/math/vector_math_data.h on blocks of
// kLanes floats, written once for every vector path. A path's file
// (model/vector_math_<path>.cpp) defines QOR_VM_PATH (its namespace below
// qor) and QOR_VM_TARGET (its target attribute), and in that namespace the
// lane types and operations used here, one instruction each; then it
// includes this file, which adds expf_n and logf_n to the namespace.
//   VF, VI: kLanes floats, kLanes int32 (a block)
//   HF, HI: kLanes / 2 floats, int32 (half a block)
//   VD, VQ: kLanes / 2 doubles, int64 (half a block, widened)
// The table lookups are the path's exp2f_entries and log_table_entries
// (logf's table of 16 {invc, logc}), which read the entries of a whole
// block (as each path does them best).
// The fused multiply-adds are fmadd_d and fmsub_d, where the library has
// them; every other operation rounds on its own (the build has
// -ffp-contract=off).
#if !defined(QOR_VM_PATH) || !defined(QOR_VM_TARGET)
#error "included only by a vector path's file, after its lane operations"
#endif

// Every step of a block is inlined into the loops of expf_n and logf_n.
#define QOR_VM_INLINE QOR_VM_TARGET inline __attribute__((always_inline))

namespace qor::QOR_VM_PATH {
namespace {

namespace data = vector_math_data;

// The lanes of the bit mask `lanes` (not 0) take the library's special
// path: their results are the scalar calls' (xs the block as loaded, y its
// results). Rare, and kept out of the blocks' loop.
__attribute__((noinline, cold)) inline void scalar_lanes(unsigned lanes, const float* xs, float* y,
                                                          float (*scalar)(float)) {
  for (int i = 0; i < kLanes; ++i)
    if ((lanes >> i) & 1u) y[i] = scalar(xs[i]);
}
QOR_VM_INLINE void fix_special_lanes(unsigned lanes, VF x, float* y, float (*scalar)(float)) {
  if (lanes == 0) [[likely]]
    return;
  alignas(64) float xs[kLanes];
  store_f(xs, x);
  scalar_lanes(lanes, xs, y, scalar);
}

// expf of half a block up to the table lookup, in double: kd holds N/ln2 x
// rounded to an integer k in its low bits (ki, as int64), r = x N/ln2 - k.
struct ExpfReduced {
  VQ ki;
  VD r;
};
QOR_VM_INLINE ExpfReduced expf_reduce(HF xf) {
  const VD x = widen(xf);
  const VD invln2n = set_d(data::kExpfInvLn2N);
  const VD shift = set_d(data::kExpfShift);
  VD kd = fmadd_d(invln2n, x, shift);
  const VQ ki = as_q(kd);
  kd = sub_d(kd, shift);
  return {ki, fmsub_d(invln2n, x, kd)};
}

// The rest, with t = kExp2fTab[k % N]: exp(x) in double, rounded to float.
QOR_VM_INLINE HF expf_finish(ExpfReduced a, VQ t) {
  const VD s = as_d(add_q(t, shl_q<52 - data::kExpfTableBits>(a.ki)));
  const VD r = a.r;
  const VD z = fmadd_d(set_d(data::kExpfPoly[0]), r, set_d(data::kExpfPoly[1]));
  const VD r2 = mul_d(r, r);
  VD y = fmadd_d(set_d(data::kExpfPoly[2]), r, set_d(data::kOne));
  y = fmadd_d(z, r2, y);
  return narrow(mul_d(y, s));
}

// expf of the lanes of a block in registers; lanes off the main path
// (|x| >= 88, NaN) get no scalar call, their values are not expf's.
QOR_VM_INLINE VF expf_main_lanes(VF v) {
  const ExpfReduced lo = expf_reduce(lo_f(v)), hi = expf_reduce(hi_f(v));
  VQ t_lo, t_hi;
  exp2f_entries(lo.ki, hi.ki, t_lo, t_hi);
  return join_f(expf_finish(lo, t_lo), expf_finish(hi, t_hi));
}

QOR_VM_INLINE void expf_block(const float* x, float* y) {
  const VF v = load_f(x);
  const unsigned special =
      lanes_gt(and_i(as_i(v), set_i(0x7fffffff)), set_i(data::kExpfSpecialAbs - 1));  // |x| >= 88, NaN
  // The halves loaded and stored on their own: no moves between halves.
  const ExpfReduced lo = expf_reduce(load_half_f(x)), hi = expf_reduce(load_half_f(x + kLanes / 2));
  VQ t_lo, t_hi;
  exp2f_entries(lo.ki, hi.ki, t_lo, t_hi);
  store_half_f(y, expf_finish(lo, t_lo));
  store_half_f(y + kLanes / 2, expf_finish(hi, t_hi));
  fix_special_lanes(special, v, y, ::expf);
}

// The reduction that logf and powf's log2 share: x = 2^k z with z in the
// table's octave (tmp = ix - off, k = tmp >> 23, z = ix - (tmp & 0xff800000)),
// the table entry {invc, logc} of each lane, and the lanes the library
// sends to its special path (zero, subnormal and negative below, inf and
// NaN above).
struct LogReduced {
  unsigned special;
  VI k;
  VF z;
  VD invc_lo, logc_lo, invc_hi, logc_hi;
};
template <class Entry>
QOR_VM_INLINE LogReduced log_reduce(VI ix, uint32_t off, const Entry (&table)[16]) {
  LogReduced a;
  a.special = lanes_gt(set_i(0x00800000), ix) | lanes_gt(ix, set_i(0x7f7fffff));
  const VI tmp = sub_i(ix, set_i(off));
  a.k = sra_i<23>(tmp);
  a.z = as_f(sub_i(ix, and_i(tmp, set_i(0xff800000))));
  log_table_entries(table, tmp, a.invc_lo, a.logc_lo, a.invc_hi, a.logc_hi);
  return a;
}

// log(x) of half a block, in double, rounded to float: z the argument
// brought into the table's octave, k its power of two, invc and logc its
// table entry.
QOR_VM_INLINE HF logf_half(HF zf, HI k, VD invc, VD logc) {
  const VD r = fmadd_d(widen(zf), invc, set_d(data::kMinusOne));
  const VD y0 = fmadd_d(widen_i(k), set_d(data::kLogfLn2), logc);
  VD y = fmadd_d(set_d(data::kLogfPoly[1]), r, set_d(data::kLogfPoly[2]));
  const VD r2 = mul_d(r, r);
  y = fmadd_d(set_d(data::kLogfPoly[0]), r2, y);
  return narrow(fmadd_d(y, r2, add_d(y0, r)));
}

QOR_VM_INLINE void logf_block(const float* x, float* y) {
  const VF v = load_f(x);
  static_assert(data::kLogfTableBits == 4);
  const LogReduced a = log_reduce(as_i(v), data::kLogfOff, data::kLogfTab);
  store_half_f(y, logf_half(lo_f(a.z), lo_i(a.k), a.invc_lo, a.logc_lo));
  store_half_f(y + kLanes / 2, logf_half(hi_f(a.z), hi_i(a.k), a.invc_hi, a.logc_hi));
  fix_special_lanes(a.special, v, y, ::logf);
}

// Whole blocks in place; the last partial block loaded with 1.0f in its
// lanes past n (an argument of the main path of every function here),
// worked on a copy and stored back only in its lanes below n. Each block
// reads its input before it writes its output, so y may be x itself.
// block(x, y) works the block at x into y.
template <class Block>
QOR_VM_INLINE void over_array(const float* x, float* y, std::size_t n, Block block) {
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes) block(x + i, y + i);
  if (i == n) return;
  const LaneMask lanes = first_lanes(n - i);
  alignas(64) float part[kLanes];
  store_f(part, load_first(x + i, lanes));
  block(part, part);
  // Read back as the blocks store their results, a half at a time: a
  // whole-block load of two half stores would wait for them to retire.
  store_first(y + i, lanes, join_f(load_half_f(part), load_half_f(part + kLanes / 2)));
}

}  // namespace

QOR_VM_TARGET void expf_n(const float* x, float* y, std::size_t n) { over_array(x, y, n, expf_block); }
QOR_VM_TARGET void logf_n(const float* x, float* y, std::size_t n) { over_array(x, y, n, logf_block); }

}  // namespace qor::QOR_VM_PATH

#undef QOR_VM_INLINE
