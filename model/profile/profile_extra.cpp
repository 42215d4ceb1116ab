/*
 * Evaluates closed-form pieces of an electron-density profile and keeps no state between calls.
 * The Epstein helpers build on each other: RLAY removes the tangent at a reference height, XE2TO5
 * multiplies powers of ten of it, and XEN joins that product to the topside and the lower profile.
 * The B0 functions share one path: table values are blended by hour and sunspot number into node
 * values, whose slopes rounded_polyline then sums along modip. B0POL uses the same table but
 * blends its two rows by a divisor instead.
 */
#include "model/profile/profile_extra.h"

#include <algorithm>
#include <cmath>

#include "model/profile/profile.h"
#include "model/profile/transition.h"

namespace qor {

namespace {

// 1 / (1 + exp(e)), 1 for e <= -88 and 0 for e >= 88.
float logistic_of_exponent(const ExpLimit& EXP_LIMIT, float e) {
  if (e <= -EXP_LIMIT.EXP_ARG_MAX) return 1.0f;
  if (e >= EXP_LIMIT.EXP_ARG_MAX) return 0.0f;
  return 1.0f / (1.0f + std::exp(e));
}

// Older B0 table (km): [node |modip| 20, 45][sunspot number 10, 100]
// [day, night][northern season 1..4].
constexpr float B0_OLD[2][2][2][4] = {
    {{{114, 134, 128, 75}, {64, 77, 66, 73}}, {{113, 150, 138, 94}, {115, 116, 123, 132}}},
    {{{72, 83, 75, 57}, {84, 89, 85, 76}}, {{102, 120, 107, 76}, {100, 110, 103, 86}}},
};
// Equatorial row of B0_NEW, the same in every season: [sunspot 10, 100][day, night].
constexpr float B0_EQUATOR[2][2] = {{185, 82}, {255, 70}};

// Nodes of the modip interpolation at modip + 90 deg, with their widths.
constexpr float B0_NODE[5] = {45, 70, 90, 110, 135};
constexpr float B0_WIDTH[5] = {2.5f, 2, 2, 2, 2.5f};

// Season 1..4 of any integer (the seasons repeat).
int season_index(int32_t season) { return ((season - 1) % 4 + 4) % 4; }

// Day/night value at the hour of a day and a night value linear in r
// between the sunspot-number-10 and -100 columns.
float day_night_in_r(const ExpLimit& EXP_LIMIT, const float (&day_night_10)[2], const float (&day_night_100)[2], float hour,
                     float sunrise, float sunset, float r) {
  // Not clamped, so r outside 10..100 extrapolates: day values 114 and 113 give 113.5 at r = 55
  // and 112 at r = 190.
  const float day = day_night_10[0] + (r - 10.0f) * (day_night_100[0] - day_night_10[0]) / 90.0f;
  const float night = day_night_10[1] + (r - 10.0f) * (day_night_100[1] - day_night_10[1]) / 90.0f;
  return HPOL(EXP_LIMIT, hour, day, night, sunrise, sunset, 1.0f, 1.0f);
}

// Node value (km) of the older table at node 0 (20 deg) or 1 (45 deg).
float old_node(const ExpLimit& EXP_LIMIT, int node, int season, float hour, float sunrise, float sunset, float r) {
  // The table keeps seasons innermost, so each day/night pair must be gathered before it can be
  // passed on.
  const float lo[2] = {B0_OLD[node][0][0][season], B0_OLD[node][0][1][season]};
  const float hi[2] = {B0_OLD[node][1][0][season], B0_OLD[node][1][1][season]};
  return day_night_in_r(EXP_LIMIT, lo, hi, hour, sunrise, sunset, r);
}

// Piecewise-linear curve in modip + 90 starting at q1 with the slopes
// d(1..6) between the five nodes (d1 = d6 = 0), corners rounded.
float rounded_polyline(const ExpLimit& EXP_LIMIT, float q1, const float (&d)[6], float modip) {
  const float z = modip + 90.0f;
  float b0 = q1;
  // Each node adds its change of slope. Subtracting the transition at z = 0 makes the curve start
  // exactly at q1 for modip = -90.
  for (int i = 0; i < 5; ++i)
    b0 += (d[i + 1] - d[i]) * B0_WIDTH[i] *
          (EPTR(EXP_LIMIT, z, B0_WIDTH[i], B0_NODE[i]) - EPTR(EXP_LIMIT, 0.0f, B0_WIDTH[i], B0_NODE[i]));
  return b0;
}

struct OldNodes {
  float n20, n45, s20, s45;
};

OldNodes old_nodes(const ExpLimit& EXP_LIMIT, float hour, float sunrise, float sunset, int32_t season, float r) {
  const int north = season_index(season);
  // The southern nodes take the season two later: season 3 becomes 5, which wraps to index 0.
  const int south = season_index(season + 2);
  return {old_node(EXP_LIMIT, 0, north, hour, sunrise, sunset, r), old_node(EXP_LIMIT, 1, north, hour, sunrise, sunset, r),
          old_node(EXP_LIMIT, 0, south, hour, sunrise, sunset, r), old_node(EXP_LIMIT, 1, south, hour, sunrise, sunset, r)};
}

}  // namespace

// The trial value is delta; t.DELTA is not read. This is the DXE1N expression at h = hmF2, where x
// = 300 - delta, so a root is a DELTA that makes the peak flat.
float ZERO(const ExpLimit& EXP_LIMIT, const TopsideParams& t, float delta) {
  const float z1 = logistic_of_exponent(EXP_LIMIT, delta / 100.0f);
  const float z2 = logistic_of_exponent(EXP_LIMIT, (delta + 94.5f) / t.BETA);
  return t.ZETA * (1.0f - z1) - t.ETA * z2;
}

float DXE1N(const ExpLimit& EXP_LIMIT, const PeakParams& PEAK_PARAMS, const TopsideParams& t, float h) {
  const float hmf2 = PEAK_PARAMS.hmF2;
  // Maps hmF2 to 300 - DELTA and 1000 km to 1000 - DELTA. The result is a slope per unit of x; per
  // km it needs the factor 700 / (1000 - hmF2). hmF2 must not be 1000.
  const float x = (h - hmf2) / (1000.0f - hmf2) * 700.0f + (300.0f - t.DELTA);
  return -t.ETA * EPST(EXP_LIMIT, x, t.BETA, 394.5f) + t.ZETA * (1.0f - EPST(EXP_LIMIT, x, 100.0f, 300.0f));
}

float EPLA(const ExpLimit& EXP_LIMIT, float x, float w, float c) {
  const float d = (x - c) / w;
  if (std::fabs(d) >= EXP_LIMIT.EXP_ARG_MAX) return 0.0f;
  // exp(d) / (1 + exp(d))^2 is even in d; the form with exp(-|d|) cannot overflow.
  const float e = std::exp(-std::fabs(d));
  return e / ((1.0f + e) * (1.0f + e));
}

float RLAY(const ExpLimit& EXP_LIMIT, float x, float xm, float w, float c) {
  // Subtracting the tangent at xm leaves the curvature unchanged, which is why D2LAY can ignore
  // xm.
  return EPTR(EXP_LIMIT, x, w, c) - EPTR(EXP_LIMIT, xm, w, c) - (x - xm) * EPST(EXP_LIMIT, xm, w, c) / w;
}

float D1LAY(const ExpLimit& EXP_LIMIT, float x, float xm, float w, float c) { return (EPST(EXP_LIMIT, x, w, c) - EPST(EXP_LIMIT, xm, w, c)) / w; }

float D2LAY(const ExpLimit& EXP_LIMIT, float x, float xm, float w, float c) {
  (void)xm;  // the second derivative does not depend on the reference
  return EPLA(EXP_LIMIT, x, w, c) / (w * w);
}

float XE2TO5(const ExpLimit& EXP_LIMIT, float h, float hmf2, int32_t n, std::span<const float> c, std::span<const float> w,
             std::span<const float> a) {
  // A negative n becomes 0, and the shortest span sets the upper limit: sizes 4, 4 and 3 allow
  // three layers.
  n = std::clamp(n, 0, static_cast<int32_t>(std::min({c.size(), w.size(), a.size()})));
  float product = 1.0f;
  // RLAY is 0 at hmf2, so each factor is 1 there and XEN's middle part meets nmf2 at the peak.
  for (int32_t i = 0; i < n; ++i) product *= std::pow(10.0f, a[i] * RLAY(EXP_LIMIT, h, hmf2, w[i], c[i]));
  return product;
}

float XEN(const ProfileBlocks& P, float h, float hmf2, float nmf2, float hme, int32_t n, std::span<const float> c,
          std::span<const float> w, std::span<const float> a) {
  // XE1 and XE6 see only P, so hmf2, nmf2 and hme should agree with its peak values or the joins
  // will jump. This test comes first and wins if hme lies above hmf2.
  if (h >= hmf2) return XE1(P, h);
  if (h < hme) return XE6(P, h);
  return nmf2 * XE2TO5(P.EXP_LIMIT, h, hmf2, n, c, w, a);
}

void VALGUL(const ModelConstants& MODEL_CONSTANTS, float chi, float& hvb, float& vwu, float& vwa, float& vdp) {
  const float cs = std::cos(chi * MODEL_CONSTANTS.DEG_TO_RAD) + 0.1f;
  const float ac = std::fabs(cs);
  vdp = 0.45f * cs / (ac + 0.1f) + 0.55f;
  // Since ac >= |cs|, numerator and denominator both stay at 0.1 or more. At chi = 90, cs is 0.1,
  // so l = ln 3 = 1.10, vwu = 34.0 and hvb = 140.0.
  const float l = std::log((0.1f + cs + ac) / (0.1f - cs + ac));
  vwu = 45.0f - 10.0f * l;
  vwa = 45.0f - 5.0f * l;
  hvb = 1000.0f / (7.024f + 0.224f * cs + 0.966f * ac);
}

float B0_TAB(const ExpLimit& EXP_LIMIT, float hour, float sunrise, float sunset, int32_t season, float r, float modip) {
  const OldNodes q = old_nodes(EXP_LIMIT, hour, sunrise, sunset, season, r);
  float d[6] = {0, (q.s20 - q.s45) / 25.0f, 0, 0, (q.n45 - q.n20) / 25.0f, 0};
  // With no equatorial value, the side with the larger 20-degree node continues inward at a
  // quarter of its outer slope, and the other slope closes the gap. For s45 = 75, s20 = 128 and
  // n20 = 114: d[1] = 2.12, d[2] = 0.53, the equator gets 138.6 and d[3] = -1.23.
  if (q.s20 > q.n20) {
    d[2] = d[1] / 4.0f;
    d[3] = (q.n20 - (q.s20 + 20.0f * d[2])) / 20.0f;
  } else {
    d[3] = d[4] / 4.0f;
    d[2] = ((q.n20 - 20.0f * d[3]) - q.s20) / 20.0f;
  }
  return rounded_polyline(EXP_LIMIT, q.s45, d, modip);
}

float B0_NEW(const ExpLimit& EXP_LIMIT, float hour, float sunrise, float sunset, int32_t season, float r, float modip) {
  const OldNodes q = old_nodes(EXP_LIMIT, hour, sunrise, sunset, season, r);
  const float eq = day_night_in_r(EXP_LIMIT, B0_EQUATOR[0], B0_EQUATOR[1], hour, sunrise, sunset, r);
  // Slopes run straight through the equatorial value: s20 = 128, eq = 185 and n20 = 114 give 2.85
  // and -3.55.
  const float d[6] = {0,
                      (q.s20 - q.s45) / 25.0f,
                      (eq - q.s20) / 20.0f,
                      (q.n20 - eq) / 20.0f,
                      (q.n45 - q.n20) / 25.0f,
                      0};
  return rounded_polyline(EXP_LIMIT, q.s45, d, modip);
}

float B0POL(const ExpLimit& EXP_LIMIT, float hour, float sunrise, float sunset, float season, float r, float divisor) {
  // Truncated to a whole season; whole seasons repeat every 4.
  const int s = std::isfinite(season) ? season_index(static_cast<int32_t>(std::fmod(season, 4.0f))) : 0;
  float level[2];
  for (int k = 0; k < 2; ++k) {
    float node[2];
    for (int j = 0; j < 2; ++j)
      node[j] = HPOL(EXP_LIMIT, hour, B0_OLD[j][k][0][s], B0_OLD[j][k][1][s], sunrise, sunset, 1.0f, 1.0f);
    // A divisor of 1 gives the 45-degree value and a large one stays near the 20-degree value; 2
    // turns 114 and 72 into 93. It must not be 0.
    level[k] = node[0] + (node[1] - node[0]) / divisor;
  }
  return level[0] + (level[1] - level[0]) * (r - 10.0f) / 90.0f;
}

}  // namespace qor
