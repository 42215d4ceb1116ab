// Electron-density profile of a grid point, m^-3, from the layer
// parameters in its blocks (ProfileBlocks). Segments (each bound belongs to the
// segment above it):
//   h >= hmF2          XE0 (topside option 3) or XE1     topside
//   hmF1 <= h < hmF2   XE2                               F2 bottomside
//   HZ <= h < hmF1     XE3_1 (F1 formula 1) or XE3 (2)   F1 region
//   HEF <= h < HZ      XE4_1 (formula 1) or XE4 (2)      intermediate region
//   hmE <= h < HEF     XE5                               E peak and valley
//   h < hmE            XE6                               D and lower E region
#pragma once

#include <cstdint>

#include "model/model_state.h"
#include "model/math/vector_math.h"
#include "platform/io/array1.h"

namespace qor {

// What the profile of a point is made of: its layer blocks, read-only, the
// topside's memo of its terms at the peak, and the expf/logf/powf/coshf
// kernels that XE_many and XE_bottom_many work their batches of heights
// with (every path gives the C library's bits, so the densities are the
// same on each).
struct ProfileBlocks {
  const ExpLimit& EXP_LIMIT;
  const PeakParams& PEAK_PARAMS;
  const TopsideParams& TOPSIDE_PARAMS;
  const F1Shape& F1_SHAPE;
  const EValley& E_VALLEY;
  const DRegion& D_REGION;
  Xe1Base& xe1_base;
  const VectorMathKernels& math;
};

// The profile of the point an evaluator works with, by default with the
// kernels of the path in use.
inline ProfileBlocks profile_blocks(const ModelContext& m, const VectorMathKernels& math = vector_math_in_use()) {
  const PointBlocks& p = m.point;
  return {m.fixed.EXP_LIMIT, p.PEAK_PARAMS, p.TOPSIDE_PARAMS, p.F1_SHAPE, p.E_VALLEY, p.D_REGION, m.caches.xe1_base,
          math};
}

// Density at height h (km); reads opt(5) (F1 formula) and opt(10) (topside).
float XE(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, float h);

// XE at n heights: ne[i] is exactly XE(opt, h[i]). The shape-parameter
// topside is worked in batches of heights, its exponentials and logarithms
// a batch at a time through P.math, which is faster than one XE call per
// height.
void XE_many(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, const float* h, float* ne, int n);

// XE at n heights as well: ne[i] is exactly XE(opt, h[i]). Runs of heights
// whose density is XE2's (the F2 bottomside, hmF1 <= h < hmF2, and with F1
// formula 1 the F1 and intermediate regions, XE2 at a stretched height)
// or XE6's (the D region, h < hmE) are worked in batches, their powf, expf
// and coshf a batch at a time through P.math; every other height is one XE
// call.
void XE_bottom_many(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, const float* h, float* ne, int n);

float XE0(const ProfileBlocks& P, float h);    // Chapman topside with scale height HSCALE_F2
float XE1(const ProfileBlocks& P, float h);    // shape-parameter topside (BETA, ETA, DELTA, ZETA)
float XE2(const ProfileBlocks& P, float h);    // NMF2 exp(-x^B1) / cosh(x), x = (hmF2 - h) / B0
float XE3(const ProfileBlocks& P, float h);    // F1 formula 2: XE2 + C1 NMF2 sqrt(|hmF1 - h| / B0)
float XE3_1(const ProfileBlocks& P, float h);  // F1 formula 1: XE2 at a stretched height (D1F1)
float XE4(const ProfileBlocks& P, float h);    // intermediate region, formula 2
float XE4_1(const ProfileBlocks& P, float h);  // intermediate region, formula 1
float XE5(const ProfileBlocks& P, float h);    // E peak and valley polynomial
float XE6(const ProfileBlocks& P, float h);    // D region and lower E region

// F1 peak height on the F2 bottomside by bisection. Without an F1 region
// nmf1 := nmf2 and hmf1 := hmf2.
void CAL_HMF1(bool f1reg, float nmf2, float hmf2, float b0, float b1, float& nmf1, float& hmf1);

// HST, HZ, T of the intermediate region between HEF and the F1 formula of
// f1_formula (1: XE3_1, otherwise XE3). nmf1 is not used.
void CAL_HST_HZ_T(const ProfileBlocks& P, int32_t f1_formula, bool f1reg, float hmf2, float nmf1, float hmf1, float nme,
                  float hef, float& hst, float& hz, float& t);

}  // namespace qor
