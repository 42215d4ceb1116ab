#include "model/peaks/fof2_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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

// C(i), i = 1..m: the diurnal series of geographic function i at `hour`.
void diurnal_sums(double dtr, float hour, int32_t nharm, int32_t m, int32_t per_fn, const float* coef, double* C) {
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
    C[i] = v;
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

}  // namespace

float GAMMA1(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float hour, int32_t nharm, const int32_t* degrees,
             int32_t k, int32_t m, int32_t per_fn, int32_t total, const float* coef, DiurnalMemo* memo, MapPointTerms* terms) {
  // The dimensions come from fixed tables; a mismatch is a programming error.
  int32_t needed = 0, max_degree = 0;
  for (int32_t j = 0; j < k; ++j) {
    needed += (j == 0 ? 1 : 2) * (degrees[j] + 1);
    max_degree = std::max(max_degree, degrees[j]);
  }
  if (nharm < 1 || nharm > kMaxHarmonics || k < 1 || k > MapPointTerms::kMaxHarmonics || m > kMaxFunctions ||
      needed > m || per_fn < 2 * nharm + 1 || total < m * per_fn || max_degree > kMaxDegree ||
      *std::min_element(degrees, degrees + k) < 0)
    stop_program("GAMMA1: inconsistent dimensions of the map series");

  const double dtr = MODEL_CONSTANTS.DEG_TO_RAD;

  // C(i): the diurnal series of geographic function i, from the memo when
  // it holds its set's at this hour.
  double own[kMaxFunctions + 1];
  const double* C = own;
  if (memo) {
    if (!memo->valid || memo->total != total || !same_key(memo->hour, hour) || memo->dtr != dtr) {
      memo->valid = false;
      diurnal_sums(dtr, hour, nharm, m, per_fn, coef, memo->C);
      memo->total = total;
      memo->hour = hour;
      memo->dtr = dtr;
      memo->valid = true;
    }
    C = memo->C;
  } else {
    diurnal_sums(dtr, hour, nharm, m, per_fn, coef, own);
  }

  // The point's geographic functions, from the memo when it holds enough
  // of this point's.
  MapPointTerms fresh;
  MapPointTerms& t = terms ? *terms : fresh;
  const int32_t powers = max_degree + 2;
  const bool same_point = terms && t.valid && same_key(t.modip, modip) && same_key(t.lat, lat) &&
                          same_key(t.lon, lon) && t.dtr == dtr;
  if (!same_point) t.powers = t.harmonics = 0;
  if (t.powers < powers || t.harmonics < k)
    point_terms(dtr, modip, lat, lon, std::max(powers, t.powers), std::max(k, t.harmonics), t);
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

float FOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* ff0, DiurnalMemo& memo,
           MapPointTerms& terms) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, F2_HARMONICS, FOF2_DEGREES.data(), FOF2_DEGREES.size(),
                F2_FUNCTIONS, F2_PER_FUNCTION, F2_MIXED, ff0, &memo, &terms);
}

float FOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* ff0) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, F2_HARMONICS, FOF2_DEGREES.data(), FOF2_DEGREES.size(),
                F2_FUNCTIONS, F2_PER_FUNCTION, F2_MIXED, ff0);
}

float XMOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* xm0, DiurnalMemo& memo,
            MapPointTerms& terms) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, FM3_HARMONICS, M3000_DEGREES.data(), M3000_DEGREES.size(),
                FM3_FUNCTIONS, FM3_PER_FUNCTION, FM3_MIXED, xm0, &memo, &terms);
}

float XMOUT(const ModelConstants& MODEL_CONSTANTS, float modip, float lat, float lon, float ut, const float* xm0) {
  return GAMMA1(MODEL_CONSTANTS, modip, lat, lon, ut, FM3_HARMONICS, M3000_DEGREES.data(), M3000_DEGREES.size(),
                FM3_FUNCTIONS, FM3_PER_FUNCTION, FM3_MIXED, xm0);
}

float HMF2ED(float diplat, float R, float X, float M) {
  const float f1 = 0.00232f * R + 0.222f;
  const float f2 = 1.2f - 0.0116f * std::exp(0.0239f * R);
  const float f3 = 0.096f * (R - 25.0f) / 150.0f;
  const float delta = f1 * (1.0f - R / 150.0f * std::exp(-diplat * diplat / 1600.0f)) / (X - f2) + f3;
  return 1490.0f / (M + delta) - 176.0f;
}

}  // namespace qor
