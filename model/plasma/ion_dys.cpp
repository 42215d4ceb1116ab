/*
 * Gives the ion composition at a height as percentages, with a different method on each side of
 * 300 km. Above it, IONCO1 builds a peaked height profile for each of four ions and scales them to
 * a common total. At or below it, IONCO2 interpolates tabulated NO+ and O2+ in height, zenith
 * angle and solar flux, and assigns the remainder to cluster ions or O+. IONCOM_NEW chooses the
 * branch and places both results in one array of seven.
 */
#include "model/plasma/ion_dys.h"

#include <algorithm>
#include <cmath>


namespace qor {

// Rows: peak value, peak height, below quadratic, below linear, above
// quadratic, above linear; columns c1..c5 (cos Z, cos lat, flux, month,
// constant).
const IonPeakTable IONCO1_TABLES[4] = {
    {  // O+
        {0, 0, 0, 0, 98.5f},
        {0, 0, 0, 0, 320},
        {0, 0, 0, 0, -0.000259f},
        {0.000279f, -0.00333f, -0.00352f, -0.00516f, -0.0247f},
        {0, 0, 0, 0, -2.5e-06f},
        {0.00104f, -0.000179f, -4.29e-05f, 1.01e-05f, -0.00127f},
    },
    {  // H+
        {-4.97e-07f, -0.121f, -0.131f, 0, 98.1f},
        {355, -191, -127, 0, 2040},
        {0, 0, 0, 0, -4.79e-06f},
        {-0.0002f, 0.000567f, 0.00026f, 0, -0.00508f},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    },
    {  // N+
        {0.76f, -5.62f, -4.99f, 0, 5.79f},
        {83, -369, -324, 0, 593},
        {0, 0, 0, 0, -6.3e-05f},
        {-0.00674f, -0.00793f, -0.00465f, 0, -0.00326f},
        {0, 0, 0, 0, -1.17e-05f},
        {0.00488f, -0.00131f, -0.000703f, 0, -0.00238f},
    },
    {  // He+
        {-0.895f, 6.1f, 5.39f, 0, 8.01f},
        {0, 0, 0, 0, 1200},
        {0, 0, 0, 0, -1.04e-05f},
        {0.0019f, 0.000953f, 0.00106f, 0, -0.00344f},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    },
};

namespace {

// Zenith angles (deg) of the APROK columns.
constexpr float APROK_ZENITH[7] = {20, 40, 60, 70, 80, 85, 90};

// Value of one column at h: the last node at or below h (node 1 below the
// second node), extended by its gradient.
float column_value(int32_t count, const Array1<float, 13>& hgt, const Array1<float, 13>& val,
                   const Array1<float, 13>& grad, float h) {
  const int n = std::clamp(count, 1, 13);
  // The scan relies on node heights rising with i. Below the first node the line of node 1 is
  // extended downwards, and above the last node its gradient carries on.
  int k = 1;
  for (int i = 2; i <= n; ++i)
    if (hgt(i) <= h) k = i;
  return val(k) + grad(k) * (h - hgt(k));
}

// Month group of IONCO2: 0 for months 11, 12, 1, 2; 1 for 5 to 8; 2 for
// 3, 4, 9, 10.
int month_group(int32_t month) {
  // The second addition of 12 handles the negative remainder C++ gives for months below 1: 0
  // becomes 12, and 13 becomes 1.
  const int m = ((month - 1) % 12 + 12) % 12 + 1;  // any integer into 1..12
  if (m >= 5 && m <= 8) return 1;
  if (m == 3 || m == 4 || m == 9 || m == 10) return 2;
  return 0;
}

void aprok_set(const AprokSet& s, float h, float xhi, float& noplus, float& o2plus) {
  APROK(s.no_count, s.o2_count, s.no_h, s.o2_h, s.no_v, s.o2_v, s.no_g, s.o2_g, h, xhi, noplus,
        o2plus);
}

}  // namespace

float ion_peak_value(const ExpLimit& EXP_LIMIT, const IonPeakTable& t, float h, float xhi_rad, float lat_rad, float f107,
                     float month) {
  // The order must match the table columns c1 to c5. The month term is 1 in June and close to -1
  // in December.
  const float x[5] = {std::cos(xhi_rad), std::cos(lat_rad), std::cos(0.013f * (300.0f - f107)),
                      std::cos(0.52f * (month - 6.0f)), 1.0f};
  float p[6];
  for (int j = 0; j < 6; ++j) {
    p[j] = 0.0f;
    for (int i = 0; i < 5; ++i) p[j] += t[j][i] * x[i];
  }
  const float peak = p[0];
  // Written as a negated test so that a NaN peak also returns 0.
  if (!(peak > 0.0f)) return 0.0f;  // no ion where the peak value is not positive
  const float d = h - p[1];
  if (d == 0.0f) return peak;
  const float a = d < 0.0f ? d * (d * p[2] + p[3]) : d * (d * p[4] + p[5]);
  if (a <= -EXP_LIMIT.EXP_ARG_MAX) return 0.0f;
  const float v = peak * std::exp(std::min(a, EXP_LIMIT.EXP_ARG_MAX));
  if (v < 0.005f * peak) return 0.0f;
  // The exponent can be positive near the peak, so the result is capped. For O+ with p[3] =
  // -0.0247 at d = -50, a = -50 * (0.01295 - 0.0247) = 0.59, which would exceed the peak.
  return std::min(v, peak);
}

void IONCO1(const ExpLimit& EXP_LIMIT, const ModelConstants& MODEL_CONSTANTS, float h, float xhi, float lat, float f107, float month, Array1<float, 4>& pct) {
  const float d2r = MODEL_CONSTANTS.DEG_TO_RAD;
  float sum = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    pct(i) = ion_peak_value(EXP_LIMIT, IONCO1_TABLES[i - 1], h, xhi * d2r, lat * d2r, f107, month);
    sum += pct(i);
  }
  // Scaling waits until all four values are summed: 90, 30, 0, 0 becomes 75, 25, 0, 0. If every
  // ion vanishes, all stay 0 and nothing is divided by zero.
  for (int i = 1; i <= 4; ++i) pct(i) = sum > 0.0f ? pct(i) / sum * 100.0f : 0.0f;
}

void APROK(const Array1<int32_t, 7>& no_count, const Array1<int32_t, 7>& o2_count,
           const AprokNodes& no_h, const AprokNodes& o2_h, const AprokNodes& no_v,
           const AprokNodes& o2_v, const AprokNodes& no_g, const AprokNodes& o2_g, float h,
           float xhi, float& noplus, float& o2plus) {
  // The first column at or above xhi; angles outside 20..90 take the end column.
  int j = 7;
  for (int i = 1; i <= 7; ++i)
    if (APROK_ZENITH[i - 1] >= xhi) {
      j = i;
      break;
    }
  auto at = [&](int col, float& no, float& o2) {
    no = column_value(no_count(col), no_h(col), no_v(col), no_g(col), h);
    o2 = column_value(o2_count(col), o2_h(col), o2_v(col), o2_g(col), h);
  };
  float no_up, o2_up;
  at(j, no_up, o2_up);
  // Returning here for j = 1 also keeps the j - 2 index below from going negative.
  if (j == 1 || xhi >= APROK_ZENITH[j - 1]) {  // a node angle or outside the columns
    noplus = no_up;
    o2plus = o2_up;
    return;
  }
  float no_lo, o2_lo;
  at(j - 1, no_lo, o2_lo);
  // For xhi = 65, j is 4 and f = (65 - 60) / (70 - 60) = 0.5.
  const float f = (xhi - APROK_ZENITH[j - 2]) / (APROK_ZENITH[j - 1] - APROK_ZENITH[j - 2]);
  noplus = no_lo + (no_up - no_lo) * f;
  o2plus = o2_lo + (o2_up - o2_lo) * f;
}

void IONCO2(float h, float xhi, int32_t month, float f107, float& noplus, float& o2plus,
            float& cluster, float& oplus) {
  const float z = std::clamp(xhi, 20.0f, 90.0f);
  const AprokSet(&sets)[2] = APROK_SETS[month_group(month)];
  float no70 = 0.0f, o270 = 0.0f, no140 = 0.0f, o2140 = 0.0f;
  // sets[0] belongs to flux 70 and sets[1] to flux 140; only those needed are evaluated. Outside
  // that range the nearer set is used unchanged, and f107 = 105 gives their mean.
  if (f107 < 140.0f) aprok_set(sets[0], h, z, no70, o270);
  if (f107 > 70.0f) aprok_set(sets[1], h, z, no140, o2140);
  if (f107 <= 70.0f) {
    noplus = no70;
    o2plus = o270;
  } else if (f107 >= 140.0f) {
    noplus = no140;
    o2plus = o2140;
  } else {
    noplus = no70 + (f107 - 70.0f) * (no140 - no70) / 70.0f;
    o2plus = o270 + (f107 - 70.0f) * (o2140 - o270) / 70.0f;
  }
  // Taken before rounding, and held at 0 when the two molecular ions together exceed 100.
  const float rest = std::max(0.0f, 100.0f - (noplus + o2plus));
  cluster = h < 100.0f ? rest : 0.0f;
  oplus = h < 100.0f ? 0.0f : rest;
  // Whole percent, halves away from zero.
  noplus = std::round(noplus);
  // Each share is rounded on its own, so the total can miss 100: 33.5, 33.5 and 33 become 34, 34
  // and 33.
  o2plus = std::round(o2plus);
  cluster = std::round(cluster);
  oplus = std::round(oplus);
}

// pct holds O+, H+, N+, He+, NO+, O2+ and cluster ions in that order. Each branch fills only some
// of them, so all are cleared first. The lower branch drops any fraction of month.
void IONCOM_NEW(const ExpLimit& EXP_LIMIT, const ModelConstants& MODEL_CONSTANTS, float h, float xhi, float lat, float f107, float month, Array1<float, 7>& pct) {
  for (float& v : pct) v = 0.0f;
  if (h > 300.0f) {
    Array1<float, 4> light{};
    IONCO1(EXP_LIMIT, MODEL_CONSTANTS, h, xhi, lat, f107, month, light);
    for (int i = 1; i <= 4; ++i) pct(i) = light(i);
  } else {
    IONCO2(h, xhi, static_cast<int32_t>(month), f107, pct(5), pct(6), pct(7), pct(1));
  }
}

}  // namespace qor
