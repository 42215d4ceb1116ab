#include "model/profile/profile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "model/profile/transition.h"

namespace qor {

namespace {

// -1 for negative t, +1 otherwise.
float sign_of(float t) { return t < 0.0f ? -1.0f : 1.0f; }

// The F1 stretch of formula 1: h' = hmF1 (1 - ((hmF1 - h) / hmF1)^(1 + D1F1)).
float f1_stretch(const PeakParams& p, float h) {
  return p.hmF1 * (1.0f - std::pow((p.hmF1 - h) / p.hmF1, 1.0f + p.D1F1));
}

// The height of formula 1 of the intermediate region (HST not 0) that is
// stretched for XE2: xs maps HEF onto HST and HZ onto itself.
float intermediate_height(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const F1Shape& f = P.F1_SHAPE;
  return p.HEF == f.HST ? h : f.HZ + 0.5f * f.T - sign_of(f.T) * std::sqrt(f.T * (0.25f * f.T + f.HZ - h));
}

}  // namespace

float XE(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  if (h >= p.hmF2) return opt(10) == 3 ? XE0(P, h) : XE1(P, h);
  if (h >= p.hmF1) return XE2(P, h);
  // F1 formula 1 and any other value (formula 2), as CAL_HST_HZ_T chooses.
  if (h >= P.F1_SHAPE.HZ) return opt(5) == 1 ? XE3_1(P, h) : XE3(P, h);
  if (h >= p.HEF) return opt(5) == 1 ? XE4_1(P, h) : XE4(P, h);
  if (h >= p.hmE) return XE5(P, h);
  return XE6(P, h);
}

float XE0(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  // At the peak z = 0 whatever the scale height: GET_SHFPEAK evaluates the
  // peak before HSCALE_F2 exists (0 at the first point, 0/0).
  if (h == p.hmF2) return p.NMF2;
  const float z = (h - p.hmF2) / p.HSCALE_F2;
  return p.NMF2 * std::exp(0.5f * (1.0f - z - std::exp(-z)));
}

namespace {

const Xe1Base& xe1_base(const ProfileBlocks& P) {
  Xe1Base& b = P.xe1_base;
  const float hmF2 = P.PEAK_PARAMS.hmF2, beta = P.TOPSIDE_PARAMS.BETA, delta = P.TOPSIDE_PARAMS.DELTA;
  const float lim = P.EXP_LIMIT.EXP_ARG_MAX;
  if (!b.valid || b.hmF2 != hmF2 || b.BETA != beta || b.DELTA != delta || b.lim != lim) {
    b.hmF2 = hmF2;
    b.BETA = beta;
    b.DELTA = delta;
    b.lim = lim;
    b.s = (1000.0f - hmF2) / 700.0f;
    b.x0 = 300.0f - delta;
    b.at_peak_beta = EPTR(P.EXP_LIMIT, b.x0, beta, 394.5f);
    b.at_peak_100 = EPTR(P.EXP_LIMIT, b.x0, 100.0f, 300.0f);
    // A NaN key never compares equal: recompute every time rather than
    // keep terms of another point.
    b.valid = hmF2 == hmF2 && beta == beta && delta == delta;
  }
  return b;
}

// The shape-parameter topside at n <= N heights, worked stage by stage:
// the arguments of each exponential and logarithm for all heights, those
// functions on the whole batch through the kernels `math`, then the rest of
// each value. Every height gets exactly the operations of the
// single-height formula:
//   s = (1000 - hmF2) / 700, x0 = 300 - DELTA, xm = (h - hmF2) / s, x = x0 + xm
//   y = s (BETA ETA (EPTR(x, BETA, 394.5) - EPTR(x0, BETA, 394.5))
//          + ZETA (100 (EPTR(x, 100, 300) - EPTR(x0, 100, 300)) - xm))
//   Ne = NMF2 exp(-y), |y| limited to EXP_ARG_MAX.
// The arithmetic stages run over all N slots (the slots past n repeat the
// last height), so that the compiler works them several lanes at a time;
// the kernels get only the n heights.
template <int N>
inline __attribute__((always_inline)) void xe1_stages(const ProfileBlocks& P, const VectorMathKernels& math,
                                                      const float* h, float* ne, int n) {
  // The block terms in locals: the arrays below are passed to the kernels,
  // so the compiler cannot tell that the loops' stores leave the blocks
  // alone, and would reload the terms at every height, one lane at a time.
  const float hmF2 = P.PEAK_PARAMS.hmF2, nmF2 = P.PEAK_PARAMS.NMF2;
  const float beta = P.TOPSIDE_PARAMS.BETA, eta = P.TOPSIDE_PARAMS.ETA, zeta = P.TOPSIDE_PARAMS.ZETA;
  const Xe1Base& b = xe1_base(P);
  const float s = b.s, x0 = b.x0, at_peak_beta = b.at_peak_beta, at_peak_100 = b.at_peak_100;
  const float lim = P.EXP_LIMIT.EXP_ARG_MAX;
  // d: the arguments d1 of the slots, then their d2; e the EPTR terms in
  // the same order. A part batch is read from hs, a copy that repeats its
  // last height.
  float hs[N], xm[N], d[2 * N], e[2 * N];
  const float* heights = h;
  if (n < N) {
    std::fill(std::copy(h, h + n, hs), hs + N, h[n - 1]);
    heights = hs;
  }
  for (int i = 0; i < N; ++i) {
    xm[i] = (heights[i] - hmF2) / s;
    const float x = x0 + xm[i];
    d[i] = (x - 394.5f) / beta;        // EPTR(x, BETA, 394.5)
    d[N + i] = (x - 300.0f) / 100.0f;  // EPTR(x, 100, 300)
  }
  // EPTR: ln(1 + exp(d)) for |d| < EXP_ARG_MAX, else d or 0. Outside, the
  // kernels get 0 in place of d (then 1 + exp(0) = 2), results not used.
  for (int i = 0; i < 2 * N; ++i) e[i] = std::fabs(d[i]) < lim ? d[i] : 0.0f;
  // A whole batch in one call a function (the d2 follow the d1 without a
  // gap), a part batch in one call for each half.
  const auto count = static_cast<std::size_t>(n);
  const auto kernel = [&](ArrayFunction f) {
    if (n == N) {
      f(e, e, 2 * count);
    } else {
      f(e, e, count);
      f(e + N, e + N, count);
    }
  };
  kernel(math.expf_n);
  for (float& x : e) x = 1.0f + x;
  kernel(math.logf_n);
  for (int i = 0; i < 2 * N; ++i) e[i] = std::fabs(d[i]) < lim ? e[i] : (d[i] > 0.0f ? d[i] : 0.0f);
  for (int i = 0; i < N; ++i) {
    float y = beta * eta * (e[i] - at_peak_beta) + zeta * (100.0f * (e[N + i] - at_peak_100) - xm[i]);
    y *= s;
    if (std::fabs(y) > lim) y = y < 0.0f ? -lim : lim;
    d[i] = -y;
  }
  math.expf_n(d, d, count);
  if (n == N) {
    for (int i = 0; i < N; ++i) ne[i] = nmF2 * d[i];
  } else {
    for (int i = 0; i < N; ++i) d[i] = nmF2 * d[i];
    std::copy(d, d + n, ne);
  }
}

constexpr int kXe1Batch = 256;

// The stages compiled for this CPU's baseline, and for AVX2 (8 lanes a
// vector operation in place of 4: the same IEEE operations on each lane,
// no contraction), which a vector path's CPU runs.
void xe1_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  xe1_stages<kXe1Batch>(P, math, h, ne, n);
}
__attribute__((target("avx2"))) void xe1_batch_avx2(const ProfileBlocks& P, const VectorMathKernels& math,
                                                    const float* h, float* ne, int n) {
  xe1_stages<kXe1Batch>(P, math, h, ne, n);
}

}  // namespace

// One height: the library's scalar calls (a vector path would work a whole
// block of lanes for it).
float XE1(const ProfileBlocks& P, float h) {
  float ne;
  xe1_stages<1>(P, *vector_math_kernels(VectorPath::scalar), &h, &ne, 1);
  return ne;
}

namespace {

// Whether the n heights are all at or above hmF2 (none below it, none NaN).
// A whole batch is tested without an early exit, so that its comparisons
// run several lanes at a time.
bool all_in_topside(const float* h, int n, float hmF2) {
  int outside = 0;
  if (n == kXe1Batch) {
    for (int i = 0; i < kXe1Batch; ++i) outside += !(h[i] >= hmF2);
  } else {
    for (int i = 0; i < n; ++i) outside += !(h[i] >= hmF2);
  }
  return outside == 0;
}

}  // namespace

void XE_many(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, const float* h, float* ne, int n) {
  const float hmF2 = P.PEAK_PARAMS.hmF2;
  int i = 0;
  if (opt(10) != 3) {
    while (i < n) {
      const int batch = std::min(n - i, kXe1Batch);
      if (!all_in_topside(h + i, batch, hmF2)) break;
      (P.math.path == VectorPath::scalar ? xe1_batch : xe1_batch_avx2)(P, P.math, h + i, ne + i, batch);
      i += batch;
    }
  }
  for (; i < n; ++i) ne[i] = XE(P, opt, h[i]);
}

namespace {

// XE2 at n <= N heights, stage by stage as xe1_batch: the arguments x for
// all heights, then powf, expf and coshf on the whole batch through the
// kernels `math`, then the quotients; every height gets exactly the
// operations of XE2.
template <int N>
void xe2_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  const float hmF2 = P.PEAK_PARAMS.hmF2, b0 = P.PEAK_PARAMS.B0, b1 = P.PEAK_PARAMS.B1, nmF2 = P.PEAK_PARAMS.NMF2;
  const float lim = P.EXP_LIMIT.EXP_ARG_MAX;
  float x[N] = {}, e[N], c[N];  // x zeroed: the compiler cannot tell that n <= N slots are read
  const auto count = static_cast<std::size_t>(n);
  for (int i = 0; i < n; ++i) x[i] = (hmF2 - h[i]) / b0;
  math.powf_n(x, b1, e, count);
  for (int i = 0; i < n; ++i) e[i] = -(e[i] > lim ? lim : e[i]);
  math.expf_n(e, e, count);
  math.coshf_n(x, c, count);
  for (int i = 0; i < n; ++i) ne[i] = nmF2 * e[i] / c[i];
}

// XE2 at the F1 stretch of n <= N heights (f1_stretch's operations, the
// powf of the batch through `math`).
template <int N>
void xe2_stretched_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  const float hmF1 = P.PEAK_PARAMS.hmF1, power = 1.0f + P.PEAK_PARAMS.D1F1;
  float u[N] = {}, hs[N];  // u zeroed: the compiler cannot tell that n <= N slots are read
  for (int i = 0; i < n; ++i) u[i] = (hmF1 - h[i]) / hmF1;
  math.powf_n(u, power, u, static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) hs[i] = hmF1 * (1.0f - u[i]);
  xe2_batch<N>(P, math, hs, ne, n);
}

constexpr int kBottomBatch = 64;

// D region batches (XE6) of n <= N heights, all above D_JOIN_H (upper)
// or all at or below it: the exponents for all heights, their powf and
// expf through `math`.
template <int N>
void xe6_upper_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  const float hmE = P.PEAK_PARAMS.hmE, nmE = P.PEAK_PARAMS.NME;
  const float factor = P.D_REGION.D_FACTOR, exponent = P.D_REGION.D_EXPONENT;
  float e[N] = {};  // zeroed: the compiler cannot tell that n <= N slots are read
  const auto count = static_cast<std::size_t>(n);
  for (int i = 0; i < n; ++i) e[i] = hmE - h[i];
  math.powf_n(e, exponent, e, count);
  for (int i = 0; i < n; ++i) e[i] = -factor * e[i];
  math.expf_n(e, e, count);
  for (int i = 0; i < n; ++i) ne[i] = nmE * e[i];
}

// The E valley (XE5) at n <= N heights: the polynomials for all heights,
// at night their expf through `math`.
template <int N>
void xe5_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  const float hmE = P.PEAK_PARAMS.hmE, nmE = P.PEAK_PARAMS.NME;
  const EValley& v = P.E_VALLEY;
  const float e1 = v.E(1), e2 = v.E(2), e3 = v.E(3), e4 = v.E(4);
  float e[N] = {};  // zeroed: the compiler cannot tell that n <= N slots are read
  for (int i = 0; i < n; ++i) {
    const float t = h[i] - hmE;
    e[i] = t * t * (e1 + t * (e2 + t * (e3 + t * e4)));
  }
  if (v.VALLEY_NIGHT) {
    math.expf_n(e, e, static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ne[i] = nmE * e[i];
  } else {
    for (int i = 0; i < n; ++i) ne[i] = nmE * (1.0f + e[i]);
  }
}

template <int N>
void xe6_lower_batch(const ProfileBlocks& P, const VectorMathKernels& math, const float* h, float* ne, int n) {
  const DRegion& d = P.D_REGION;
  const float peak_h = d.D_PEAK_H, slope = d.D_SLOPE, curvature = d.D_CURVATURE, above = d.D_CUBIC_ABOVE,
              below = d.D_CUBIC_BELOW, peak_ne = d.D_PEAK_NE;
  float e[N] = {};  // zeroed: the compiler cannot tell that n <= N slots are read
  for (int i = 0; i < n; ++i) {
    const float z = h[i] - peak_h;
    const float c = z > 0.0f ? above : below;
    e[i] = z * (slope + z * (curvature + z * c));
  }
  math.expf_n(e, e, static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ne[i] = peak_ne * e[i];
}

// How XE works out the density at a height below the topside, as its
// segments choose: XE2 at the height itself (the F2 bottomside; the F1
// region of formula 1 without an F1 region), XE2 at its F1 stretch (the F1
// region of formula 1), XE2 at the stretch of its intermediate height (the
// intermediate region of formula 1, HST not 0), the E valley (XE5), XE6
// above D_JOIN_H or at and below it, or another formula.
enum class Through { xe2, stretch, intermediate, valley, d_upper, d_lower, other };

// The segments of XE below the topside as its options choose, worked out
// once for a call. XE tests the lower bounds hmF2, hmF1, HZ, HEF and hmE
// in turn, then the D region above D_JOIN_H or at and below it: segment s
// holds the heights that pass test s and none before it. For a run of
// heights, the tests before s are folded into one: a height is below
// every bound before s exactly when it is below the least of them (a NaN
// bound, which no height reaches, left out).
class Segments {
 public:
  Segments(const ProfileBlocks& P, const Array1<int32_t, 12>& opt) {
    const PeakParams& p = P.PEAK_PARAMS;
    const bool formula1 = opt(5) == 1;
    bound_ = {p.hmF2, p.hmF1, P.F1_SHAPE.HZ, p.HEF, p.hmE};
    kind_ = {Through::other,
             Through::xe2,
             !formula1 ? Through::other : p.F1REG ? Through::stretch : Through::xe2,
             formula1 && P.F1_SHAPE.HST != 0.0f ? Through::intermediate : Through::other,
             Through::valley,
             Through::d_upper,
             Through::d_lower};
    join_ = P.D_REGION.D_JOIN_H;
    float least = std::numeric_limits<float>::infinity();
    for (int s = 0; s < 5; ++s) {
      below_[s] = least;
      if (bound_[s] < least) least = bound_[s];
    }
    below_[5] = least;
  }

  // The segment of h, as XE finds it.
  int of(float h) const {
    for (int s = 0; s < 5; ++s)
      if (h >= bound_[s]) return s;
    return h > join_ ? 5 : 6;
  }
  // Whether h is in segment s, which `of` would find for it.
  bool holds(int s, float h) const {
    if (s < 5) return h >= bound_[s] && h < below_[s];
    if (s == 5) return h > join_ && h < below_[5];
    return !(h > join_) && !(h >= below_[5]);
  }
  Through kind(int s) const { return kind_[s]; }

 private:
  std::array<float, 5> bound_;
  std::array<float, 6> below_;
  std::array<Through, 7> kind_;
  float join_;
};

}  // namespace

void XE_bottom_many(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, const float* h, float* ne, int n) {
  const Segments segments(P, opt);
  for (int i = 0; i < n;) {
    const int segment = segments.of(h[i]);
    const Through kind = segments.kind(segment);
    if (kind == Through::other) {
      ne[i] = XE(P, opt, h[i]);
      ++i;
      continue;
    }
    int end = i + 1;
    while (end < n && end - i < kBottomBatch && segments.holds(segment, h[end])) ++end;
    const int m = end - i;
    if (kind == Through::xe2) {
      xe2_batch<kBottomBatch>(P, P.math, h + i, ne + i, m);
    } else if (kind == Through::valley) {
      xe5_batch<kBottomBatch>(P, P.math, h + i, ne + i, m);
    } else if (kind == Through::d_upper) {
      xe6_upper_batch<kBottomBatch>(P, P.math, h + i, ne + i, m);
    } else if (kind == Through::d_lower) {
      xe6_lower_batch<kBottomBatch>(P, P.math, h + i, ne + i, m);
    } else {
      float xs[kBottomBatch];
      for (int j = 0; j < m; ++j) xs[j] = kind == Through::stretch ? h[i + j] : intermediate_height(P, h[i + j]);
      xe2_stretched_batch<kBottomBatch>(P, P.math, xs, ne + i, m);
    }
    i = end;
  }
}

float XE2(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const float x = (p.hmF2 - h) / p.B0;
  float z = std::pow(x, p.B1);
  if (z > P.EXP_LIMIT.EXP_ARG_MAX) z = P.EXP_LIMIT.EXP_ARG_MAX;
  return p.NMF2 * std::exp(-z) / std::cosh(x);
}

float XE3(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  return XE2(P, h) + p.C1 * p.NMF2 * std::sqrt(std::fabs(p.hmF1 - h) / p.B0);
}

float XE3_1(const ProfileBlocks& P, float h) { return XE2(P, P.PEAK_PARAMS.F1REG ? f1_stretch(P.PEAK_PARAMS, h) : h); }

float XE4(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const F1Shape& f = P.F1_SHAPE;
  if (f.HST == 0.0f) return p.NME + f.T * (h - p.HEF);
  const float xs = f.HZ + f.T / 2.0f - sign_of(f.T) * std::sqrt(f.T * (f.HZ - h + f.T / 4.0f));
  return XE3(P, xs);
}

float XE4_1(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const F1Shape& f = P.F1_SHAPE;
  if (f.HST == 0.0f) return p.NME + f.T * (h - p.HEF);
  // Without an F1 region D1F1 is 0 and the stretch is the identity.
  return XE2(P, f1_stretch(p, intermediate_height(P, h)));
}

float XE5(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const EValley& v = P.E_VALLEY;
  const float t = h - p.hmE;
  const float poly = t * t * (v.E(1) + t * (v.E(2) + t * (v.E(3) + t * v.E(4))));
  return v.VALLEY_NIGHT ? p.NME * std::exp(poly) : p.NME * (1.0f + poly);
}

float XE6(const ProfileBlocks& P, float h) {
  const PeakParams& p = P.PEAK_PARAMS;
  const DRegion& d = P.D_REGION;
  if (h > d.D_JOIN_H) return p.NME * std::exp(-d.D_FACTOR * std::pow(p.hmE - h, d.D_EXPONENT));
  const float z = h - d.D_PEAK_H;
  const float c = z > 0.0f ? d.D_CUBIC_ABOVE : d.D_CUBIC_BELOW;
  return d.D_PEAK_NE * std::exp(z * (d.D_SLOPE + z * (d.D_CURVATURE + z * c)));
}

void CAL_HMF1(bool f1reg, float nmf2, float hmf2, float b0, float b1, float& nmf1, float& hmf1) {
  if (!f1reg) {
    nmf1 = nmf2;
    hmf1 = hmf2;
    return;
  }
  // Bisection on the depth x B0 below hmF2 where the XE2 shape (without the
  // exponent limit) falls to NmF1. The interval halves each pass, so the
  // depth change falls below 0.0001 km after about 25 passes; the cap only
  // guards against a non-finite input.
  float lower = 0.0f, upper = hmf2 / b0, previous = 0.0f, x = 0.0f;
  for (int pass = 0; pass < 200; ++pass) {
    x = (lower + upper) / 2.0f;
    const float depth = x * b0;
    // The depth test first: the pass that it ends needs no density.
    if (std::fabs(depth - previous) < 0.0001f) break;
    const float n = nmf2 * std::exp(-std::pow(x, b1)) / std::cosh(x);
    if (n == nmf1) break;
    if (n > nmf1)
      lower = x;
    else
      upper = x;
    previous = depth;
  }
  hmf1 = hmf2 - x * b0;
}

void CAL_HST_HZ_T(const ProfileBlocks& P, int32_t f1_formula, bool f1reg, float hmf2, float /*nmf1*/, float hmf1, float nme,
                  float hef, float& hst, float& hz, float& t) {
  auto F1 = [&P, f1_formula](float h) { return f1_formula == 1 ? XE3_1(P, h) : XE3(P, h); };
  const float hf1 = f1reg ? hmf1 : (hef + hmf2) / 2.0f;

  // The F1 formula already exceeds NmE at the valley top: a straight line.
  const float f1_at_hef = F1(hef);
  if (f1_at_hef > nme) {
    hz = (hf1 + hef) / 2.0f;
    t = (F1(hz) - nme) / (hz - hef);
    hst = 0.0f;
    return;
  }

  // Bisection on a 0.001-km grid for the height where P falls to NmE. Once
  // the bounds are adjacent grid heights the midpoint repeats and the loop
  // ends; the cap only guards against a non-finite input. F1 is a function
  // of the height alone here, so its value at the height last evaluated
  // (HEF before the first pass) is kept for the final test when HST has
  // that height's very bits.
  float lower = hef, upper = hf1, previous = hef;
  float evaluated_h = hef, f1_at_evaluated = f1_at_hef;
  for (int pass = 0; pass < 200; ++pass) {
    hst = std::round((lower + upper) / 2.0f * 1000.0f) / 1000.0f;
    if (hst == previous) break;
    evaluated_h = hst;
    f1_at_evaluated = F1(hst);
    if (f1_at_evaluated > nme)
      upper = hst;
    else
      lower = hst;
    previous = hst;
  }
  const bool same_bits = std::bit_cast<uint32_t>(hst) == std::bit_cast<uint32_t>(evaluated_h);
  if ((same_bits ? f1_at_evaluated : F1(hst)) < nme) hst += 0.001f;

  hz = (hf1 + hst) / 2.0f;
  // Within one 0.001-km grid step of HEF. In single precision a height
  // such as 130.001 km differs from 130 km by 0.0010071, so the step is
  // allowed two units in the last place of HST more.
  const float ulp = std::nextafter(hst, 2.0f * hst + 1.0f) - hst;
  if (std::fabs(hst - hef) <= 0.001f + 2.0f * ulp) {
    hst = hef;
    t = 0.0f;
  } else {
    t = (hz - hst) * (hz - hst) / (hst - hef);
  }
}

}  // namespace qor
