#include "model/peaks/fof2_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <emmintrin.h>

#include "model/stop.h"

namespace qor {

std::string coefficient_file_name(const std::string& family, int32_t month, const std::string& ext) {
  char num[16];
  std::snprintf(num, sizeof num, "%02d", static_cast<int>(month + 10));
  return family + num + ext;
}

namespace {

constexpr int kMaxHarmonics = 12;
constexpr int kMaxFunctions = DiurnalMemo::kMaxFunctions;
constexpr int kMaxDegree = MapPointTerms::kMaxPowers - 2;

// C(i), i = 1..m: the diurnal series of geographic function i at `hour`,
// written to C[i * stride].
void diurnal_sums(double dtr, float hour, int32_t nharm, int32_t m, int32_t per_fn, const float* coef, double* C,
                  int32_t stride) {
  // Diurnal harmonics of the hour angle h = 15 hour - 180 deg.
  double sn[kMaxHarmonics + 1], cn[kMaxHarmonics + 1];
  const double h = (15.0 * hour - 180.0) * dtr;
  sn[1] = std::sin(h);
  cn[1] = std::cos(h);
  for (int32_t i = 2; i <= nharm; ++i) {
    cn[i] = cn[1] * cn[i - 1] - sn[1] * sn[i - 1];
    sn[i] = cn[1] * sn[i - 1] + sn[1] * cn[i - 1];
  }
  for (int32_t i = 1; i <= m; ++i) {
    // a[0] is the function's constant, then sine and cosine pairs.
    const float* a = coef + (i - 1) * per_fn;
    double v = a[0];
    for (int32_t j = 1; j <= nharm; ++j) {
      v += a[2 * j - 1] * sn[j];
      v += a[2 * j] * cn[j];
    }
    C[i * stride] = v;
  }
}

// A memo key: the same bits, and a number (a NaN key is never used again).
bool same_key(float a, float b) { return a == a && std::memcmp(&a, &b, sizeof a) == 0; }

// The geographic functions at (modip, lat, lon): x(1..powers) and
// cl, sl(2..harmonics), in double precision. Each recurrence runs from its
// start, so a longer run gives the same leading values.
void point_terms(double dtr, float modip, float lat, float lon, int32_t powers, int32_t harmonics, MapPointTerms& t) {
  const double s = std::sin(static_cast<double>(modip) * dtr);
  t.x[1] = 1.0;
  for (int32_t l = 2; l <= powers; ++l) t.x[l] = t.x[l - 1] * s;

  // cos(n lon) and sin(n lon) by the angle-addition recurrence, each times cos(lat)^n.
  const double q = std::cos(static_cast<double>(lat) * dtr);
  const double rlon = static_cast<double>(lon) * dtr;
  const double c1 = std::cos(rlon), s1 = std::sin(rlon);
  double qj = 1.0, cj = 1.0, sj = 0.0;
  for (int32_t j = 2; j <= harmonics; ++j) {
    qj *= q;
    const double c = cj * c1 - sj * s1;
    sj = sj * c1 + cj * s1;
    cj = c;
    t.cl[j] = qj * cj;
    t.sl[j] = qj * sj;
  }
  t.modip = modip;
  t.lat = lat;
  t.lon = lon;
  t.dtr = dtr;
  t.powers = powers;
  t.harmonics = harmonics;
  t.valid = true;
}

// The highest degree of a series, and whether its dimensions fit together
// and within the held terms.
constexpr int32_t max_degree_of(const int32_t* degrees, int32_t k) { return *std::max_element(degrees, degrees + k); }

constexpr bool consistent(int32_t nharm, const int32_t* degrees, int32_t k, int32_t m, int32_t per_fn, int32_t total) {
  if (k < 1) return false;
  int32_t needed = 0;
  for (int32_t j = 0; j < k; ++j) needed += (j == 0 ? 1 : 2) * (degrees[j] + 1);
  return nharm >= 1 && nharm <= kMaxHarmonics && k <= MapPointTerms::kMaxHarmonics && m <= kMaxFunctions &&
         needed <= m && per_fn >= 2 * nharm + 1 && total >= m * per_fn && max_degree_of(degrees, k) <= kMaxDegree &&
         *std::min_element(degrees, degrees + k) >= 0;
}

// C(i) of both sets side by side, from the memo when it holds the pair's
// at this hour (the memo is then made to hold them).
const double* kept_diurnal_sums(double dtr, float hour, int32_t nharm, int32_t m, int32_t per_fn, int32_t total,
                                const float* const coef[2], DiurnalMemo& memo) {
  if (!memo.valid || memo.total != total || !same_key(memo.hour, hour) || memo.dtr != dtr) {
    memo.valid = false;
    for (int s = 0; s < 2; ++s) diurnal_sums(dtr, hour, nharm, m, per_fn, coef[s], memo.C + s, 2);
    memo.total = total;
    memo.hour = hour;
    memo.dtr = dtr;
    memo.valid = true;
  }
  return memo.C;
}

// The point's geographic functions in t, from what it holds when that is
// enough of this point's.
void kept_point_terms(double dtr, float modip, float lat, float lon, int32_t max_degree, int32_t k, MapPointTerms& t) {
  const int32_t powers = max_degree + 2;
  const bool same_point = t.valid && same_key(t.modip, modip) && same_key(t.lat, lat) &&
                          same_key(t.lon, lon) && t.dtr == dtr;
  if (!same_point) t.powers = t.harmonics = 0;
  if (t.powers < powers || t.harmonics < k)
    point_terms(dtr, modip, lat, lon, std::max(powers, t.powers), std::max(k, t.harmonics), t);
}

// The series of the diurnal sums C with the point's functions t.
float series_sum(const double* C, const MapPointTerms& t, const int32_t* degrees, int32_t k) {
  const double* x = t.x;
  double sum = C[1];
  for (int32_t j = 1; j <= degrees[0]; ++j) sum += C[1 + j] * x[j + 1];

  // Longitude harmonics n = j-1 = 1 .. k-1.
  int32_t p = degrees[0] + 1;
  for (int32_t j = 2; j <= k; ++j) {
    const double cl = t.cl[j], sl = t.sl[j];
    for (int32_t l = 1; l <= degrees[j - 1] + 1; ++l) {
      sum += C[p + 1] * x[l] * cl + C[p + 2] * x[l] * sl;
      p += 2;
    }
  }
  return static_cast<float>(sum);
}

// series_sum of two sets of sums side by side (C(i) of set s at C[2 i + s]),
// set 0 in lane 0 and set 1 in lane 1 of SSE2 registers: each lane does
// series_sum's double operations in its order.
void series_sums(const double* C, const MapPointTerms& t, const int32_t* degrees, int32_t k, float out[2]) {
  auto pair = [C](int32_t i) { return _mm_load_pd(C + 2 * i); };
  const double* x = t.x;
  __m128d sum = pair(1);
  for (int32_t j = 1; j <= degrees[0]; ++j) sum = _mm_add_pd(sum, _mm_mul_pd(pair(1 + j), _mm_set1_pd(x[j + 1])));

  int32_t p = degrees[0] + 1;
  for (int32_t j = 2; j <= k; ++j) {
    const __m128d cl = _mm_set1_pd(t.cl[j]), sl = _mm_set1_pd(t.sl[j]);
    for (int32_t l = 1; l <= degrees[j - 1] + 1; ++l) {
      const __m128d xl = _mm_set1_pd(x[l]);
      const __m128d c_term = _mm_mul_pd(_mm_mul_pd(pair(p + 1), xl), cl);
      const __m128d s_term = _mm_mul_pd(_mm_mul_pd(pair(p + 2), xl), sl);
      sum = _mm_add_pd(sum, _mm_add_pd(c_term, s_term));
      p += 2;
    }
  }
  out[0] = static_cast<float>(_mm_cvtsd_f64(sum));
  out[1] = static_cast<float>(_mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum)));
}

// GAMMA1 of the two sets of a pair at one point, with their memos, for a
// series of fixed dimensions (checked when compiled).
template <int32_t nharm, const auto& degrees, int32_t m, int32_t per_fn, int32_t total>
void gamma1_sets(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float hour,
                 const float* const coef[2], DiurnalMemo& memo, MapPointTerms& terms, float out[2]) {
  constexpr int32_t k = degrees.size();
  static_assert(consistent(nharm, degrees.data(), k, m, per_fn, total));
  const double dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  const double* C = kept_diurnal_sums(dtr, hour, nharm, m, per_fn, total, coef, memo);
  kept_point_terms(dtr, modip, lat, lon, max_degree_of(degrees.data(), k), k, terms);
  series_sums(C, terms, degrees.data(), k, out);
}

}  // namespace

float GAMMA1(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float hour, int32_t nharm, const int32_t* degrees,
             int32_t k, int32_t m, int32_t per_fn, int32_t total, const float* coef) {
  // The dimensions come from fixed tables; a mismatch is a programming error.
  if (!consistent(nharm, degrees, k, m, per_fn, total)) stop_program("GAMMA1: inconsistent dimensions of the map series");
  const double dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  double C[kMaxFunctions + 1];
  diurnal_sums(dtr, hour, nharm, m, per_fn, coef, C, 1);
  MapPointTerms t;
  kept_point_terms(dtr, modip, lat, lon, max_degree_of(degrees, k), k, t);
  return series_sum(C, t, degrees, k);
}

float FOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* ff0) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, F2_HARMONICS, FOF2_DEGREES.data(), FOF2_DEGREES.size(),
                F2_FUNCTIONS, F2_PER_FUNCTION, F2_MIXED, ff0);
}

float XMOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* xm0) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, FM3_HARMONICS, M3000_DEGREES.data(), M3000_DEGREES.size(),
                FM3_FUNCTIONS, FM3_PER_FUNCTION, FM3_MIXED, xm0);
}

void FOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* const ff0[2],
          DiurnalMemo& memo, MapPointTerms& terms, float out[2]) {
  gamma1_sets<F2_HARMONICS, FOF2_DEGREES, F2_FUNCTIONS, F2_PER_FUNCTION, F2_MIXED>(MODEL_CONSTANTS, modip, lat, lon, ut,
                                                                                 ff0, memo, terms, out);
}

void XMOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* const xm0[2],
           DiurnalMemo& memo, MapPointTerms& terms, float out[2]) {
  gamma1_sets<FM3_HARMONICS, M3000_DEGREES, FM3_FUNCTIONS, FM3_PER_FUNCTION, FM3_MIXED>(MODEL_CONSTANTS, modip, lat, lon,
                                                                                       ut, xm0, memo, terms, out);
}

float HMF2ED(float diplat, float R, float X, float M) {
  const float f1 = 0.00232f * R + 0.222f;
  const float f2 = 1.2f - 0.0116f * std::exp(0.0239f * R);
  const float f3 = 0.096f * (R - 25.0f) / 150.0f;
  const float delta = f1 * (1.0f - R / 150.0f * std::exp(-diplat * diplat / 1600.0f)) / (X - f2) + f3;
  return 1490.0f / (M + delta) - 176.0f;
}

}  // namespace qor
