// The numbers of the C library's expf and logf, as bit patterns, for the
// vector paths of model/math/vector_math.h.
//
// Source: libm.so.6 of glibc 2.36 (Debian 12, package libc6
// 2.36-9+deb12u14, x86-64), functions __expf_fma and __logf_fma, which the
// library's expf and logf run on a CPU with FMA and AVX2. Read with gdb on
// the library and its detached symbols (package libc6-dbg):
//   gdb -batch -ex 'x/41gx &__exp2f_data' -ex 'x/36gx &__logf_data'
//       -ex 'disassemble __expf_fma' -ex 'disassemble __logf_fma'
//       /lib/x86_64-linux-gnu/libm.so.6     (one command line)
// and the literals that the disassembly loads from outside the two tables
// (the 1.0 and -1.0 of the polynomials, the expf limits, 0x1p23f) with x/gx
// and x/wx at their addresses. The layout of the tables is the library's:
// __exp2f_data = {tab[32], shift_scaled, poly[3], invln2_scaled,
// poly_scaled[3], shift}, of which __expf_fma reads tab, invln2_scaled,
// poly_scaled and shift; __logf_data = {tab[16] of {invc, logc}, ln2,
// poly[3]}.
//
// expf (x as double, N = 32):
//   kd = fma(invln2_scaled, x, shift)   (N/ln2 x rounded to an integer k,
//                                         held in the low bits of kd)
//   ki = bits(kd); kd -= shift
//   r  = fma(invln2_scaled, x, -kd)      (x N/ln2 - k, |r| <= 1/2)
//   s  = double(tab[k % N] + (ki << 47)) (2^(k/N): the table holds
//                                         bits(2^(j/N)) - (j << 47))
//   z = fma(c0, r, c1); r2 = r r; y = fma(c2, r, 1); y = fma(z, r2, y)
//   result = float(y s)
// taken for |x| < 88 (bits of |x| below kExpfSpecialAbs). From there on
// the special path: -inf -> 0; inf, NaN -> x + x; x > kExpfOverflow -> inf
// and x < kExpfUnderflow -> 0 (errno ERANGE); x < kExpfMayUnderflow ->
// 0x1.4p-75f squared, the smallest subnormal (errno ERANGE); the other
// finite x back to the main path.
//
// logf (x of bits ix, a positive normal float not 1.0):
//   tmp = ix - 0x3f330000; i = (tmp >> 19) % 16; k = tmp >> 23 (signed)
//   z = double(float of bits ix - (tmp & 0xff800000))  (in [0.699, 1.398))
//   r  = fma(z, invc[i], -1)
//   y0 = fma(double(k), ln2, logc[i])
//   y = fma(a1, r, a2); r2 = r r; y = fma(a0, r2, y)
//   result = float(fma(y, r2, y0 + r))
// 1.0 gives +0 on its own branch, which the main path gives too. Zero,
// subnormal, negative, infinite and NaN arguments take the special path
// (subnormals are scaled by 2^23 there and rejoin the main path).
#pragma once

#include <cstdint>

namespace qor::vector_math_data {

// __exp2f_data.tab: bits(2^(j/32)) - (j << 47).
inline constexpr uint64_t kExp2fTab[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
inline constexpr uint64_t kExpfInvLn2N = 0x40471547652b82fe;  // 32/ln2 = 46.166...
inline constexpr uint64_t kExpfShift = 0x4338000000000000;    // 0x1.8p52
inline constexpr uint64_t kExpfPoly[3] = {0x3ebc6af84b912394, 0x3f2ebfce50fac4f3,
                                          0x3f962e42ff0c52d6};  // c0, c1, c2
inline constexpr uint32_t kExpfTableBits = 5;                   // N = 32
inline constexpr uint32_t kExpfSpecialAbs = 0x42b00000;         // 88.0f: |x| from here on
inline constexpr uint32_t kExpfOverflow = 0x42b17217;           // 88.72283f: above, inf
inline constexpr uint32_t kExpfUnderflow = 0xc2cff1b4;          // -103.97208f: below, 0
inline constexpr uint32_t kExpfMayUnderflow = 0xc2ce8ecf;       // -103.27892f

// __logf_data.
struct LogfEntry {
  uint64_t invc, logc;
};
inline constexpr LogfEntry kLogfTab[16] = {
    {0x3ff661ec79f8f3be, 0xbfd57bf7808caade}, {0x3ff571ed4aaf883d, 0xbfd2bef0a7c06ddb},
    {0x3ff49539f0f010b0, 0xbfd01eae7f513a67}, {0x3ff3c995b0b80385, 0xbfcb31d8a68224e9},
    {0x3ff30d190c8864a5, 0xbfc6574f0ac07758}, {0x3ff25e227b0b8ea0, 0xbfc1aa2bc79c8100},
    {0x3ff1bb4a4a1a343f, 0xbfba4e76ce8c0e5e}, {0x3ff12358f08ae5ba, 0xbfb1973c5a611ccc},
    {0x3ff0953f419900a7, 0xbfa252f438e10c1e}, {0x3ff0000000000000, 0x0000000000000000},
    {0x3fee608cfd9a47ac, 0x3faaa5aa5df25984}, {0x3feca4b31f026aa0, 0x3fbc5e53aa362eb4},
    {0x3feb2036576afce6, 0x3fc526e57720db08}, {0x3fe9c2d163a1aa2d, 0x3fcbc2860d224770},
    {0x3fe886e6037841ed, 0x3fd1058bc8a07ee1}, {0x3fe767dcf5534862, 0x3fd4043057b6ee09},
};
inline constexpr uint64_t kLogfLn2 = 0x3fe62e42fefa39ef;
inline constexpr uint64_t kLogfPoly[3] = {0xbfd00ea348b88334, 0x3fd5575b0be00b6a,
                                          0xbfdffffef20a4123};  // a0, a1, a2
inline constexpr uint32_t kLogfOff = 0x3f330000;                // 0.69921875f: start of tab[0]
inline constexpr uint32_t kLogfTableBits = 4;                   // 16 entries

inline constexpr uint64_t kOne = 0x3ff0000000000000;
inline constexpr uint64_t kMinusOne = 0xbff0000000000000;

}  // namespace qor::vector_math_data
