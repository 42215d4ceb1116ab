/*
 * Fits a sum of four layer functions to log densities by weighted least squares, and evaluates two
 * table-based quantities: disturbance changes of foF2 and hmF2, and a drift. INILAY chooses the
 * points, weights, centres and scales, LSKNM turns them into normal equations and LNGLSN solves
 * these; a singular system comes back up as a flag and ends as a quality code. The reference point
 * passed to INILAY carries state from call to call. LSTID and VDRIFT stand apart from that chain.
 */
#include "model/peaks/disturbance_drift.h"

#include <cmath>

#include "model/profile/profile_extra.h"
#include "model/profile/transition.h"
#include "platform/io/format.h"
#include "platform/io/units.h"

namespace qor {

// Gaussian elimination without row exchanges, then back substitution. The solution is left in row
// n of a, not in b, and both are overwritten.
void LNGLSN(int32_t n, Matrix5& a, Array1<float, 5>& b, bool& singular) {
  singular = false;
  if (n < 1 || n > 5) {
    singular = true;
    return;
  }
  for (int k = 1; k <= n - 1; ++k) {
    // Rows below the diagonal up to the first larger one; the diagonal row
    // stays the pivot.
    int small = 0;
    // A row larger than the pivot ends the count early, so small stays below n - k and the column
    // is still eliminated.
    for (int l = k + 1; l <= n; ++l) {
      if (std::fabs(a(l, k)) > std::fabs(a(k, k))) break;
      if (std::fabs(a(l, k)) < 1E-8f) ++small;
    }
    if (std::fabs(a(k, k)) < 1E-10f) {
      singular = true;
      return;
    }
    if (small == n - k) continue;  // nothing to eliminate in this column
    const float q = 1.0f / a(k, k);
    for (int l = k + 1; l <= n; ++l) {
      if (std::fabs(a(l, k)) < 1E-8f) continue;
      const float f = a(l, k) * q;
      a(l, k) = 0.0f;
      b(l) -= f * b(k);
      for (int m = k + 1; m <= n; ++m) a(l, m) -= f * a(k, m);
    }
  }
  // Row n can hold the solution because its entries left of the diagonal are spent: row k reads
  // the unknowns k+1 .. n from there.
  for (int k = n; k >= 1; --k) {
    float x = 0.0f;
    // A pivot under 1E-6 gives a zero unknown without raising singular. The last pivot meets only
    // this test, as the elimination stops at n - 1.
    if (std::fabs(a(k, k)) >= 1E-6f) {
      float s = b(k);
      for (int m = k + 1; m <= n; ++m) s -= a(k, m) * a(n, m);
      x = s / a(k, k);
    }
    a(n, k) = x;
  }
}

// The first m0 conditions fix values, the next m1 slopes, the rest curvatures. var is written only
// on success, so a singular system leaves the caller's amplitudes as they were.
void LSKNM(const ExpLimit& EXP_LIMIT, int32_t n, int32_t m, int32_t m0, int32_t m1, float hm, const Array1<float, 5>& sc,
           const Array1<float, 5>& hx, const Array1<float, 10>& w, const Array1<float, 10>& x,
           const Array1<float, 10>& y, Array1<float, 5>& var, bool& singular) {
  if (n < 1 || n > 5 || m < 0 || m > 10) {
    singular = true;
    return;
  }
  // Design values: fit values, then slopes, then curvatures.
  float d[5][10];
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) {
      if (i <= m0) d[j - 1][i - 1] = RLAY(EXP_LIMIT, x(i), hm, sc(j), hx(j));
      else if (i <= m0 + m1) d[j - 1][i - 1] = D1LAY(EXP_LIMIT, x(i), hm, sc(j), hx(j));
      else d[j - 1][i - 1] = D2LAY(EXP_LIMIT, x(i), hm, sc(j), hx(j));
    }
  Matrix5 a{};
  Array1<float, 5> b{};
  for (int j = 1; j <= n; ++j) {
    for (int k = 1; k <= n; ++k) {
      float s = 0.0f;
      for (int i = 1; i <= m; ++i) s += w(i) * d[k - 1][i - 1] * d[j - 1][i - 1];
      a(j, k) = s;
    }
    float s = 0.0f;
    for (int i = 1; i <= m; ++i) s += w(i) * y(i) * d[j - 1][i - 1];
    b(j) = s;
  }
  LNGLSN(n, a, b, singular);
  if (!singular)
    for (int j = 1; j <= n; ++j) var(j) = a(n, j);
}

// Densities enter the fit as log10 ratios to nmf2. On return quality is 0 if the first fit was
// accepted, 1 if the retry was solved, 2 if that was singular too.
void INILAY(const ExpLimit& EXP_LIMIT, InilayReference& reference, bool night, float nmf2, float nmf1, float nme, float n_valley, float hmf2, float hmf1,
            float hme, float hv1, float hv2, float h_half, Array1<float, 4>& hxl,
            Array1<float, 4>& scl, Array1<float, 4>& amp, int32_t& quality) {
  // Reference point of the weight of point 2; a day without an F1 layer
  // keeps the one of the previous call.
  float& ref_h = reference.h;
  float& ref_n = reference.n;

  const float log_e = std::log10(nme / nmf2);
  const float log_v = std::log10(n_valley / nmf2);
  Array1<float, 10> x{}, y{}, w{};
  // Point 1 is the half-density height (log10 of 0.5 is -0.30103). Point 5 mirrors hv2 about hme:
  // hme = 110 and hv2 = 125 put it at 95.
  x = {{h_half, hv1, hv2, hme, hme - (hv2 - hme)}};
  y = {{-0.30103f, log_e, log_v, log_e, log_v}};
  w(2) = 1.0f;
  w(3) = 2.0f;
  w(4) = 5.0f;
  // With hmf2 = 300 and h_half = 200, s0 is 0.7 * 78.4 = 54.9 and the first scale 43.9.
  const float s0 = 0.7f * (56.8f + 0.216f * (hmf2 - h_half));
  scl = {{0.8f * s0, 10.0f, 9.0f, 6.0f}};
  hxl(3) = hv2;

  int32_t m = 0;
  float retry_centre = 0.0f;
  // Night has five value conditions and two slopes, day six and two; the slope targets are the
  // zeros left in y.
  if (night) {
    m = 7;
    hxl(1) = h_half;
    retry_centre = 0.4f * hmf2 + 30.0f;
    hxl(2) = (hmf2 + hv1) / 2.0f;
    hxl(4) = hme;
    x(6) = hv2;  // zero-slope conditions
    x(7) = hme;
    w = {{1.0f, 1.0f, 3.0f, 5.0f, 0.5f, 50.0f, 500.0f}};
    ref_h = h_half;
    ref_n = nmf2 / 2.0f;
  } else {
    m = 8;
    hxl(1) = 0.9f * hmf2;
    retry_centre = h_half;
    hxl(2) = hmf1;
    hxl(4) = hme - 6.0f;
    x(7) = hv2;  // zero-slope conditions
    x(8) = hme;
    w(5) = 1.0f;
    w(7) = 50.0f;
    w(8) = 500.0f;
    if (nmf1 > 0.0f) {
      const float log_f1 = std::log10(nmf1 / nmf2);
      x(6) = hmf1;
      y(6) = log_f1;
      w(6) = 3.0f;
      // Half weight when h_half and hmf1 are ordered one way in height and the other way in
      // density.
      w(1) = (hmf1 - h_half) * (nmf1 - nmf2 / 2.0f) < 0.0f ? 0.5f
                                                            : EPST(EXP_LIMIT, -0.30103f - log_f1, 0.1f, 0.15f);
      if (h_half > hmf1) {
        ref_h = hmf1;
        ref_n = nmf1;
      } else {
        ref_h = h_half;
        ref_n = nmf2 / 2.0f;
      }
    } else {
      hxl(2) = (hmf2 + h_half) / 2.0f;
      // A zero weight drops this point from the sums while the slope conditions keep places 7 and
      // 8.
      x(6) = hmf1;
      w(6) = 0.0f;
      w(1) = 1.0f;
    }
  }
  if ((hv1 - ref_h) * (nme - ref_n) < 0.0f || hv2 + 5.0f >= hv1) w(2) = 0.5f;

  auto fit = [&](bool& singular) {
    Array1<float, 5> sc{}, hx{}, var{};
    for (int i = 1; i <= 4; ++i) {
      sc(i) = scl(i);
      hx(i) = hxl(i);
      var(i) = amp(i);
    }
    LSKNM(EXP_LIMIT, 4, m, m - 2, 2, hmf2, sc, hx, w, x, y, var, singular);
    for (int i = 1; i <= 4; ++i) amp(i) = var(i);
  };
  quality = 0;
  bool singular = false;
  fit(singular);
  // The retry moves only the first layer's centre; a large amplitude after it is accepted with
  // quality 1.
  if ((singular || std::fabs(amp(1)) > 10.0f) && quality == 0) {
    quality = 1;
    hxl(1) = retry_centre;
    fit(singular);
  }
  if (singular) quality = 2;
}

// lat is replaced by its absolute value in the caller's variable. Both changes are zeroed first,
// so an early return reports none.
void LSTID(float& lat, int32_t season, float r, float ae, float& lt, float sunrise, float sunset,
           float onset, float& dfof2, float& dhmf2) {
  dfof2 = 0.0f;
  dhmf2 = 0.0f;
  const bool night_shift = onset > 12.0f && lt < sunrise;
  lat = std::fabs(lat);
  if (lat > 65.0f || ae < 500.0f) {
    write_list(kDefaultOutput, {"LSTID are for AE>500. and ABS(FI)<65."});
    return;
  }
  // The delay shrinks with latitude: at 45 degrees it is 0.65 h, so onset 22 gives t0 = 22.65, and
  // lt = 1 before sunrise counts as 25, inside the five-hour window.
  const float t0 = onset + (109.0f - 1.5571f * lat) / 60.0f;
  if (sunrise < t0 && t0 < sunset) {
    write_fmt(kDefaultOutput, "(A)", {" LSTID are only at night"});
    return;
  }
  if (season < 1 || season > 2) return;  // no table for another season index
  const float t = night_shift ? lt + 24.0f : lt;
  if (t0 < t && t <= t0 + 5.0f) {
    // Latitude band of 10 degrees centred on 0, 10, .., 60; 65 itself in the last.
    int band = 7;
    for (int i = 1; i <= 7; ++i)
      if (static_cast<float>((i - 1) * 10 - 5) <= lat && lat < static_cast<float>((i - 1) * 10 + 5)) {
        band = i;
        break;
      }
    const int ae_level = ae <= 755.0f ? 1 : ae < 1000.0f ? 2 : 3;
    const float dt = t - t0;
    auto changes = [&](int solar, float& df, float& dh) {
      // Band runs fastest, then season: band 5, season 2, ae_level 3, solar 2 give i2 = 26 and i4
      // = 82.
      const int i2 = band + 7 * (season - 1) + 14 * (solar - 1);
      const int i4 = band + 7 * (season - 1) + 14 * (ae_level - 1) + 42 * (solar - 1);
      df = LSTID_A(i2) * ae + LSTID_B(i2);
      dh = LSTID_P(i4) * std::pow(dt, LSTID_Q(i4)) * std::exp(LSTID_S(i4) * dt) + LSTID_T(i4);
    };
    float df20 = 0.0f, dh20 = 0.0f, df120 = 0.0f, dh120 = 0.0f;
    changes(1, df20, dh20);
    changes(2, df120, dh120);
    // Linear in r between the two solar tables and held constant outside 20 .. 120; r = 70 gives
    // their mean.
    if (r <= 20.0f) {
      dfof2 = df20;
      dhmf2 = dh20;
    } else if (r >= 120.0f) {
      dfof2 = df120;
      dhmf2 = dh120;
    } else {
      dfof2 = df20 + (r - 20.0f) * (df120 - df20) / 100.0f;
      dhmf2 = dh20 + (r - 20.0f) * (dh120 - dh20) / 100.0f;
    }
  }
}

// Sums products of 13 time splines, 8 longitude splines and the six factors f, weighted by the
// coefficients.
void VDRIFT(float lt, float lon, const Array1<float, 2>& param, float& drift) {
  Array1<float, 6> f{};
  G(param, f, lon);
  float sum = 0.0f;
  for (int i = 1; i <= 13; ++i) {
    const float bt = BSPL4_TIME(i, lt);
    if (bt == 0.0f) continue;
    for (int j = 1; j <= 8; ++j) {
      const float bl = BSPL4_LONG(j, lon);
      if (bl == 0.0f) continue;
      // The factor index runs fastest, then longitude, then time: i = 2, j = 3, k = 4 reads entry
      // 64 of the 624 used.
      for (int k = 1; k <= 6; ++k) sum += bt * bl * f(k) * VDRIFT_COEFF(((i - 1) * 8 + j - 1) * 6 + k);
    }
  }
  drift = sum;
}

}  // namespace qor
