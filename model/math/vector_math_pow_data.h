// The numbers of the C library's powf and of its coshf below 22,
// as bit patterns, for the vector paths of model/math/vector_math.h.
//
// Source: libm.so.6 of glibc 2.36 (Debian 12, package libc6
// 2.36-9+deb12u14, x86-64), functions __powf_fma, which the library's
// powf runs on a CPU with FMA and AVX2, __ieee754_coshf and the __expm1f
// it calls. Read with gdb
// on the library and its detached symbols (package libc6-dbg):
//   gdb -batch -ex 'x/37gx &__powf_log2_data' -ex 'x/5gx 0xade40'
//       -ex 'disassemble __powf_fma' -ex 'disassemble __ieee754_coshf'
//       -ex 'disassemble __expm1f' /lib/x86_64-linux-gnu/libm.so.6
//       (one command line)
// (0xade40 is &__exp2f_data + 256: shift_scaled and poly[3], which
// __powf_fma reads besides the table tab[32] of vector_math_data.h) and
// the literals that the disassembly loads from outside the tables (the
// -1.0 and 1.0 of the polynomials, coshf's 0.5f, expm1f's coefficients)
// with x/gx and x/wx at their addresses. __powf_log2_data = {tab[16] of {invc, logc}, poly[5]},
// logc = log2(c).
//
// powf (x of bits ix a positive normal float, y not 0, inf or NaN):
//   log2(x), the index i, power k and z of logf (vector_math_data.h):
//     r  = fma(z, invc[i], -1)
//     y0 = double(k) + logc[i]
//     a = fma(r, A0, A1); p = fma(r, A2, A3); r2 = r r
//     q = fma(r, A4, y0); r4 = r2 r2; q = fma(r2, p, q)
//     log2x = fma(a, r4, q)
//   t = double(y) log2x; for |t| < 126 (the bits of |t| below those of
//   126.0) 2^t:
//     kd = t + shift_scaled; ki = bits(kd); kd -= shift_scaled; r = t - kd
//     s = double(tab[ki % 32] + (ki << 47))
//     z = fma(r, C0, C1); r2 = r r; w = fma(r, C2, 1); w = fma(z, r2, w)
//     result = float(w s)
// Every other x, y or t takes the special path (negative and subnormal x,
// zeros, infinities, NaNs, results that overflow or may underflow).
//
// coshf (a = |x|), in float:
//   a in [0x3eb17218, 0x41afffff] (0.5 ln2 < a < 22): t = expf(a),
//     result = 0.5f t + 0.5f / t
//   a in [0x33000000, 0x3eb17217] (2^-25 <= a <= 0.5 ln2): t = expm1f(a),
//     w = 1 + t, result = 1 + (t t) / (w + w), where expm1f (__expm1f, its
//     branch without argument reduction) is
//       hfx = 0.5f a; hxs = a hfx
//       r1 = 1 + hxs (Q1 + hxs (Q2 + hxs (Q3 + hxs (Q4 + hxs Q5))))
//       t = 3 - r1 hfx; e = hxs ((r1 - t) / (6 - a t))
//       expm1f = a - (a e - hxs)
//     (the disassembly: r = Q5 hxs, then + Q4, - |Q3|, + Q2, - |Q1|, each
//     after a product with hxs, then + 1);
//   below, 1 (and expm1f(a) = a); above, 0.5f expf(a) and the overflow
//   range.
#pragma once

#include <cstdint>

namespace qor::vector_math_pow_data {

// __powf_log2_data.
struct Log2Entry {
  uint64_t invc, logc;
};
inline constexpr Log2Entry kPowfLog2Tab[16] = {
    {0x3ff661ec79f8f3be, 0xbfdefec65b963019}, {0x3ff571ed4aaf883d, 0xbfdb0b6832d4fca4},
    {0x3ff49539f0f010b0, 0xbfd7418b0a1fb77b}, {0x3ff3c995b0b80385, 0xbfd39de91a6dcf7b},
    {0x3ff30d190c8864a5, 0xbfd01d9bf3f2b631}, {0x3ff25e227b0b8ea0, 0xbfc97c1d1b3b7af0},
    {0x3ff1bb4a4a1a343f, 0xbfc2f9e393af3c9f}, {0x3ff12358f08ae5ba, 0xbfb960cbbf788d5c},
    {0x3ff0953f419900a7, 0xbfaa6f9db6475fce}, {0x3ff0000000000000, 0x0000000000000000},
    {0x3fee608cfd9a47ac, 0x3fb338ca9f24f53d}, {0x3feca4b31f026aa0, 0x3fc476a9543891ba},
    {0x3feb2036576afce6, 0x3fce840b4ac4e4d2}, {0x3fe9c2d163a1aa2d, 0x3fd40645f0c6651c},
    {0x3fe886e6037841ed, 0x3fd88e9c2c1b9ff8}, {0x3fe767dcf5534862, 0x3fdce0a44eb17bcc},
};
inline constexpr uint64_t kPowfLog2Poly[5] = {0x3fd27616c9496e0b, 0xbfd71969a075c67a, 0x3fdec70a6ca7badd,
                                              0xbfe7154748bef6c8, 0x3ff71547652ab82b};  // A0 .. A4
inline constexpr uint32_t kPowfOff = 0x3f330000;  // 0.69921875f: start of tab[0]
inline constexpr uint32_t kPowfTableBits = 4;     // 16 entries

// __exp2f_data.shift_scaled and poly (the table is vector_math_data's
// kExp2fTab).
inline constexpr uint64_t kExp2fShiftScaled = 0x42e8000000000000;  // 0x1.8p47 = 0x1.8p52 / 32
inline constexpr uint64_t kExp2fPoly[3] = {0x3fac6af84b912394, 0x3fcebfce50fac4f3,
                                           0x3fe62e42ff0c52d6};  // C0, C1, C2
inline constexpr uint64_t kPowfBigAbs = 0x405f800000000000;     // 126.0: |t| from here on special

inline constexpr uint64_t kOne = 0x3ff0000000000000;
inline constexpr uint64_t kMinusOne = 0xbff0000000000000;

// coshf's ranges of |x| (bits, both included), its 0.5f and expm1f's
// constants (Q1 and Q3 as their magnitudes, which the code subtracts).
inline constexpr uint32_t kCoshfNearLow = 0x33000000;     // 2^-25
inline constexpr uint32_t kCoshfMiddleLow = 0x3eb17218;   // just above 0.5 ln2
inline constexpr uint32_t kCoshfMiddleHigh = 0x41afffff;  // just below 22
inline constexpr uint32_t kHalf = 0x3f000000;
inline constexpr uint32_t kOneF = 0x3f800000;
inline constexpr uint32_t kThreeF = 0x40400000;
inline constexpr uint32_t kSixF = 0x40c00000;
inline constexpr uint32_t kExpm1fQ1Abs = 0x3d088889;  // 3.3333335072e-02
inline constexpr uint32_t kExpm1fQ2 = 0x3ad00d01;     // 1.5873016091e-03
inline constexpr uint32_t kExpm1fQ3Abs = 0x38a670cd;  // 7.9365076090e-05
inline constexpr uint32_t kExpm1fQ4 = 0x36867e54;     // 4.0082177293e-06
inline constexpr uint32_t kExpm1fQ5 = 0xb457edbb;     // -2.0109921195e-07

}  // namespace qor::vector_math_pow_data
