#include "model/plasma/temperatures.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/calendar.h"
#include "model/markers.h"
#include "model/plasma/neutral_temp.h"
#include "model/profile/transition.h"

namespace qor {

namespace {

// Heights (km) of the typed electron densities of TEMP_OPT 2.
constexpr float USER_NE_HEIGHT[3] = {300.0f, 400.0f, 600.0f};
// Preset ion-temperature widths (km) at the two lowest nodes; five-node
// points use 5 km there.
constexpr float TI_WIDTH_PRESET = 10.0f;
constexpr float TI_WIDTH_FIVE_NODES = 5.0f;

// HPOL at the current local time, sunrise and sunset.
float day_night(const ModelContext& m, float day, float night, float width = 1.0f) {
  const ExpLimit& EXP_LIMIT = m.fixed.EXP_LIMIT;
  const SunGeometry& SUN_GEOMETRY = m.point.SUN_GEOMETRY;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  return HPOL(EXP_LIMIT, TIME_SEASON.LT, day, night, SUN_GEOMETRY.SAX, SUN_GEOMETRY.SUX, width, width);
}

// Sum of the 81 SPHARM terms weighted by the log10 Te coefficients of
// height k and season group g, as a temperature.
float teba_sum(const Array1<float, 82>& c, int k, int g) {
  float s = 0.0f;
  for (int i = 1; i <= 81; ++i) s += c(i) * TEBA_TABLE(k, g, i);
  return std::pow(10.0f, s);
}

// Height (km) above 500 km where TI first reaches ELTE, found in steps of
// 500, 50, 5 and 0.5 km; false when none below AHH(7).
bool find_ti_te_crossing(const ModelContext& m, float& crossing) {
  const ExpLimit& EXP_LIMIT = m.fixed.EXP_LIMIT;
  const TeProfile& TE_PROFILE = m.point.TE_PROFILE;
  const TiProfile& TI_PROFILE = m.point.TI_PROFILE;
  float x = 500.0f, dx = 500.0f;
  for (;;) {
    x += dx;
    if (x >= TE_PROFILE.AHH(7)) return false;
    if (TI(EXP_LIMIT, TI_PROFILE, x) < ELTE(EXP_LIMIT, TE_PROFILE, x)) continue;
    x -= dx;
    dx /= 10.0f;
    if (dx <= 0.1f) break;
  }
  crossing = x + 5.0f * dx;  // middle of the last 0.5-km step
  return true;
}

}  // namespace

void CAL_TEMPERATURE_PARA(const ModelContext& m) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  TeProfile& TE_PROFILE = m.point.TE_PROFILE;
  TnParams& TN_PARAMS = m.point.TN_PARAMS;
  TiProfile& TI_PROFILE = m.point.TI_PROFILE;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  const ModelOptions& opt = MODEL_OPTIONS;
  const TimeSeason& ts = TIME_SEASON;
  const GeomagCoords& gm = GEOMAG_COORDS;
  const float cov = SOLAR_INDEX.COV;
  TnParams& tn = TN_PARAMS;
  TeProfile& te_p = TE_PROFILE;
  TiProfile& ti_p = TI_PROFILE;

  // 1. Typed electron densities (1/cm^3 -> m^-3); the NOT_GIVEN marker is
  // no density.
  float user_ne[3] = {0.0f, 0.0f, 0.0f};
  bool user_ne_set[3] = {false, false, false};
  if (opt.TEMP_OPT == 2) {
    for (int i = 0; i < 3; ++i) {
      if (opt.NE_USER(i + 1) == NOT_GIVEN) continue;
      user_ne[i] = opt.NE_USER(i + 1) * 1.0E6f;
      user_ne_set[i] = user_ne[i] > 0.0f;
    }
  }

  // 2-4. Neutral parameters at the point's time and at local midnight.
  float t120 = 0.0f;
  CIRA86(MODEL_CONSTANTS, m.caches.tn_latitude_terms, m.caches.tn_local_time_terms, ts.IDAY_YEAR, ts.UT * 3600.0f, gm.GLATI, gm.GLONG, ts.LT, cov, tn.TEXOS, t120, tn.SIGMA);
  float tex_n = tn.TEXOS, t120_n = t120, sig_n = tn.SIGMA;
  if (ts.LT != 0.0f) {
    float ut_midnight = 0.0f;
    LT_UT_HOUR(gm.GLONG, ut_midnight, 0.0f);
    CIRA86(MODEL_CONSTANTS, m.caches.tn_latitude_terms, m.caches.tn_local_time_terms, ts.IDAY_YEAR, ut_midnight * 3600.0f, gm.GLATI, gm.GLONG, 0.0f, cov, tex_n, t120_n,
           sig_n);
  }
  tn.TLBDH = tn.TEXOS - t120;
  const float dif_n = tex_n - t120_n;

  // 5-10. Electron temperature at the seven nodes.
  Array1<float, 7> te{};
  te(1) = t120;
  te_p.AHH(2) = day_night(m, 60.0f * std::exp(-std::pow(gm.MLATI / 22.41f, 2.0f)) + 210.0f, 150.0f);
  te(2) = day_night(m, 800.0f * std::exp(-std::pow(gm.MLATI / 33.0f, 2.0f)) + 1500.0f,
                    TN(150.0f, tex_n, dif_n, sig_n) + 20.0f);
  Array1<float, 6> e{};
  TEBA(MODEL_CONSTANTS, gm.DIP_LAT, ts.LT, ts.SEASON_NORTH, e);
  te(3) = e(1);
  te(4) = e(2);
  te(6) = e(3);
  te(7) = e(4);
  const float x = std::exp(-gm.MLATI / 11.35f);
  te(5) = day_night(m, 2900.0f - 5600.0f * x / ((x + 1.0f) * (x + 1.0f)),
                    839.0f + 1161.0f / (1.0f + std::exp(-(gm.ABS_MLAT - 45.0f) / 5.0f)), 1.5f);
  if (opt.TEMP_OPT == 2) {
    for (int i = 0; i < 3; ++i)
      if (user_ne_set[i]) te(i + 3) = TEDE(USER_NE_HEIGHT[i], user_ne[i], -cov);
  }

  // 11-13. Nodes raised to the neutral temperature; corners corrected for
  // the Epstein transitions; gradients between the corrected nodes.
  auto tn_at = [&](float h) { return TN(h, tn.TEXOS, tn.TLBDH, tn.SIGMA); };
  te(2) = std::max(te(2), tn_at(te_p.AHH(2)));
  float g = (te(2) - te(1)) / (te_p.AHH(2) - te_p.AHH(1));
  for (int i = 2; i <= 6; ++i) {
    te(i + 1) = std::max(te(i + 1), tn_at(te_p.AHH(i + 1)));
    const float g_next = (te(i + 1) - te(i)) / (te_p.AHH(i + 1) - te_p.AHH(i));
    te(i) -= (g_next - g) * te_p.TE_WIDTH(i - 1) * MODEL_CONSTANTS.LN_2;
    g = g_next;
  }
  for (int i = 1; i <= 6; ++i)
    te_p.STTE(i) = (te(i + 1) - te(i)) / (te_p.AHH(i + 1) - te_p.AHH(i));
  te_p.ATE1 = te(1);

  // 14-18. Ion temperature at XSM1 = 430 km by day and by night.
  tn.XSM1 = 430.0f;
  ti_p.TI_NODE_H(1) = tn.XSM1;
  const float z = std::exp(-0.09f * gm.MLATI);
  const float ti_day = std::min(1240.0f - 1400.0f * z / ((z + 1.0f) * (z + 1.0f)), e(6) + 30.0f);
  ti_p.TI_SLOPE(2) = day_night(m, 3.0f, 0.0f);
  const float a = gm.ABS_MLAT * (0.47f + 0.024f * gm.ABS_MLAT) * MODEL_CONSTANTS.DEG_TO_RAD;
  const float q = std::cos(a);
  const float tn_night = TN(430.0f, tex_n, dif_n, sig_n);
  const float bound = std::max(e(5), tn_night);
  float ti_night = 1200.0f - 300.0f * (q < 0.0f ? -1.0f : 1.0f) * std::sqrt(std::fabs(q));
  ti_night = std::max(std::min(ti_night, bound), tn_night);
  const float ti430 = ti_day > ti_night ? day_night(m, ti_day, ti_night) : ti_night;

  // 19-20. Height where the tangent to the neutral profile reaches Ti430
  // at 430 km: the ion temperature leaves the neutral temperature there.
  bool failed = false;
  auto tangent_at_xsm1 = [&tn](float h) { return TEDER(tn, h); };
  REGFA1(130.0f, 500.0f, TEDER(tn, 130.0f), TEDER(tn, 500.0f), 0.01f, ti430, tangent_at_xsm1, failed, ti_p.TI_BASE_H);
  if (failed) ti_p.TI_BASE_H = 200.0f;
  ti_p.TI_BASE_TN = tn_at(ti_p.TI_BASE_H);
  ti_p.TI_SLOPE(1) = failed ? (ti430 - ti_p.TI_BASE_TN) / (tn.XSM1 - ti_p.TI_BASE_H)
                            : DTNDH(ti_p.TI_BASE_H, tn.TEXOS, tn.TLBDH, tn.SIGMA);

  // 21-24. Above the height where Ti reaches Te, Ti follows Te's gradients.
  ti_p.TI_WIDTH(1) = TI_WIDTH_PRESET;
  ti_p.TI_WIDTH(2) = TI_WIDTH_PRESET;
  ti_p.TI_NODES = 2;
  float xc = 0.0f;
  if (!find_ti_te_crossing(m, xc)) return;
  ti_p.TI_NODES = 3;
  ti_p.TI_SLOPE(3) = te_p.STTE(6);
  ti_p.TI_NODE_H(2) = xc;
  if (xc > te_p.AHH(6)) return;
  ti_p.TI_NODES = 4;
  ti_p.TI_SLOPE(3) = te_p.STTE(5);
  ti_p.TI_SLOPE(4) = te_p.STTE(6);
  ti_p.TI_NODE_H(3) = te_p.AHH(6);
  if (xc > te_p.AHH(5)) return;
  ti_p.TI_NODES = 5;
  ti_p.TI_WIDTH(1) = TI_WIDTH_FIVE_NODES;
  ti_p.TI_WIDTH(2) = TI_WIDTH_FIVE_NODES;
  ti_p.TI_SLOPE(3) = te_p.STTE(4);
  ti_p.TI_SLOPE(4) = te_p.STTE(5);
  ti_p.TI_SLOPE(5) = te_p.STTE(6);
  ti_p.TI_NODE_H(3) = te_p.AHH(5);
  ti_p.TI_NODE_H(4) = te_p.AHH(6);
}

float ELTE(const ExpLimit& EXP_LIMIT, const TeProfile& p, float h) {
  float t = p.ATE1 + p.STTE(1) * (h - p.AHH(1));
  for (int i = 1; i <= 5; ++i)
    t += (p.STTE(i + 1) - p.STTE(i)) *
         (EPTR(EXP_LIMIT, h, p.TE_WIDTH(i), p.AHH(i + 1)) - EPTR(EXP_LIMIT, p.AHH(1), p.TE_WIDTH(i), p.AHH(i + 1))) *
         p.TE_WIDTH(i);
  return t;
}

float TI(const ExpLimit& EXP_LIMIT, const TiProfile& p, float h) {
  const int transitions = std::clamp(p.TI_NODES, 1, 5) - 1;
  float t = p.TI_BASE_TN + p.TI_SLOPE(1) * (h - p.TI_BASE_H);
  for (int i = 1; i <= transitions; ++i)
    t += (p.TI_SLOPE(i + 1) - p.TI_SLOPE(i)) *
         (EPTR(EXP_LIMIT, h, p.TI_WIDTH(i), p.TI_NODE_H(i)) - EPTR(EXP_LIMIT, p.TI_BASE_H, p.TI_WIDTH(i), p.TI_NODE_H(i))) *
         p.TI_WIDTH(i);
  return t;
}

float TEDE(float h, float ne, float c) {
  const float t =
      1051.0f + (17.01f * h - 2746.0f) * std::exp(-5.122E-4f * h + (6.094E-12f - 3.353E-14f * h) * ne);
  const float a = std::fabs(c);
  const float factor = c >= 0.0f
                           ? 1.0f + (0.117f + 0.00202f * a) / (1.0f + std::exp(-(a - 102.5f) / 5.0f))
                           : 1.0f + (0.123f + 0.00169f * a) / (1.0f + std::exp(-(a - 115.0f) / 10.0f));
  return factor * t;
}

void TEBA(const ModelConstants& MODEL_CONSTANTS, float dip_lat, float lt, int32_t ns, Array1<float, 6>& e) {
  // Season group: 1 equinox (spring, autumn), 2 solstice; northern winter
  // is the solstice group at the mirrored latitude.
  int group = 1;
  if (ns == 2) {
    group = 2;
  } else if (ns == 4) {
    group = 2;
    dip_lat = -dip_lat;
  }
  const float d2r = MODEL_CONSTANTS.DEG_TO_RAD, h2r = MODEL_CONSTANTS.HOUR_TO_RAD;
  Array1<float, 82> c{};
  float colat = (90.0f - dip_lat) * d2r;
  SPHARM(c, 8, 8, colat, h2r * lt);
  const int kmax = group == 1 ? 4 : 3;
  for (int k = 1; k <= kmax; ++k) e(k) = teba_sum(c, k, group);
  if (group == 2) {  // 3000 km of the solstice group: the other hemisphere's latitude
    dip_lat = -dip_lat;
    colat = (90.0f - dip_lat) * d2r;
    SPHARM(c, 8, 8, colat, h2r * lt);
    e(4) = teba_sum(c, 4, 2);
  }
  for (int j = 1; j <= 2; ++j) {  // 400 km at 0 h and 12 h
    SPHARM(c, 8, 8, colat, h2r * 12.0f * static_cast<float>(j - 1));
    e(j + 4) = teba_sum(c, 2, group);
  }
}

}  // namespace qor
