/*
 * Checks the numerical parts behind the storm-time and equatorial drift corrections against values
 * worked out by hand or from known properties. The tests go from the small linear solver to the
 * weighted layer fit built on known amplitudes, then to the Epstein layer set-up, the travelling
 * disturbance and the vertical drift with its weights and spline bases. The fixture fills the
 * constants before each test, because the layer functions take their exponent limit from them.
 * Outputs are often preset to values that a correct call must replace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/peaks/disturbance_drift.h"
#include "model/profile/profile_extra.h"
#include "model/set_const.h"
#include "platform/io/units.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class DisturbanceDrift : public test::ModelTest {
 protected:
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(DisturbanceDrift, LinearSolverWithoutRowExchange) {
  // Diagonal system: b(k) / a(k,k) in row n.
  Matrix5 a{};
  Array1<float, 5> b{{2.0f, 9.0f, -4.0f, 0.0f, 0.0f}};
  a(1, 1) = 4.0f;
  a(2, 2) = 3.0f;
  a(3, 3) = -2.0f;
  // Starting from true shows that the call itself clears the flag.
  bool singular = true;
  LNGLSN(3, a, b, singular);
  EXPECT_FALSE(singular);
  EXPECT_FLOAT_EQ(a(3, 1), 0.5f);
  EXPECT_FLOAT_EQ(a(3, 2), 3.0f);
  EXPECT_FLOAT_EQ(a(3, 3), 2.0f);

  // A full system: x = (1, -2, 3).
  Matrix5 f{};
  // The large diagonal keeps the pivots away from zero, so elimination works without exchanging
  // rows.
  const float m[3][3] = {{4, 1, 2}, {1, 5, 1}, {2, 1, 6}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) f(i + 1, j + 1) = m[i][j];
  // The right-hand side is the matrix times (1, -2, 3), which gives 8, -6 and 18.
  Array1<float, 5> rhs{{4 - 2 + 6, 1 - 10 + 3, 2 - 2 + 18, 0, 0}};
  LNGLSN(3, f, rhs, singular);
  EXPECT_FALSE(singular);
  EXPECT_NEAR(f(3, 1), 1.0f, 1e-5f);
  EXPECT_NEAR(f(3, 2), -2.0f, 1e-5f);
  EXPECT_NEAR(f(3, 3), 3.0f, 1e-5f);

  // A zero pivot before the last column is singular; a tiny last diagonal
  // element gives that unknown 0.
  Matrix5 z{};
  z(1, 1) = 0.0f;
  z(2, 2) = 1.0f;
  Array1<float, 5> zb{{1, 1, 0, 0, 0}};
  LNGLSN(2, z, zb, singular);
  EXPECT_TRUE(singular);
  Matrix5 t{};
  t(1, 1) = 2.0f;
  // Dividing by 1e-7 would give 1e7 for the second unknown. The solver returns 0 for it instead
  // and does not report a singular matrix, and the first unknown is still 4 / 2 = 2.
  t(2, 2) = 1e-7f;
  Array1<float, 5> tb{{4, 1, 0, 0, 0}};
  LNGLSN(2, t, tb, singular);
  EXPECT_FALSE(singular);
  EXPECT_EQ(t(2, 2), 0.0f);
  EXPECT_FLOAT_EQ(t(2, 1), 2.0f);
  // More than five unknowns do not fit the matrix.
  LNGLSN(6, t, tb, singular);
  // The flag was false after the call before, so true can only come from this one.
  EXPECT_TRUE(singular);
}

TEST_F(DisturbanceDrift, WeightedFitRecoversLayerAmplitudes) {
  const float hm = 300.0f;
  const Array1<float, 5> sc{{40.0f, 10.0f, 8.0f, 0, 0}}, hx{{220.0f, 150.0f, 115.0f, 0, 0}};
  const float amp[3] = {0.8f, -0.3f, 0.5f};
  // The data are summed up with +=, so y has to start at zero.
  Array1<float, 10> w{}, x{}, y{};
  const float heights[8] = {260, 230, 200, 170, 140, 120, 105, 150};
  for (int i = 1; i <= 8; ++i) {
    x(i) = heights[i - 1];
    w(i) = 1.0f;
    // The first six points hold RLAY sums and the last two D1LAY sums. The 6 and 2 passed to LSKNM
    // below must match this split, or the fit would read one kind of data as the other.
    for (int j = 0; j < 3; ++j)
      y(i) += amp[j] * (i <= 6 ? RLAY(st.fixed.EXP_LIMIT, x(i), hm, sc(j + 1), hx(j + 1))
                               : D1LAY(st.fixed.EXP_LIMIT, x(i), hm, sc(j + 1), hx(j + 1)));
  }
  Array1<float, 5> var{};
  bool singular = true;
  LSKNM(st.fixed.EXP_LIMIT, 3, 8, 6, 2, hm, sc, hx, w, x, y, var, singular);
  ASSERT_FALSE(singular);
  // Eight equations for three unknowns agree exactly here, because the data come from the
  // amplitudes themselves. The tolerance only has to cover float rounding.
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(var(j + 1), amp[j], 2e-3f) << j;
}

TEST_F(DisturbanceDrift, EpsteinLayerSetUpPassesItsPoints) {
  struct Case {
    bool night;
    float nmf1, hmf1;
  };
  const float nmf2 = 1.0E12f, nme = 1.5E11f, nv = 1.2E11f, hmf2 = 300.0f, hme = 110.0f;
  const float hv1 = 135.0f, hv2 = 120.0f, half = 230.0f;
  // The three cases are night, day with an F1 layer and day without one; zero density and height
  // stand for the missing layer.
  for (const Case& c : {Case{false, 4.0E11f, 200.0f}, Case{true, 0.0f, 0.0f}, Case{false, 0.0f, 0.0f}}) {
    Array1<float, 4> hxl{}, scl{}, amp{};
    int32_t quality = -1;
    INILAY(st.fixed.EXP_LIMIT, st.caches.inilay_reference, c.night, nmf2, c.nmf1, nme, nv, hmf2, c.hmf1, hme, hv1, hv2,
           half, hxl, scl, amp, quality);
    EXPECT_GE(quality, 0);
    EXPECT_LE(quality, 1);
    EXPECT_EQ(hxl(3), hv2);
    // With a half-density height of 230 km the width is 0.56 * (56.8 + 0.216 * 70), about 40.28
    // km.
    EXPECT_NEAR(scl(1), 0.8f * 0.7f * (56.8f + 0.216f * (hmf2 - half)), 1e-4f);
    // The layers describe density relative to the F2 peak on a log scale. Half density is
    // log10(0.5) = -0.30103 and the E peak log10(0.15), about -0.824; the tolerance of 0.1 allows
    // a factor of about 1.26.
    const auto log_profile = [&](float h) {
      return std::log10(XE2TO5(st.fixed.EXP_LIMIT, h, hmf2, 4, hxl, scl, amp));
    };
    EXPECT_NEAR(log_profile(half), -0.30103f, 0.1f) << c.night;
    EXPECT_NEAR(log_profile(hme), std::log10(nme / nmf2), 0.1f) << c.night;
  }
}

// Lines written to the default output unit (the message window).
struct Capture : UnitBackend {
  std::vector<std::string> lines;
  IoStatus write_line(std::string_view line) override {
    // The line arrives as a view, so it is copied into a string that can be read after the call.
    lines.emplace_back(line);
    return IoStatus{};
  }
};

TEST_F(DisturbanceDrift, TravellingDisturbanceWindowAndTexts) {
  auto capture = std::make_shared<Capture>();
  // Registering routes the messages into the capture, while the test keeps its own pointer to read
  // them. The unit is released at the end so that later output does not land here.
  register_unit_backend(kDefaultOutput, capture);
  struct Case {
    float lat, ae, lt, onset;
    const char* text;  // nullptr: none
    bool changes;
  };
  // The delay shrinks with latitude: at 20 degrees it is (109 - 31.142) / 60, about 1.30 h, so an
  // onset at 20 arrives at about 21.30.
  const float t0_20 = 20.0f + (109.0f - 1.5571f * 20.0f) / 60.0f;  // arrival at 20 deg
  // The first two cases break the latitude and the AE limit in turn. The third has its onset at
  // 10, between the 6 and 18 passed as day limits, and is refused although local time is 22.
  const Case cases[] = {
      {70.0f, 800.0f, 22.0f, 20.0f, " LSTID are for AE>500. and ABS(FI)<65.", false},
      {20.0f, 400.0f, 22.0f, 20.0f, " LSTID are for AE>500. and ABS(FI)<65.", false},
      {20.0f, 800.0f, 22.0f, 10.0f, " LSTID are only at night", false},
      {20.0f, 800.0f, t0_20 - 0.1f, 20.0f, nullptr, false},  // before arrival
      {20.0f, 800.0f, t0_20 + 5.5f, 20.0f, nullptr, false},  // after the five hours
      {-20.0f, 800.0f, t0_20 + 1.0f, 20.0f, nullptr, true},
  };
  for (const Case& c : cases) {
    capture->lines.clear();
    // LSTID overwrites the latitude with its absolute value, so each case works on a copy. The 9s
    // in df and dh must become 0 wherever no change is expected, including the refused cases.
    float lat = c.lat, lt = c.lt, df = 9.0f, dh = 9.0f;
    LSTID(lat, 1, 10.0f, c.ae, lt, 6.0f, 18.0f, c.onset, df, dh);
    EXPECT_EQ(lat, std::fabs(c.lat));
    EXPECT_EQ(lt, c.lt);
    if (c.text) {
      ASSERT_EQ(capture->lines.size(), 1u);
      EXPECT_EQ(capture->lines[0], c.text);
    } else {
      EXPECT_TRUE(capture->lines.empty());
    }
    EXPECT_EQ(df != 0.0f || dh != 0.0f, c.changes) << c.lat << " " << c.lt;
  }
  unregister_unit_backend(kDefaultOutput);
}

TEST_F(DisturbanceDrift, TravellingDisturbanceValues) {
  // Band 3 (20 deg), season 1, R 10, AE 600 (level 1): the first table values.
  const float t0 = 20.0f + (109.0f - 1.5571f * 20.0f) / 60.0f;
  float lat = 20.0f, lt = t0 + 1.1f, df = 0, dh = 0;
  LSTID(lat, 1, 10.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, df, dh);
  // Taking dt back from the rounded lt gives the same time difference as the call sees, about 1.1
  // h. The expected changes are then -0.31 for df and about 45.6 for dh.
  const float dt = lt - t0;
  EXPECT_NEAR(df, -0.00035f * 600.0f - 0.1f, 1e-5f);
  EXPECT_NEAR(dh, 207.8f * std::pow(dt, 1.57f) * std::exp(-1.42f * dt) - 5.0f, 1e-3f);
  EXPECT_GT(dh, 20.0f);  // hmF2 lifted by tens of km

  // R 70 lies half way between the solar levels.
  float d20 = 0, h20 = 0, d120 = 0, h120 = 0, d70 = 0, h70 = 0;
  // The latitude can be reused for the three calls, since the absolute value of 20 is 20.
  lat = 20.0f;
  LSTID(lat, 1, 20.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, d20, h20);
  LSTID(lat, 1, 120.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, d120, h120);
  LSTID(lat, 1, 70.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, d70, h70);
  EXPECT_NEAR(d70, (d20 + d120) / 2.0f, 1e-5f);
  EXPECT_NEAR(h70, (h20 + h120) / 2.0f, 1e-3f);

  // After midnight the onset of the evening before: local time + 24 for the
  // window, the caller's value unchanged.
  const float onset = 22.0f, t0_night = onset + (109.0f - 1.5571f * 30.0f) / 60.0f;
  lat = 30.0f;
  lt = 1.0f;
  LSTID(lat, 2, 10.0f, 800.0f, lt, 6.0f, 18.0f, onset, df, dh);
  EXPECT_EQ(lt, 1.0f);
  // At 30 degrees arrival is at about 23.04, and LT 1 counts as 25, some 1.96 h later. If arrival
  // came after 25, the check on dh would test the wrong side of the window.
  ASSERT_LT(t0_night, 25.0f);
  EXPECT_NE(dh, 0.0f);

  // 65 degrees, which step 2 lets through, takes the last band.
  lat = 65.0f;
  const float t0_65 = 20.0f + (109.0f - 1.5571f * 65.0f) / 60.0f;
  lt = t0_65 + 1.0f;
  LSTID(lat, 1, 10.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, df, dh);
  // Index 7 is the last latitude band at the same season and levels for which index 3 served 20
  // degrees above.
  EXPECT_FLOAT_EQ(df, LSTID_A(7) * 600.0f + LSTID_B(7));
  // A season index without a table gives no change.
  LSTID(lat, 3, 10.0f, 600.0f, lt, 6.0f, 18.0f, 20.0f, df, dh);
  EXPECT_EQ(df, 0.0f);
  EXPECT_EQ(dh, 0.0f);
}

TEST_F(DisturbanceDrift, TablesHoldTheirGivenValues) {
  // The table functions count from 1, the arrays here from 0, hence the i - 1 in the checks.
  const float a[4] = {0, 0, -0.00035f, -0.00028f}, b[4] = {0, 0, -0.1f, -0.19f};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(LSTID_A(i), a[i - 1]);
    EXPECT_EQ(LSTID_B(i), b[i - 1]);
  }
  const float p[3] = {150, 250, 207.8f}, q[3] = {2.5f, 2.0f, 1.57f}, s[3] = {-1.8f, -1.9f, -1.42f},
              t[3] = {-2, -5, -5};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(LSTID_P(i), p[i - 1]);
    EXPECT_EQ(LSTID_Q(i), q[i - 1]);
    EXPECT_EQ(LSTID_S(i), s[i - 1]);
    EXPECT_EQ(LSTID_T(i), t[i - 1]);
  }
  // The 624 coefficients are 13 time functions times 8 longitude functions times 6 weights.
  // Checking both ends would reveal a dropped or added entry that shifts the rest.
  const float first[6] = {-10.80592f, -9.63722f, -11.52666f, -0.05716f, -0.06288f, 0.03564f};
  const float last[6] = {-27.09561f, -22.76383f, -25.41151f, -0.10272f, -0.02058f, -0.1672f};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(VDRIFT_COEFF(k), first[k - 1]);
    EXPECT_EQ(VDRIFT_COEFF(618 + k), last[k - 1]);
  }
}

TEST_F(DisturbanceDrift, SeasonalAndFluxWeights) {
  struct Case {
    float day, flux, lon;
    float f[6];
  };
  // The first three weights share out the season and add up to 1; the last three are the same
  // weights times flux - 140. Day 180 at flux 100 gives 1 and -40, while day 60 lies half way
  // between two seasons and gives 0.5 twice.
  const Case cases[] = {
      {180, 100, 0, {1, 0, 0, -40, 0, 0}},
      {60, 140, 0, {0, 0.5f, 0.5f, 0, 0, 0}},
      {180, 80, 170, {1, 0, 0, -45, 0, 0}},  // low flux at 170 deg counts as 95
      {90, 300, 0, {0, 0, 1, 0, 0, 90}},     // flux clamped to 230
      {120, 140, 0, {0.5f, 0, 0.5f, 0, 0, 0}},
      {350, 60, 0, {0, 1, 0, 0, -65, 0}},    // flux clamped to 75; 170 deg away: g = 1.2E-4
  };
  for (const Case& c : cases) {
    Array1<float, 6> f{};
    G({{c.day, c.flux}}, f, c.lon);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(f(k), c.f[k - 1], 5e-3f) << c.day << " " << k;
  }
}

TEST_F(DisturbanceDrift, SplineBasesArePeriodicPartitionsOfUnity) {
  // The 13 time and 8 longitude functions add up to 1 over a whole period,
  // the functions near its end taking over the start through the shift.
  for (float t = 0.0f; t < 24.0f; t += 0.37f) {
    float sum = 0.0f;
    for (int i = 1; i <= 13; ++i) sum += BSPL4_TIME(i, t);
    EXPECT_NEAR(sum, 1.0f, 1e-5f) << t;
  }
  // A value above zero is needed first, or the equality below could hold just because both sides
  // are 0.
  EXPECT_GT(BSPL4_TIME(13, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(BSPL4_TIME(13, 1.0f), BSPL4_TIME(13, 25.0f));
  for (float x = 0.0f; x < 360.0f; x += 7.3f) {
    float sum = 0.0f;
    for (int j = 1; j <= 8; ++j) sum += BSPL4_LONG(j, x);
    EXPECT_NEAR(sum, 1.0f, 1e-5f) << x;
  }
}

TEST_F(DisturbanceDrift, DriftIsUpByDayPeaksAfterSunsetAndDownAtNight) {
  auto drift = [](float lt, float lon, float day, float flux) {
    float v = 0.0f;
    VDRIFT(lt, lon, {{day, flux}}, v);
    return v;
  };
  // Flux 140 makes the three flux weights zero, so the checks at that flux see the seasonal part
  // alone.
  for (float day : {15.0f, 90.0f, 180.0f, 270.0f}) {
    for (float lon : {0.0f, 100.0f, 200.0f, 290.0f}) {
      const float noon = drift(11.0f, lon, day, 140.0f);
      EXPECT_GT(noon, 5.0f);
      EXPECT_LT(noon, 30.0f);
      // Pre-reversal enhancement: a peak near 19 LT, above the noon value
      // at the equinoxes.
      const float pre = drift(19.0f, lon, day, 140.0f);
      EXPECT_GT(pre, drift(17.0f, lon, day, 140.0f) + 5.0f);
      EXPECT_GT(pre, drift(21.0f, lon, day, 140.0f) + 10.0f);
      if (day == 90.0f || day == 270.0f) {
        EXPECT_GT(pre, noon);
      }
      EXPECT_LT(drift(0.0f, lon, day, 140.0f), -10.0f);
      // Fluxes 200 and 100 give flux weights of opposite sign, +60 and -60 times the season, so
      // the difference isolates the effect of solar activity on the evening peak.
      EXPECT_GT(drift(19.0f, lon, day, 200.0f), drift(19.0f, lon, day, 100.0f));
      // 75 and 230 are the ends of the flux clamp, so the bound of 55 is tried at the extremes for
      // each half hour.
      for (float flux : {75.0f, 140.0f, 230.0f})
        for (float lt = 0.0f; lt < 24.0f; lt += 0.5f) {
          EXPECT_LT(std::fabs(drift(lt, lon, day, flux)), 55.0f) << day << " " << lon << " " << lt;
        }
    }
  }
}

}  // namespace
}  // namespace qor
