#include "model/geometry/geomag.h"

#include <array>
#include <cmath>

#include <emmintrin.h>

namespace qor {

namespace {

float clamp_unit(float v) {
  if (v > 1.0f) return 1.0f;
  if (v < -1.0f) return -1.0f;
  return v;
}

// arcsin(I / sqrt(I^2 + cos(lat))), I in radians, given cos(lat); in radians.
// The cosine of a latitude of +-90 deg comes out slightly negative in single
// precision: held at 0.
float modified_dip_rad(float rdip, float cos_lat) {
  const float den = std::sqrt(rdip * rdip + std::fmax(cos_lat, 0.0f));
  return den > 0.0f ? std::asin(clamp_unit(rdip / den)) : 0.0f;
}

// Below this cosine of the output latitude the point is at a pole of the
// target system (within about 0.0001 deg), where the longitude is undefined.
constexpr float kPoleCos = 2.0e-6f;

// Longitude (deg, 0..360) from its cosine u and the sign of its sine q,
// both already divided by the cosine c of the latitude; 0 at a pole.
float longitude_from(const ModelConstants& MODEL_CONSTANTS, float q_num, float u_num, float c) {
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  if (std::fabs(c) < kPoleCos) return 0.0f;
  const float q = q_num / c;
  const float u = clamp_unit(u_num / c);
  float lon = std::acos(u);
  if (q < 0.0f) lon = 360.0f * dtr - lon;
  return lon / dtr;
}

}  // namespace

void GGM(const ModelConstants& MODEL_CONSTANTS, int32_t dir, float& glat, float& glon, float& mlat, float& mlon) {
  // Dipole pole 11.4 deg from the geographic pole; longitude offset 69.8 deg.
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  const float cb = std::cos(11.4f * dtr);
  const float sb = std::sin(11.4f * dtr);
  if (dir == 0) {
    const float y = (glon + 69.8f) * dtr;
    const float lat = glat * dtr;
    const float s = clamp_unit(cb * std::sin(lat) + std::cos(y) * std::cos(lat) * sb);
    const float m = std::asin(s);
    const float c = std::cos(m);
    mlat = m / dtr;
    mlon = longitude_from(MODEL_CONSTANTS, std::sin(y) * std::cos(lat),
                          -sb * std::sin(lat) + std::cos(y) * std::cos(lat) * cb, c);
  } else {
    const float m = mlat * dtr;
    const float l = mlon * dtr;
    const float s = clamp_unit(cb * std::sin(m) - std::cos(l) * std::cos(m) * sb);
    const float g = std::asin(s);
    const float c = std::cos(g);
    glat = g / dtr;
    const float at_pole = std::fabs(c) < kPoleCos;
    float lon = longitude_from(MODEL_CONSTANTS, std::sin(l) * std::cos(m),
                               sb * std::sin(m) + std::cos(l) * std::cos(m) * cb, c);
    if (!at_pole) {
      lon -= 69.8f;
      if (lon < 0.0f) lon += 360.0f;
    }
    glon = lon;
  }
}

namespace {

// Gauss coefficients (gauss) of the degree-11 main-field model, pre-scaled
// for the recursion below: entry 1 degree 0, entries n*n+1 .. (n+1)^2 the
// 2n+1 terms of degree n; entry 2 holds -g(1,0)/2.
constexpr float kFieldCoeffs[144] = {
    0, 0.1506723, 0.0101742, -0.0286519, 0.0092606, -0.0130846, 0.0089594, -0.0136808,
    -0.0001508, -0.0093977, 0.013065, 0.002052, -0.0121956, -0.0023451, -0.0208555, 0.0068416,
    -0.0142659, -0.0093322, -0.0021364, -0.007891, 0.0045586, 0.0128904, -0.0002951, -0.0237245,
    0.0289493, 0.0074605, -0.0105741, -0.0005116, -0.0105732, -0.0058542, 0.0033268, 0.0078164,
    0.0211234, 0.0099309, 0.0362792, -0.020107, -0.004635, -0.0058722, 0.0011147, -0.0013949,
    -0.0108838, 0.0322263, -0.014739, 0.0031247, 0.0111986, -0.0109394, 0.0058112, 0.2739046,
    -0.0155682, -0.0253272, 0.0163782, 0.020573, 0.0022081, 0.0112749, -0.0098427, 0.0072705,
    0.0195189, -0.0081132, -0.0071889, -0.057997, -0.0856642, 0.188426, -0.7391512, 0.1210288,
    -0.0241888, -0.0052464, -0.0096312, -0.0044834, 0.0201764, 0.0258343, 0.0083033, 0.0077187,
    0.0586055, 0.0102236, -0.0396107, -0.016786, -0.2019911, -0.5810815, 0.0379916, 3.7508268,
    1.813303, -0.056425, -0.0557352, 0.1335347, -0.0142641, -0.1024618, 0.0970994, -0.075183,
    -0.1274948, 0.0402073, 0.038629, 0.1883088, 0.183896, -0.7848989, 0.7591817, -0.9302389,
    -0.856096, 0.663325, -4.636387, -13.259928, 0.1002136, 0.0855714, -0.0991981, -0.0765378,
    -0.0455264, 0.1169326, -0.2604067, 0.1800076, -0.2223685, -0.6347679, 0.5334222, -0.3459502,
    -0.1573697, 0.8589464, 1.781599, -6.3347645, -3.1513653, -9.992775, 13.332764, -35.48973,
    37.346634, -0.5257398, 0.0571474, -0.5421217, 0.240477, -0.1747774, -0.3433644, 0.4829708,
    0.3935944, 0.4885033, 0.8488121, -0.7640999, -1.8884945, 3.2930784, -7.349723, 0.1672821,
    -0.2306652, 10.578215, 12.6031065, 8.657974, 215.521, -27.141922, 22.340576, 1108.6394,
};

// FIELDG's recursion runs twice (k = 1 and k = 3), each pass reading only
// the coefficients and its own values of the level above; the passes have
// the same levels (ih, il), so both run at once: entry H(i) of pass
// k = 1 and of pass k = 3 lie side by side, at h[2 i] and h[2 i + 1]. Each
// lane gets exactly the scalar operations of its pass in their order; a
// pair of lanes is one step of both passes, four lanes two steps.

// kFieldCoeffs with each value twice, as the two passes read G(i).
constexpr std::array<float, 2 * 145> kFieldCoeffPairs = [] {
  std::array<float, 2 * 145> g{};
  for (int i = 1; i <= 144; ++i) g[2 * i] = g[2 * i + 1] = kFieldCoeffs[i - 1];
  return g;
}();

// Entry i of both passes, in lanes 0 and 1 (lanes 2 and 3 zero).
__m128 both(const float* h, int i) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(h + 2 * i))); }
void store_both(float* h, int i, __m128 v) { _mm_storel_pi(reinterpret_cast<__m64*>(h + 2 * i), v); }

// Lanes (s, t, s, t) from the scalars of the two passes.
__m128 lanes(float s, float t) { return _mm_setr_ps(s, t, s, t); }

// The two entries of step m, of both passes:
//   H(il+m+1) = ((G(il+m+1) + w H(ih+m+1)) + p (H(ih+m+3) - H(ih+m-1))) - q (H(ih+m+2) + H(ih+m-2))
//   H(il+m)   = ((G(il+m) + w H(ih+m)) + p (H(ih+m+2) - H(ih+m-2))) + q (H(ih+m+3) + H(ih+m-1)),
// given the six entries a .. f = H(ih+m-2) .. H(ih+m+3) and G(il+m), G(il+m+1)
// in as many lanes as hold steps.
struct StepOut {
  __m128 at_m, at_m1;
};
StepOut step_terms(__m128 a, __m128 b, __m128 c, __m128 d, __m128 e, __m128 f, __m128 g0, __m128 g1, __m128 w, __m128 p,
                   __m128 q) {
  return {_mm_add_ps(_mm_add_ps(_mm_add_ps(g0, _mm_mul_ps(w, c)), _mm_mul_ps(p, _mm_sub_ps(e, a))),
                     _mm_mul_ps(q, _mm_add_ps(f, b))),
          _mm_sub_ps(_mm_add_ps(_mm_add_ps(g1, _mm_mul_ps(w, d)), _mm_mul_ps(p, _mm_sub_ps(f, b))),
                     _mm_mul_ps(q, _mm_add_ps(e, a)))};
}

// Steps m and m+2 of both passes at once.
void two_steps(float* h, int il, int ih, int m, __m128 w, __m128 p, __m128 q) {
  const float* src = h + 2 * (ih + m - 2);  // H(ih+m-2) of pass 1 at src[0]
  const __m128 l0 = _mm_loadu_ps(src), l1 = _mm_loadu_ps(src + 4), l2 = _mm_loadu_ps(src + 8),
               l3 = _mm_loadu_ps(src + 12);
  const __m128 a = _mm_shuffle_ps(l0, l1, _MM_SHUFFLE(1, 0, 1, 0));  // H(ih+m-2), H(ih+m)
  const __m128 b = _mm_shuffle_ps(l0, l1, _MM_SHUFFLE(3, 2, 3, 2));  // H(ih+m-1), H(ih+m+1)
  const __m128 c = _mm_shuffle_ps(l1, l2, _MM_SHUFFLE(1, 0, 1, 0));  // H(ih+m), H(ih+m+2)
  const __m128 d = _mm_shuffle_ps(l1, l2, _MM_SHUFFLE(3, 2, 3, 2));  // H(ih+m+1), H(ih+m+3)
  const __m128 e = _mm_shuffle_ps(l2, l3, _MM_SHUFFLE(1, 0, 1, 0));  // H(ih+m+2), H(ih+m+4)
  const __m128 f = _mm_shuffle_ps(l2, l3, _MM_SHUFFLE(3, 2, 3, 2));  // H(ih+m+3), H(ih+m+5)
  const float* g = kFieldCoeffPairs.data() + 2 * (il + m);  // G(il+m) at g[0]
  const __m128 g_lo = _mm_loadu_ps(g), g_hi = _mm_loadu_ps(g + 4);
  const __m128 g0 = _mm_shuffle_ps(g_lo, g_hi, _MM_SHUFFLE(1, 0, 1, 0));  // G(il+m), G(il+m+2)
  const __m128 g1 = _mm_shuffle_ps(g_lo, g_hi, _MM_SHUFFLE(3, 2, 3, 2));  // G(il+m+1), G(il+m+3)
  const StepOut out = step_terms(a, b, c, d, e, f, g0, g1, w, p, q);
  float* dst = h + 2 * (il + m);  // H(il+m) of pass 1 at dst[0]
  _mm_storeu_ps(dst, _mm_shuffle_ps(out.at_m, out.at_m1, _MM_SHUFFLE(1, 0, 1, 0)));
  _mm_storeu_ps(dst + 4, _mm_shuffle_ps(out.at_m, out.at_m1, _MM_SHUFFLE(3, 2, 3, 2)));
}

// Step m of both passes.
void one_step(float* h, int il, int ih, int m, __m128 w, __m128 p, __m128 q) {
  const float* g = kFieldCoeffPairs.data();
  const StepOut out = step_terms(both(h, ih + m - 2), both(h, ih + m - 1), both(h, ih + m), both(h, ih + m + 1),
                                 both(h, ih + m + 2), both(h, ih + m + 3), both(g, il + m), both(g, il + m + 1), w, p, q);
  store_both(h, il + m, out.at_m);
  store_both(h, il + m + 1, out.at_m1);
}

}  // namespace

void FIELDG(const ModelConstants& MODEL_CONSTANTS, float lat, float lon, float alt_km, float& X, float& Y, float& Z, float& F, float& dip,
            float& dec, float& modip) {
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;

  // Geodetic to geocentric Cartesian, in units of the reference radius
  // 6371.2 km; a^2 = 40680924 km^2, b^2 = 40408588 km^2.
  const float rlat = lat * dtr, rlon = lon * dtr;
  const float ct = std::sin(rlat), st = std::cos(rlat);
  const float d = std::sqrt(40680924.0f - 272336.0f * (ct * ct));
  const float cp = std::cos(rlon), sp = std::sin(rlon);
  const float z = (40408588.0f / d + alt_km) * ct / 6371.2f;
  const float rho = (40680924.0f / d + alt_km) * st / 6371.2f;
  const float x = rho * cp, y = rho * sp;
  const float rq = 1.0f / (x * x + y * y + z * z);
  const float xi1 = x * rq, xi2 = y * rq, xi3 = z * rq;

  constexpr int nmax = 11;
  constexpr int ihmax = nmax * nmax + 1;  // 122
  constexpr int last = ihmax + nmax + nmax;  // 144
  constexpr int imax = nmax + nmax - 1;  // 21
  alignas(16) float h[2 * (last + 1)] = {};  // H(i) of the passes k = 1, 3 at h[2 i], h[2 i + 1]
  for (int i = 2 * ihmax; i < 2 * (last + 1); ++i) h[i] = kFieldCoeffPairs[i];
  const float* g = kFieldCoeffPairs.data();

  // Levels i = imax, imax - 2, .., 3 of both passes; pass k = 3 ends there.
  int i = imax;
  int ih = ihmax;
  do {
    const int il = ih - i;
    const __m128 f = _mm_div_ps(_mm_set1_ps(2.0f), lanes(static_cast<float>(i - 1 + 2), static_cast<float>(i - 3 + 2)));
    const __m128 p = _mm_mul_ps(_mm_set1_ps(xi1), f);
    const __m128 q = _mm_mul_ps(_mm_set1_ps(xi2), f);
    const __m128 w = _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), f), _mm_set1_ps(xi3));
    i -= 2;
    int m = 3;
    for (; m + 2 <= i; m += 4) two_steps(h, il, ih, m, w, p, q);
    if (m <= i) one_step(h, il, ih, m, w, p, q);
    // i >= 1 here:
    //   H(il+2) = ((G(il+2) + w H(ih+2)) + p H(ih+4)) - q (H(ih+3) + H(ih))
    //   H(il+1) = ((G(il+1) + w H(ih+1)) + q H(ih+4)) + p (H(ih+3) - H(ih))
    //   H(il)   = (G(il) + w H(ih)) + 2 (p H(ih+1) + q H(ih+2))
    const __m128 h0 = both(h, ih), h1 = both(h, ih + 1), h2 = both(h, ih + 2), h3 = both(h, ih + 3), h4 = both(h, ih + 4);
    store_both(h, il + 2,
               _mm_sub_ps(_mm_add_ps(_mm_add_ps(both(g, il + 2), _mm_mul_ps(w, h2)), _mm_mul_ps(p, h4)),
                          _mm_mul_ps(q, _mm_add_ps(h3, h0))));
    store_both(h, il + 1,
               _mm_add_ps(_mm_add_ps(_mm_add_ps(both(g, il + 1), _mm_mul_ps(w, h1)), _mm_mul_ps(q, h4)),
                          _mm_mul_ps(p, _mm_sub_ps(h3, h0))));
    store_both(h, il,
               _mm_add_ps(_mm_add_ps(both(g, il), _mm_mul_ps(w, h0)),
                          _mm_mul_ps(_mm_set1_ps(2.0f), _mm_add_ps(_mm_mul_ps(p, h1), _mm_mul_ps(q, h2)))));
    ih = il;
  } while (i >= 3);

  // The last level (i = 1, ih = 2) of pass k = 1 gives its H(1); the field
  // takes H(1) of pass k = 1 and H(2), H(3), H(4) of pass k = 3.
  const int il = ih - i;
  const float f = 2.0f / static_cast<float>(i - 1 + 2);
  const float p = xi1 * f, q = xi2 * f, w = 2.0f * f * xi3;
  const float H1 = g[2 * il] + w * h[2 * ih] + 2.0f * (p * h[2 * (ih + 1)] + q * h[2 * (ih + 2)]);
  auto H = [&h, H1](int n) { return n == 1 ? H1 : h[2 * n + 1]; };

  // Cartesian field components, then total intensity.
  const float S = 0.5f * H(1) + 2.0f * (H(2) * xi3 + H(3) * xi1 + H(4) * xi2);
  const float T = (rq + rq) * std::sqrt(rq);
  const float bx = T * (H(3) - S * x);
  const float by = T * (H(4) - S * y);
  const float bz = T * (H(2) - S * z);
  F = std::sqrt(bx * bx + by * by + bz * bz);

  // Local north, east, down.
  const float b = cp * bx + sp * by;
  Y = cp * by - sp * bx;
  X = st * bz - ct * b;
  Z = -ct * bz - st * b;

  const float rdip = std::asin(clamp_unit(Z / F));
  const float horiz = std::sqrt(X * X + Y * Y);
  const float rdec = horiz > 0.0f ? std::asin(clamp_unit(Y / horiz)) : 0.0f;
  dip = rdip / dtr;
  dec = rdec / dtr;
  modip = modified_dip_rad(rdip, st) / dtr;
}

float modified_dip(const ModelConstants& MODEL_CONSTANTS, float dip, float lat) {
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  return modified_dip_rad(dip * dtr, std::cos(lat * dtr)) / dtr;
}

float dip_latitude(const ModelConstants& MODEL_CONSTANTS, float dip) {
  // arctan(0.5 tan(I)). At |I| = 90 deg the single-precision angle lies just
  // past pi/2, where the tangent changes sign: the dip latitude is +-90 there.
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  const float r = dip * dtr;
  const float t = std::tan(r);
  if ((t < 0.0f) != (r < 0.0f)) return dip < 0.0f ? -90.0f : 90.0f;
  return std::atan(0.5f * t) / dtr;
}

void CAL_GEOMAG(const ModelConstants& MODEL_CONSTANTS, GeomagCoords& GEOMAG_COORDS, int32_t JMAG, float& glat, float& glon, float& mlat, float& mlon) {
  GeomagCoords& C = GEOMAG_COORDS;
  GGM(MODEL_CONSTANTS, JMAG, glat, glon, mlat, mlon);
  C.ABS_GLAT = std::fabs(glat);
  FIELDG(MODEL_CONSTANTS, glat, glon, 300.0f, C.XMA, C.YMA, C.ZMA, C.BET, C.DIP, C.DEC, C.MODIP);
  C.DIP_LAT = dip_latitude(MODEL_CONSTANTS, C.DIP);
  C.ABS_MLAT = std::fabs(mlat);
  C.ABS_MODIP = std::fabs(C.MODIP);
  C.ABS_DIP_LAT = std::fabs(C.DIP_LAT);
}

}  // namespace qor
