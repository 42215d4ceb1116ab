#include "model/plasma/ion_standard.h"

#include <algorithm>
#include <cmath>

#include "model/profile/transition.h"

namespace qor {

namespace {

// Parameter fields: sets of 4 header numbers (latitude class, solar class,
// season class, day/night; -11 matches any) and their values.

// O+: o1..o12, three Epstein steps in cos(zenith angle) (value for large
// cos, value for small cos, width, centre) for the first and second
// gradient and the first gradient-change height.
constexpr float OPLUS_FIELD[80] = {
    -11, -11, 4, -11, 0.08018f, 0.13027f, 0.04216f, 0.25f, -0.00686f, 0.00999f, 5.113f, 0.1f, 170, 180, 0.1175f, 0.15f,
    -11, 1, 2, -11, 0.069f, 0.161f, 0.254f, 0.18f, 0.0161f, 0.0216f, 0.03014f, 0.1f, 152, 167, 0.04916f, 0.17f,
    -11, 2, 2, -11, 0.072f, 0.092f, 0.014f, 0.21f, 0.01389f, 0.03863f, 0.05762f, 0.12f, 165, 168, 0.008f, 0.258f,
    -11, 1, 3, -11, 0.091f, 0.088f, 0.008f, 0.34f, 0.0067f, 0.0195f, 0.04f, 0.1f, 158, 172, 0.01f, 0.24f,
    -11, 2, 3, -11, 0.083f, 0.102f, 0.045f, 0.03f, 0.00127f, 0.01f, 0.05f, 0.09f, 167, 185, 0.015f, 0.18f,
};

// H+: u1 the upper gradient-change height of O+ (km), u2 and u3 the two
// uppermost O+ gradients (1/km), u4 the height that places the third change.
constexpr float HPLUS_FIELD[32] = {
    1, -11, -11, 1, 695, -0.000781f, -0.00264f, 2177,
    1, -11, -11, 2, 570, -0.002f, -0.0052f, 1040,
    2, -11, -11, 1, 695, -0.000786f, -0.00165f, 3367,
    2, -11, -11, 2, 575, -0.00126f, -0.00524f, 1380,
};

// O2+: q1, q2 reference height and percentage; then (constant, cos
// coefficient) pairs: first and second gradient-change heights, first,
// second and third gradients.
constexpr float O2PLUS_FIELD[80] = {
    -11, 1, 2, -11, 160, 31, 130, -10, 198, 0, 0.05922f, -0.07983f, -0.00397f, 0.00085f, -0.00313f, 0,
    -11, 2, 2, -11, 140, 30, 130, -10, 190, 0, 0.05107f, -0.07964f, 0.00097f, -0.01118f, -0.02614f, -0.09537f,
    -11, 1, 3, -11, 140, 37, 125, 0, 182, 0, 0.0307f, -0.04968f, -0.00248f, -0.02451f, -0.00313f, 0,
    -11, 2, 3, -11, 140, 37, 125, 0, 170, 0, 0.02806f, -0.04716f, 0.00066f, -0.02763f, -0.02247f, -0.01919f,
    -11, -11, 4, -11, 140, 45, 136, -9, 181, -26, 0.02994f, -0.04879f, -0.01396f, 0.00089f, -0.09929f, 0.05589f,
};

// Bound on the adjustment loops of the set-up; the fixed fields end them
// after a few hundred steps at most.
constexpr int MAX_ADJUST = 100000;

// Epstein transition in double precision (the formula of EPTR).
double eptr_double(const ExpLimit& EXP_LIMIT, double x, double width, double centre) {
  const double d = (x - centre) / width;
  if (std::fabs(d) < EXP_LIMIT.EXP_ARG_MAX) return std::log1p(std::exp(d));
  return d > 0.0 ? d : 0.0;
}

// Exponent S of RPID, summed in double precision.
double rpid_exponent(const ExpLimit& EXP_LIMIT, float h, float h0, int32_t m, std::span<const float> g,
                     std::span<const int32_t> w, std::span<const float> s) {
  if (g.empty()) return 0.0;
  const int32_t limit = static_cast<int32_t>(std::min({g.size() - 1, w.size(), s.size()}));
  m = std::clamp(m, 0, limit);
  double sum = (static_cast<double>(h) - h0) * g[0];
  for (int32_t i = 0; i < m; ++i) {
    const double wi = static_cast<double>(w[i]);
    sum += (static_cast<double>(g[i + 1]) - g[i]) *
           (eptr_double(EXP_LIMIT, h, wi, s[i]) - eptr_double(EXP_LIMIT, h0, wi, s[i])) * wi;
  }
  return sum;
}

// RPID in double precision: the O+ profile is flat to about 1E-7 over tens
// of km around its peak, below the resolution of single precision, so the
// peak search of the set-up compares values of this form.
double rpid_double(const ExpLimit& EXP_LIMIT, float h, float h0, float p0, int32_t m, std::span<const float> g,
                   std::span<const int32_t> w, std::span<const float> s) {
  const double sum = rpid_exponent(EXP_LIMIT, h, h0, m, g, w, s);
  const double lim = EXP_LIMIT.EXP_ARG_MAX;
  if (std::fabs(sum) < lim) return p0 * std::exp(sum);
  return sum > 0.0 ? p0 * std::exp(lim) : 0.0;
}

double oplus_at(const ExpLimit& EXP_LIMIT, const IonParams& p, float h) {
  return rpid_double(EXP_LIMIT, h, p.OPLUS_REF_H, p.OPLUS_REF_PCT, p.OPLUS_NSTEP, p.OPLUS_SLOPE, p.OPLUS_WIDTH,
              p.OPLUS_STEP_H);
}

float o2plus_at(const ExpLimit& EXP_LIMIT, const IonParams& p, float h) {
  return RPID(EXP_LIMIT, h, p.O2PLUS_REF_H, p.O2PLUS_REF_PCT, 2, p.O2PLUS_SLOPE, p.O2PLUS_WIDTH,
              p.O2PLUS_STEP_H);
}

}  // namespace

void KOEFP1(Array1<float, 80>& field) { std::copy(std::begin(OPLUS_FIELD), std::end(OPLUS_FIELD), field.begin()); }
void KOEFP2(Array1<float, 32>& field) { std::copy(std::begin(HPLUS_FIELD), std::end(HPLUS_FIELD), field.begin()); }
void KOEFP3(Array1<float, 80>& field) { std::copy(std::begin(O2PLUS_FIELD), std::end(O2PLUS_FIELD), field.begin()); }

bool SUFE(std::span<const float> field, const Array1<float, 4>& wanted, int32_t m,
          std::span<float> values) {
  const std::size_t count = static_cast<std::size_t>(std::clamp<int32_t>(m, 0, static_cast<int32_t>(values.size())));
  const std::size_t set_size = 4 + static_cast<std::size_t>(std::max<int32_t>(m, 0));
  for (std::size_t p = 0; p + set_size <= field.size(); p += set_size) {
    bool match = true;
    for (int i = 0; i < 4; ++i) {
      const float h = field[p + i];
      if (!(h <= -10.0f || h == wanted(i + 1))) match = false;
    }
    if (match) {
      std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(p + 4), count, values.begin());
      return true;
    }
  }
  std::fill_n(values.begin(), count, 0.0f);
  return false;
}

// The exponent is summed in double precision as in the peak search: in
// single precision its rounding on the nearly flat O+ profile just above the
// split height makes the remainder, and so H+ and He+, slightly negative.
float RPID(const ExpLimit& EXP_LIMIT, float h, float h0, float p0, int32_t m, std::span<const float> g,
           std::span<const int32_t> w, std::span<const float> s) {
  const float sum = static_cast<float>(rpid_exponent(EXP_LIMIT, h, h0, m, g, w, s));
  const float lim = EXP_LIMIT.EXP_ARG_MAX;
  float factor;
  if (std::fabs(sum) < lim) factor = std::exp(sum);
  else factor = sum > 0.0f ? std::exp(lim) : 0.0f;
  return p0 * factor;
}

void RDHHE(float h, float hs, float oplus, float o2plus, float no_ratio, float he_share,
           float& hplus, float& heplus) {
  hplus = 0.0f;
  heplus = 0.0f;
  if (h <= hs) return;
  const float rest = 100.0f - oplus - o2plus - no_ratio * o2plus;
  hplus = (1.0f - he_share / 100.0f) * rest;
  heplus = rest * he_share / 100.0f;
}

float RDNO(float h, float hs, float o2plus, float oplus, float no_ratio) {
  if (h > hs) return no_ratio * o2plus;
  return 100.0f - o2plus - oplus;
}

void CAL_COMPOSITION_PARA(const ModelContext& m) {
  const ExpLimit& EXP_LIMIT = m.fixed.EXP_LIMIT;
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  IonParams& ION_PARAMS = m.point.ION_PARAMS;
  const EValley& E_VALLEY = m.point.E_VALLEY;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  IonParams& p = ION_PARAMS;

  // 1. Class keys of the point.
  const float lat_class = GEOMAG_COORDS.ABS_GLAT < 30.0f ? 1.0f : 2.0f;
  const float solar_class = SOLAR_INDEX.COV < 100.0f ? 1.0f : 2.0f;
  const float season_class = TIME_SEASON.SEASON == 1 ? 3.0f : static_cast<float>(TIME_SEASON.SEASON);
  const float day_night = E_VALLEY.VALLEY_NIGHT ? 2.0f : 1.0f;
  const Array1<float, 4> wanted{{lat_class, solar_class, season_class, day_night}};

  // 2. One set from each field.
  Array1<float, 80> field80{};
  Array1<float, 32> field32{};
  Array1<float, 12> o{}, q{};
  Array1<float, 4> u{};
  KOEFP1(field80);
  SUFE(field80, wanted, 12, o);
  KOEFP2(field32);
  SUFE(field32, wanted, 4, u);
  KOEFP3(field80);
  SUFE(field80, wanted, 12, q);

  // 3. cos(zenith angle), 0 with the sun below the horizon.
  const float xhi = SUN_GEOMETRY.XHI;
  const float c = std::fabs(xhi) <= 90.0f ? std::cos(xhi * MODEL_CONSTANTS.DEG_TO_RAD) : 0.0f;

  // 4-6. O+ profile.
  p.OPLUS_NSTEP = 4;
  p.OPLUS_REF_PCT = 100.0f;
  p.OPLUS_SLOPE(1) = EPSTEP(EXP_LIMIT, o(1), o(2), o(3), o(4), c);
  p.OPLUS_SLOPE(2) = EPSTEP(EXP_LIMIT, o(5), o(6), o(7), o(8), c);
  p.OPLUS_SLOPE(3) = 0.0f;
  p.OPLUS_STEP_H(1) = EPSTEP(EXP_LIMIT, o(9), o(10), o(11), o(12), c);
  p.OPLUS_STEP_H(2) = solar_class == 2.0f && season_class == 2.0f ? 237.0f : 290.0f;
  p.OPLUS_STEP_H(4) = u(1);
  p.OPLUS_SLOPE(4) = u(2);
  p.OPLUS_SLOPE(5) = u(3);
  auto third_change = [&] {
    return (MODEL_CONSTANTS.LN_100 - (u(1) - u(4)) * p.OPLUS_SLOPE(5)) / p.OPLUS_SLOPE(4) + u(1);
  };
  p.OPLUS_STEP_H(3) = third_change();
  for (int n = 0; n < MAX_ADJUST && !(p.OPLUS_STEP_H(3) > p.OPLUS_STEP_H(2) + 20.0f); ++n) {
    p.OPLUS_SLOPE(4) -= 0.001f;
    p.OPLUS_STEP_H(3) = third_change();
  }
  p.OPLUS_REF_H = (p.OPLUS_STEP_H(3) + p.OPLUS_STEP_H(2)) / 2.0f;

  // 7. Climb to the O+ peak in steps of 5, 1, 0.2, 0.04 km: the split height.
  float h = p.OPLUS_STEP_H(2), step = 5.0f;
  double peak = 0.0;
  for (int n = 0; n < MAX_ADJUST; ++n) {
    h += step;
    const double value = oplus_at(EXP_LIMIT, p, h);
    if (value > peak) {
      peak = value;
      continue;
    }
    if (step <= 0.1f) break;
    h -= step;
    step /= 5.0f;
  }
  p.ION_SPLIT_H = h - step / 2.0f;

  // 8. O+ below 100 % at the split height; the remainder R.
  auto oplus_split = [&] {
    return RPID(EXP_LIMIT, p.ION_SPLIT_H, p.OPLUS_REF_H, p.OPLUS_REF_PCT, p.OPLUS_NSTEP, p.OPLUS_SLOPE,
                p.OPLUS_WIDTH, p.OPLUS_STEP_H);
  };
  float oplus = oplus_split();
  for (int n = 0; n < MAX_ADJUST && oplus >= 100.0f; ++n) {
    p.OPLUS_REF_PCT -= 0.01f;
    oplus = oplus_split();
  }
  const float rest = 100.0f - oplus;

  // 9. O2+ profile, its reference point moved to the middle of the two
  // gradient changes.
  p.O2PLUS_STEP_H(1) = q(3) + q(4) * c;
  p.O2PLUS_STEP_H(2) = q(5) + q(6) * c;
  p.O2PLUS_SLOPE(1) = q(7) + q(8) * c;
  p.O2PLUS_SLOPE(2) = q(9) + q(10) * c;
  p.O2PLUS_SLOPE(3) = q(11) + q(12) * c;
  const float g = q(1) <= p.O2PLUS_STEP_H(1) ? p.O2PLUS_SLOPE(1) : p.O2PLUS_SLOPE(2);
  const float log_ref = (p.O2PLUS_STEP_H(1) - q(1)) * g + std::log(q(2));
  p.O2PLUS_REF_H = (p.O2PLUS_STEP_H(1) + p.O2PLUS_STEP_H(2)) / 2.0f;
  p.O2PLUS_REF_PCT = std::exp((p.O2PLUS_REF_H - p.O2PLUS_STEP_H(1)) * p.O2PLUS_SLOPE(2) + log_ref);

  // 10-11. O2+ within the remainder at the split height; NO+ / O2+ above it.
  float o2plus = o2plus_at(EXP_LIMIT, p, p.ION_SPLIT_H);
  for (int n = 0; n < MAX_ADJUST && o2plus > rest; ++n) {
    p.O2PLUS_SLOPE(3) -= 0.02f;
    o2plus = o2plus_at(EXP_LIMIT, p, p.ION_SPLIT_H);
  }
  p.NO_RATIO = o2plus >= 1.0f ? (rest - o2plus) / o2plus : 0.0f;
}

}  // namespace qor
