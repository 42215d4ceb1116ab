/*
 * Computes a neutral temperature profile that rises from its 120-km value towards the exospheric
 * one, and finds roots of functions such as its tangent. CIRA86 turns time, place and solar flux
 * into tinf, t120 and sigma, reusing latitude and local-time terms through two caches owned by the
 * caller. TN and DTNDH evaluate the profile and its slope, with tlbd = tinf - t120 formed by the
 * caller. TEDER combines the two, and REGFA1 searches any function handed to it.
 */
#include "model/plasma/neutral_temp.h"

#include <cmath>


namespace qor {

namespace {

// Legendre functions of s = sin(latitude), without normalisation or phase factor; the digits are
// degree and order. P61, P52, P53 and P63 come from the recurrence (l - m) P(l) = (2l - 1) s P(l -
// 1) - (l + m - 1) P(l - 2), so the two lower degrees must be set before them.
void compute_latitude_terms(const ModelConstants& MODEL_CONSTANTS, LatitudeTerms& p, float glat) {
  const float rad = glat * MODEL_CONSTANTS.DEG_TO_RAD;
  const float s = std::sin(rad), c = std::cos(rad);
  const float s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
  p.P10 = s;
  p.P20 = 0.5f * (3.0f * s2 - 1.0f);
  p.P30 = 0.5f * (5.0f * s3 - 3.0f * s);
  p.P40 = (35.0f * s4 - 30.0f * s2 + 3.0f) / 8.0f;
  p.P50 = (63.0f * s5 - 70.0f * s3 + 15.0f * s) / 8.0f;
  p.P11 = c;
  p.P21 = 3.0f * s * c;
  p.P31 = 1.5f * (5.0f * s2 - 1.0f) * c;
  p.P41 = 2.5f * (7.0f * s3 - 3.0f * s) * c;
  p.P51 = 1.875f * (21.0f * s4 - 14.0f * s2 + 1.0f) * c;
  p.P61 = (11.0f * s * p.P51 - 6.0f * p.P41) / 5.0f;
  p.P22 = 3.0f * c * c;
  p.P32 = 15.0f * s * c * c;
  p.P42 = 7.5f * (7.0f * s2 - 1.0f) * c * c;
  p.P52 = 3.0f * s * p.P42 - 2.0f * p.P32;
  p.P33 = 15.0f * c * c * c;
  p.P43 = 105.0f * c * c * c * s;
  p.P53 = (9.0f * s * p.P43 - 7.0f * p.P33) / 2.0f;
  p.P63 = (11.0f * s * p.P53 - 8.0f * p.P43) / 3.0f;
  p.lat = glat;
}

void compute_local_time_terms(const ModelConstants& MODEL_CONSTANTS, LocalTimeTerms& t, float lt) {
  const float hr = MODEL_CONSTANTS.HOUR_TO_RAD;
  t.S1 = std::sin(hr * lt);
  t.C1 = std::cos(hr * lt);
  t.S2 = std::sin(2.0f * hr * lt);
  t.C2 = std::cos(2.0f * hr * lt);
  t.S3 = std::sin(3.0f * hr * lt);
  t.C3 = std::cos(3.0f * hr * lt);
  t.lt = lt;
}

}  // namespace

void CIRA86(const ModelConstants& MODEL_CONSTANTS, LatitudeTerms& latitude_terms, LocalTimeTerms& local_time_terms,
            int32_t doy, float ut_s, float glat, float glong, float lt, float f107, float& tinf,
            float& t120, float& sigma) {
  const float DR = MODEL_CONSTANTS.DAY_TO_RAD;
  const float DR2 = 2.0f * DR;
  const float HR = MODEL_CONSTANTS.HOUR_TO_RAD;
  const float SR = HR / 3600.0f;  // radians per second of time

  // The keys are compared exactly. A second call for the same latitude but local time 0, as
  // CAL_TEMPERATURE_PARA makes, recomputes only the harmonics.
  if (glat != latitude_terms.lat) compute_latitude_terms(MODEL_CONSTANTS, latitude_terms, glat);
  if (lt != local_time_terms.lt) compute_local_time_terms(MODEL_CONSTANTS, local_time_terms, lt);
  const LatitudeTerms& p = latitude_terms;
  const LocalTimeTerms& h = local_time_terms;

  const float DFA = f107 - 150.0f;
  // All three factors are 1 at f107 = 150; at 250 F1 is 1.426, which strengthens the annual term
  // by 43 %.
  const float F1 = 1.0f + 0.00426385f * DFA;
  const float F2 = 1.0f + 0.00511819f * DFA;
  const float F3 = 1.0f + 0.00292246f * DFA;
  const float d = static_cast<float>(doy);
  const float A = std::cos(DR * (d + 8.45398f));
  const float B = std::cos(DR2 * (d - 125.818f));
  const float E = std::cos(DR * (d - 30.015f));
  const float G = std::cos(DR2 * (d - 2.75905f));
  const float H = std::cos(DR2 * (d - 89.382f));
  const float lon = glong * MODEL_CONSTANTS.DEG_TO_RAD;
  const float tau = ut_s;

  // Exospheric temperature.
  const float diurnal =
      (-0.105531f * p.P11 - 0.00607134f * p.P31 + 0.0123512f * p.P21 * A) * h.C1 +
      (-0.115622f * p.P11 + 0.0020224f * p.P31 - 0.00526277f * p.P21 * A) * h.S1;
  const float semidiurnal =
      (-0.000516278f * p.P22 - 0.00117388f * p.P42 + 0.00386578f * p.P32 * A) * h.C2 +
      (0.00990156f * p.P22 - 0.000354589f * p.P42 + 0.00389146f * p.P32 * A) * h.S2;
  const float terdiurnal =
      (0.000341345f * p.P33 - 0.000153218f * p.P43 * A + 0.000115102f * p.P63 * A) * h.C3 +
      (0.00147284f * p.P33 - 0.000173933f * p.P43 * A + 3.65016E-5f * p.P63 * A) * h.S3;
  const float longitude =
      (0.00562606f * p.P21 + 0.00594053f * p.P41 + 0.00109358f * p.P61 - 0.00301801f * p.P11 -
       0.00423564f * p.P31 - 0.00248289f * p.P51 +
       (0.00189689f * p.P11 + 0.00415654f * p.P31) * A) *
          std::cos(lon) +
      (-0.011654f * p.P21 - 0.00449173f * p.P41 - 0.000353189f * p.P61 + 0.000919286f * p.P11 +
       0.00216372f * p.P31 + 0.000863968f * p.P51 +
       (0.0118068f * p.P11 + 0.0033119f * p.P31) * A) *
          std::sin(lon);
  const float universal =
      (1.0f - 0.565411f * p.P10) *
          (-0.013341f * p.P10 - 0.0243409f * p.P30 - 0.0135688f * p.P50) *
          std::cos(SR * (tau - 31137.0f)) +
      (0.000845583f * p.P32 + 0.000538706f * p.P52) * std::cos(SR * (tau - 247.956f) + 2.0f * lon);
  const float sum_tinf = (0.00311701f - 6.4111E-6f * DFA) * DFA + 0.0385528f * p.P20 +
                         0.00303445f * p.P40 + 0.00805486f * E + 0.014237f * B +
                         (-0.127371f * p.P10 - 0.0302449f * p.P30) * F1 * A -
                         0.0192645f * p.P10 * G + F2 * (diurnal + semidiurnal + terdiurnal) +
                         F3 * longitude + universal;
  tinf = 1041.3f * 0.99604f * (1.0f + sum_tinf);

  // Numerator of the shape parameter.
  const float sum_q = 0.00252317f * DFA - 0.0467542f * p.P20 + 0.12026f * p.P40 -
                      0.13324f * p.P10 * A +
                      (0.0191357f * p.P22 + 0.00787683f * p.P42 - 0.00973404f * p.P32 * A) * h.C2 +
                      (0.00125429f * p.P22 - 0.00233698f * p.P42 - 0.000718482f * p.P32 * A) * h.S2;
  const float Q = 16.6728f * 0.951363f * (1.0f + sum_q);

  // Temperature at 120 km.
  const float sum_t120 = 0.000568478f * DFA + 0.0107674f * H - 0.0192414f * p.P10 * A -
                         0.02002f * p.P11 * h.C1 - 0.00195833f * p.P11 * h.S1 +
                         (-0.00938391f * p.P22 - 0.00260147f * p.P42 + 5.11651E-5f * p.P52 * A) * h.C2 +
                         (0.013148f * p.P22 - 0.000808556f * p.P42 + 0.00255717f * p.P52 * A) * h.S2;
  t120 = 386.0f * 0.976619f * (1.0f + sum_t120);

  // Makes Q the gradient at 120 km in K/km, since dTN/dh there is sigma (tinf - t120). With all
  // three sums 0: 15.86 / (1037.2 - 377.0) = 0.0240. tinf must differ from t120.
  sigma = Q / (tinf - t120);
}

float TN(float h, float tinf, float tlbd, float sigma) {
  // z is 0 at 120 km, where the result is tinf - tlbd = t120, and 295.8 at 430 km.
  const float z = (h - 120.0f) * 6476.77f / (6356.77f + h);
  return tinf - tlbd * std::exp(-sigma * z);
}

// d TN / dh = D S exp(-S z) dz/dh with z = (h - 120) 6476.77 / g1,
// g1 = 6356.77 + h: dz/dh = 6476.77 / g1 - z / g1 = (6476.77 - z) / g1.
float DTNDH(float h, float tinf, float tlbd, float sigma) {
  (void)tinf;  // the derivative does not depend on the exospheric temperature
  const float g1 = 6356.77f + h;
  const float g2 = 6476.77f / g1;
  const float g3 = (h - 120.0f) * g2;
  return tlbd * std::exp(-sigma * g3) * (sigma / g1) * (g1 * g2 - g3);
}

// XSM1 must be set first; at h = XSM1 the slope term vanishes and the neutral temperature itself
// is left.
float TEDER(const TnParams& t, float h) {
  return TN(h, t.TEXOS, t.TLBDH, t.SIGMA) + DTNDH(h, t.TEXOS, t.TLBDH, t.SIGMA) * (t.XSM1 - h);
}

void REGFA1(float x1, float x2, float f1, float f2, float eps, float target,
            const std::function<float(float)>& fn, bool& failed, float& root) {
  failed = false;
  f1 -= target;
  f2 -= target;
  if (f1 * f2 > 0.0f) {
    root = 0.0f;
    failed = true;
    return;
  }
  // Zero ends pass the product test above and must leave here, because the sign test in the loop
  // needs a nonzero f1.
  if (f1 == 0.0f || f2 == 0.0f) {  // an end already on the target
    root = f1 == 0.0f ? x1 : x2;
    return;
  }
  float n = 2.0f;       // subdivision count (float: it may double many times)
  int evaluations = 0;  // since the last growth of the tolerance
  bool k = false;       // alternation: subdivision after every false-position step
  bool left = false, remembered_left = false;
  bool secant = true;
  float x = 0.0f;
  for (;;) {
    // The ends have residuals of opposite sign, so the divisor is not 0: x1 = 0, x2 = 10, f1 = -1,
    // f2 = 4 give x = 2.
    if (secant) x = (x1 * f2 - x2 * f1) / (f2 - f1);
    const float fx = fn(x) - target;
    // Without this exit a NaN could spread through the secant into the bracket, where the width
    // test would stay false and the loop would not end.
    if (!std::isfinite(x) || !std::isfinite(fx)) {  // no root to be found from here
      root = 0.0f;
      failed = true;
      return;
    }
    if (fx == 0.0f) {  // on the target: no secant through two zeros later
      root = x;
      return;
    }
    if (++evaluations > 20) {
      eps *= 10.0f;
      evaluations = 0;
    }
    // The same sign as f1 means the root lies between x and x2, so x replaces x1 and the bracket
    // still encloses the root.
    left = f1 * fx > 0.0f;
    k = !k;
    if (left) {
      x1 = x;
      f1 = fx;
    } else {
      x2 = x;
      f2 = fx;
    }
    if (std::fabs(x2 - x1) <= eps) {
      root = x;
      return;
    }
    if (k) {
      // Tries a point 1/n of the bracket away from the end just moved: with the bracket 2 to 10
      // and n = 4, x is 4 after x1 moved and 8 after x2 moved.
      remembered_left = left;
      float dx = (x2 - x1) / n;
      if (!left) dx *= n - 1.0f;
      x = x1 + dx;
      secant = false;
    } else {
      // The subdivision point fell on the other side of the root from the secant point, so the
      // step was long enough to cross it; the next one is made shorter.
      if (left != remembered_left) n *= 2.0f;
      secant = true;
    }
  }
}

}  // namespace qor
