/*
 * Checks the formulas and choices that give the E, valley, F1 and D layer parameters of one point.
 * The tests put sun angles, indices and coordinates into the shared point state, then call the
 * GET_ routines, which weigh typed user values, formulas and day or night conditions. The plain
 * formulas, such as FOEEDI, FOF1ED and TAL, are also called directly with known numbers. SetUp
 * fills the constants and then the default options; a test that types a user value puts NOT_GIVEN
 * back when it wants the formula again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/peaks/day_night.h"
#include "model/peaks/layer_params.h"
#include "model/markers.h"
#include "model/profile/transition.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"
#include "tests/model/layer_point.h"

namespace qor {
namespace {

class LayerParams : public test::ModelTest {
 protected:
  SunGeometry& sun = st.point.SUN_GEOMETRY;
  ModelConstants& consts = st.fixed.MODEL_CONSTANTS;
  ModelOptions& options = st.run.MODEL_OPTIONS;
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    test::default_model_options(options, test::kCcirFoF2);
  }
};

TEST_F(LayerParams, FoeFormula) {
  struct Case {
    float flux, chi, chin, lat, foE;
  };
  // The floor row can be checked by hand: (0.121^2)^0.25 is the square root of 0.121, or 0.3479.
  const Case cases[] = {
      {145.45f, 30.0f, 30.0f, 40.0f, 3.670f},
      {145.45f, 100.0f, 60.0f, 40.0f, 0.6314f},  // sun below the horizon
      {60.0f, 150.0f, 89.0f, 10.0f, 0.3479f},    // deep night: the floor (0.121^2)^0.25
  };
  for (const Case& c : cases) {
    // A local copy, because FOEEDI may write to its noon angle. Angles below 90, as here, must
    // come back unchanged.
    float chin = c.chin;
    EXPECT_NEAR(FOEEDI(consts, c.flux, c.chi, chin, c.lat), c.foE, 5e-4f) << c.chi << " " << c.lat;
    EXPECT_EQ(chin, c.chin);
  }
  // A noon angle of 90 or more becomes 89.999 in the caller's variable.
  float chin = 95.0f;
  FOEEDI(consts, 100.0f, 120.0f, chin, 50.0f);
  EXPECT_FLOAT_EQ(chin, 89.999f);
}

TEST_F(LayerParams, UserValuesWinOverTheFormulas) {
  sun.XHI = 30.0f;
  sun.XHINON = 30.0f;
  st.point.SOLAR_INDEX.COV = 145.45f;
  st.point.GEOMAG_COORDS.ABS_GLAT = 40.0f;
  float foE = 0.0f, hmE = 0.0f;
  GET_FOE(ctx, foE);
  GET_HME(options, hmE);
  // The same inputs as the first row of the formula test, so the same 3.670 must arrive through
  // the point state.
  EXPECT_NEAR(foE, 3.670f, 5e-4f);
  EXPECT_EQ(hmE, 110.0f);
  options.FOE_USER = 2.5f;
  options.HME_USER = 105.0f;
  GET_FOE(ctx, foE);
  GET_HME(options, hmE);
  EXPECT_EQ(foE, 2.5f);
  EXPECT_EQ(hmE, 105.0f);
}

TEST_F(LayerParams, Fof1FormulaAndLimitingAngle) {
  EXPECT_NEAR(FOF1ED(consts, 30.0f, 100.0f, 30.0f), 5.306f, 5e-4f);
  EXPECT_NEAR(FOF1ED(consts, 0.0f, 0.0f, 49.0f), 4.183f, 5e-4f);
  EXPECT_EQ(FOF1ED(consts, 0.0f, 0.0f, 50.0f), 0.0f);  // beyond 49.847 deg
  EXPECT_EQ(FOF1ED(consts, 0.0f, 0.0f, 89.5f), 0.0f);
}

TEST_F(LayerParams, F1RegionFromFof1) {
  st.point.GEOMAG_COORDS.ABS_DIP_LAT = 30.0f;
  st.point.SOLAR_INDEX.RSSN = 100.0f;
  sun.XHI = 30.0f;
  struct Case {
    const char* what;
    float user, foE, foF2;
    bool night;
    float foF1;
    bool f1reg;
  };
  // The formula gives 5.306, which counts only between foE and foF2: it fits between 3 and 9, but
  // not below a foF2 of 5 or above a foE of 5.5. A typed 4.2 is used as it stands, and a typed 0
  // means no F1 region.
  const Case cases[] = {
      {"formula", NOT_GIVEN, 3.0f, 9.0f, false, 5.306f, true},
      {"above foF2", NOT_GIVEN, 3.0f, 5.0f, false, 0.0f, false},
      {"below foE", NOT_GIVEN, 5.5f, 9.0f, false, 0.0f, false},
      {"night", NOT_GIVEN, 3.0f, 9.0f, true, 0.0f, false},
      {"user", 4.2f, 3.0f, 9.0f, false, 4.2f, true},
      {"user zero", 0.0f, 3.0f, 9.0f, false, 0.0f, false},
  };
  for (const Case& c : cases) {
    options.FOF1_USER = c.user;
    sun.NIGHT_TIME = c.night;
    // Both outputs start with wrong answers, so the test fails if the call leaves either of them
    // unset.
    float foF1 = -1.0f;
    bool f1reg = !c.f1reg;
    GET_FOF1(ctx, c.foE, foF1, c.foF2, f1reg);
    EXPECT_NEAR(foF1, c.foF1, 5e-4f) << c.what;
    EXPECT_EQ(f1reg, c.f1reg) << c.what;
  }
}

TEST_F(LayerParams, F1Probability) {
  float p1 = 0.0f, p2 = 0.0f;
  F1_PROB(consts, 30.0f, 45.0f, 100.0f, p1, p2);
  EXPECT_NEAR(p1, 0.72894f, 2e-5f);
  EXPECT_NEAR(p2, 0.84905f, 2e-5f);
  F1_PROB(consts, 179.0f, 0.0f, 0.0f, p1, p2);  // below 0.001: 0
  EXPECT_EQ(p1, 0.0f);
  EXPECT_EQ(p2, 0.0f);
}

TEST_F(LayerParams, F1ProbabilityOptionKeepsZeroDensityRegionsOut) {
  sun.XHI = 30.0f;
  st.point.GEOMAG_COORDS.MLATI = 45.0f;
  st.point.SOLAR_INDEX.RSSN = 100.0f;  // p1 = 0.729
  struct Case {
    const char* what;
    int32_t option;
    float user, foF1;
    bool night, f1reg;
  };
  // Option 2 decides by probability and option 1 by the standard rule. A density of 0 rules the
  // region out under both, while a typed foF1 above 0 keeps it even at night.
  const Case cases[] = {
      {"probability, foF1 given by the formula", 2, NOT_GIVEN, 5.0f, false, true},
      {"probability, no F1 density", 2, NOT_GIVEN, 0.0f, false, false},
      {"typed foF1 of 0", 1, 0.0f, 0.0f, false, false},
      {"typed foF1", 1, 4.0f, 4.0f, true, true},
      {"standard by day", 1, NOT_GIVEN, 5.0f, false, true},
      {"standard at night", 1, NOT_GIVEN, 5.0f, true, false},
  };
  for (const Case& c : cases) {
    options.FOF1_USER = c.user;
    st.point.PEAK_PARAMS.foF1 = c.foF1;
    // This routine takes night from VALLEY_NIGHT, whereas the foF1 test above sets NIGHT_TIME.
    st.point.E_VALLEY.VALLEY_NIGHT = c.night;
    st.point.PEAK_PARAMS.F1REG = !c.f1reg;
    GET_F1_PROBABILITY(ctx, c.option);
    EXPECT_EQ(st.point.PEAK_PARAMS.F1REG, c.f1reg) << c.what;
  }
}

TEST_F(LayerParams, F1ShapeParameters) {
  st.point.GEOMAG_COORDS.ABS_MODIP = 45.0f;  // m = 1.22313
  sun.SAX_NOON = 6.0f;
  sun.SUX_NOON = 18.0f;
  st.point.TIME_SEASON.LT = 12.0f;
  options.C1_USER = 0.2f;
  float C1 = -1.0f, D1 = -1.0f;
  GET_C1D1(ctx, false, C1, D1);  // no F1 region: 0 even with a typed C1
  EXPECT_EQ(C1, 0.0f);
  EXPECT_EQ(D1, 0.0f);
  GET_C1D1(ctx, true, C1, D1);
  EXPECT_EQ(C1, 0.2f);
  // A typed C1 is used for D1 too, without the factor for the time of day.
  EXPECT_EQ(D1, 0.2f);
  options.C1_USER = NOT_GIVEN;
  GET_C1D1(ctx, true, C1, D1);
  // 0.09 + 0.11 / 1.22313 = 0.17993, and at noon D1 is 2.5 times that, 0.4498.
  EXPECT_NEAR(C1, 0.09f + 0.11f / 1.22313f, 1e-5f);
  EXPECT_NEAR(D1, 2.5f * C1, 1e-5f);  // noon
  st.point.TIME_SEASON.LT = 18.5f;             // past the quarter period: negative, so 0
  GET_C1D1(ctx, true, C1, D1);
  EXPECT_EQ(D1, 0.0f);
  st.point.GEOMAG_COORDS.ABS_MODIP = 10.0f;  // m = 4.32 near the magnetic equator
  GET_C1D1(ctx, true, C1, D1);
  EXPECT_NEAR(C1, 0.09f + 0.11f / 4.32f, 1e-6f);
}

TEST_F(LayerParams, DPeakDensity) {
  // The formula result exceeds the night value of 4e8 here and is returned. In the next two calls
  // the night value acts as the lower limit.
  EXPECT_NEAR(XMDED(consts, 30.0f, 100.0f, 4e8f), 1.2814e9f, 2e5f);
  EXPECT_EQ(XMDED(consts, 85.0f, 0.0f, 4e8f), 4e8f);  // formula below the night value
  EXPECT_EQ(XMDED(consts, 95.0f, 100.0f, 4e8f), 4e8f);
}

// p(x) = x^2 (E1 + E2 x + E3 x^2 + E4 x^3) and its derivative.
double valley_p(const Array1<float, 4>& E, double x) {
  // The factor x * x makes the value and the slope 0 at x = 0, where the valley starts, whatever
  // the coefficients are.
  return x * x * (E(1) + x * (E(2) + x * (E(3) + x * E(4))));
}
double valley_dp(const Array1<float, 4>& E, double x) {
  // The derivative 2 E1 x + 3 E2 x^2 + 4 E3 x^3 + 5 E4 x^4, with one x taken out and the rest
  // nested.
  return x * (2 * E(1) + x * (3 * E(2) + x * (4 * E(3) + x * 5 * E(4))));
}

// The shared day-night steps join every pair as HPOL does, bit for bit: by
// day, at night, across sunrise and sunset (sunset before or after
// sunrise), at the step limits, in polar day and night, and with NaNs.
TEST_F(LayerParams, DayNightJoinsAsHpol) {
  const ExpLimit& limit = st.fixed.EXP_LIMIT;
  const float nan = std::nanf("");
  struct Case {
    float hour, sunrise, sunset;
  } cases[] = {{12.0f, 6.2f, 18.1f},  {6.2f, 6.2f, 18.1f},  {18.5f, 6.2f, 18.1f},  {2.0f, 6.2f, 18.1f},
               {23.9f, 20.5f, 3.25f}, {1.0f, 20.5f, 3.25f}, {0.0f, 0.0f, 23.99f},  {-100.0f, 6.0f, 18.0f},
               {150.0f, 6.0f, 18.0f}, {12.0f, 99.0f, 99.0f}, {12.0f, -99.0f, -99.0f}, {12.0f, 6.0f, 25.0f},
               {12.0f, 6.0f, -25.5f}, {nan, 6.0f, 18.0f},   {12.0f, nan, 18.0f},   {12.0f, 6.0f, nan}};
  // The fourth pair holds the day and night valley widths near the magnetic equator, 17.8 / 4.32
  // and 22 / 4.32 + 45.
  const float pairs[][2] = {{81.0f, 88.0f}, {0.0f, 0.05f}, {-11.5f, -4.0f}, {17.8f / 4.32f, 22.0f / 4.32f + 45.0f},
                            {nan, 1.0f}};
  // Comparing bytes tells 0 from -0, which == would not. Two NaNs count as equal even if their
  // bits differ.
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); };
  for (const Case& c : cases) {
    // Built once from the times and then applied to several pairs, so the joined values must not
    // depend on earlier calls.
    const DayNight day_night(limit, c.hour, c.sunrise, c.sunset);
    for (const auto& v : pairs) {
      // The last two arguments of HPOL are step widths that DayNight has no parameter for, so the
      // two agree for widths of 1.
      const float hpol = HPOL(limit, c.hour, v[0], v[1], c.sunrise, c.sunset, 1.0f, 1.0f);
      EXPECT_TRUE(same(day_night(v[0], v[1]), hpol)) << c.hour << " " << c.sunrise << " " << c.sunset << " " << v[0];
    }
  }
}

TEST_F(LayerParams, ValleyByDayAndAtNight) {
  st.point.GEOMAG_COORDS.ABS_MODIP = 45.0f;
  // The factor for a modified dip of 45 degrees, 1.22313. It divides the day values and part of
  // the night width: 22 / m + 45 = 62.99.
  const float m = 1.0f + std::exp(-1.5f);
  st.point.TIME_SEASON.SEASON = 2;
  st.point.TIME_SEASON.LT = 12.0f;
  sun.SAX = 12.0f;
  struct Case {
    const char* what;
    float sunset;  // 99 polar day, -99 polar night: the pure day or night values
    bool night;
    float depth, width, bottom, gradient;
    double p_bottom;
  };
  // The last column is p at the valley bottom. By day it is minus the depth as a fraction, -4.088
  // / 100 = -0.0409; at night it is the logarithm of the density left, ln(1 - 0.81) = -1.661.
  const Case cases[] = {
      {"day", 99.0f, false, 5.0f / m, 17.8f / m, 10.5f / m, 0.01f / m, -5.0 / m / 100.0},
      {"night", -99.0f, true, 81.0f, 22.0f / m + 45.0f, 28.0f, 0.06f, std::log(1.0 - 0.81)},
  };
  for (const Case& c : cases) {
    sun.SUX = c.sunset;
    sun.NIGHT_TIME = c.night;
    float width = 0.0f, depth = 0.0f;
    Array1<float, 4> E{};
    GET_VALLEY(ctx, width, depth, E);
    EXPECT_NEAR(depth, c.depth, 1e-4f) << c.what;  // positive in both cases
    EXPECT_NEAR(width, c.width, 1e-4f) << c.what;
    // The fitted polynomial meets its conditions.
    EXPECT_NEAR(valley_p(E, c.bottom), c.p_bottom, 1e-5) << c.what;
    // Four conditions fix the four coefficients: depth and zero slope at the bottom, then zero and
    // the given gradient at the top.
    EXPECT_NEAR(valley_dp(E, c.bottom), 0.0, 1e-6) << c.what;
    EXPECT_NEAR(valley_p(E, c.width), 0.0, 1e-5) << c.what;
    EXPECT_NEAR(valley_dp(E, c.width), c.gradient, 1e-5) << c.what;
  }
  EXPECT_NEAR(5.0f / m, 4.088f, 5e-4f);
}

TEST_F(LayerParams, ValleyFitFlagsExtraExtrema) {
  struct Case {
    const char* what;
    float bottom, depth, width, gradient;
    bool no_valley;
  };
  const Case cases[] = {
      {"day valley", 8.6f, 4.1f, 14.6f, 0.0131f, false},
      {"night valley", 28.0f, -81.0f, 63.0f, 0.06f, false},
      {"steep top gradient", 5.0f, 5.0f, 10.0f, 0.5f, true},
  };
  for (const Case& c : cases) {
    // A copy, since TAL changes the sign of a negative depth in its argument and the table row is
    // needed again for the comparison.
    float dp = c.depth;
    bool no_valley = !c.no_valley;
    Array1<float, 4> E{};
    TAL(c.bottom, dp, c.width, c.gradient, no_valley, E);
    EXPECT_EQ(no_valley, c.no_valley) << c.what;
    EXPECT_EQ(dp, std::fabs(c.depth)) << c.what;  // a night depth made positive in place
  }
}

TEST_F(LayerParams, ValleyNearTheMagneticEquator) {
  // Modip below 18 deg: factor 4.32; the narrow day valley still fits.
  st.point.GEOMAG_COORDS.ABS_MODIP = 5.0f;
  st.point.TIME_SEASON.SEASON = 4;
  st.point.TIME_SEASON.LT = 12.0f;
  sun.SAX = 6.0f;
  // 99 stands for polar day, so the pure day values apply without any mixing from the night ones.
  sun.SUX = 99.0f;
  sun.NIGHT_TIME = false;
  float width = -1.0f, depth = 0.0f;
  Array1<float, 4> E{};
  GET_VALLEY(ctx, width, depth, E);
  EXPECT_NEAR(width, 17.8f / 4.32f, 1e-5f);
  // Season 4 starts from a depth of 10 where season 2 above had 5: 10 / 4.32 = 2.31 percent,
  // reached 10.5 / 4.32 = 2.43 km into the valley.
  EXPECT_NEAR(depth, 10.0f / 4.32f, 1e-5f);
  EXPECT_NEAR(valley_p(E, 10.5 / 4.32), -10.0 / 4.32 / 100.0, 1e-5);
}

}  // namespace
}  // namespace qor
