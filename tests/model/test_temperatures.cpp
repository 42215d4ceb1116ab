#include <gtest/gtest.h>

#include <cmath>

#include "model/markers.h"
#include "model/plasma/neutral_temp.h"
#include "model/set_const.h"
#include "model/plasma/temperatures.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

struct Point {
  float cov;
  int32_t season_north;
  float lat;  // geographic = geomagnetic = dip latitude, deg
  float lt;   // local time = UT at longitude 0, h
};

class Temperatures : public test::ModelTest {
 protected:
  ModelConstants& consts = st.fixed.MODEL_CONSTANTS;
  ExpLimit& exp_limit = st.fixed.EXP_LIMIT;
  TnParams& tn_params = st.point.TN_PARAMS;
  TiProfile& ti_profile = st.point.TI_PROFILE;
  TeProfile& te_profile = st.point.TE_PROFILE;
  void SetUp() override { SET_CONST(st.fixed, st.point); }

  void set_point(const Point& p, int32_t temp_opt = 1) {
    st.point.TIME_SEASON.SEASON_NORTH = p.season_north;
    st.point.TIME_SEASON.IDAY_YEAR = p.season_north == 1 ? 80 : p.season_north == 2 ? 172 : 355;
    st.point.TIME_SEASON.LT = p.lt;
    st.point.TIME_SEASON.UT = p.lt;
    st.point.GEOMAG_COORDS.GLATI = p.lat;
    st.point.GEOMAG_COORDS.GLONG = 0.0f;
    st.point.GEOMAG_COORDS.MLATI = p.lat;
    st.point.GEOMAG_COORDS.ABS_MLAT = std::fabs(p.lat);
    st.point.GEOMAG_COORDS.DIP_LAT = p.lat;
    st.point.SUN_GEOMETRY.SAX = 6.0f;
    st.point.SUN_GEOMETRY.SUX = 18.0f;
    st.point.SOLAR_INDEX.COV = p.cov;
    st.run.MODEL_OPTIONS.TEMP_OPT = temp_opt;
  }
  float tn(float h) { return TN(h, tn_params.TEXOS, tn_params.TLBDH, tn_params.SIGMA); }
  // Node value of the piecewise-linear skeleton of ELTE at AHH(n).
  float te_node(int n) {
    float t = te_profile.ATE1;
    for (int i = 1; i < n; ++i) t += te_profile.STTE(i) * (te_profile.AHH(i + 1) - te_profile.AHH(i));
    return t;
  }
};

// Points found to give each number of ion-temperature segments.
constexpr Point FIVE_NODES{200.0f, 1, 0.0f, 12.0f};  // crossing near 567 km
constexpr Point FOUR_NODES{140.0f, 1, 0.0f, 12.0f};  // crossing near 629 km
constexpr Point TWO_NODES{70.0f, 1, -80.0f, 0.0f};   // no crossing below 3000 km

TEST_F(Temperatures, TedeFromTheElectronDensity) {
  EXPECT_NEAR(TEDE(300.0f, 2.0E11f, -150.0f), 2683.95f, 0.5f);
  EXPECT_NEAR(TEDE(300.0f, 2.0E11f, 150.0f), 2791.09f, 0.5f);  // the factor for c >= 0
}

TEST_F(Temperatures, SpharmTermOrder) {
  const float colat = 0.7f, az = 1.1f;
  const float x = std::cos(colat), y = std::sin(colat);
  Array1<float, 82> c{};
  SPHARM(c, 8, 8, colat, az);
  struct Case {
    int term;
    float expected;
  };
  const Case cases[] = {
      {1, 1.0f},
      {2, x},
      {3, 0.5f * (3.0f * x * x - 1.0f)},                     // P2
      {9, (6435 * std::pow(x, 8.0f) - 12012 * std::pow(x, 6.0f) + 6930 * std::pow(x, 4.0f) -
           1260 * x * x + 35) / 128.0f},                      // P8
      {10, y * std::sin(az)},                                 // P(1,1) sin az
      {11, 3.0f * x * y * std::sin(az)},                      // P(2,1) sin az
      {18, y * std::cos(az)},                                 // P(1,1) cos az
      {26, y * y * std::sin(2.0f * az)},                      // P(2,2) = y^2, not normalised
      {33, y * y * std::cos(2.0f * az)},
      {80, std::pow(y, 8.0f) * std::sin(8.0f * az)},          // P(8,8) sin 8az
      {81, std::pow(y, 8.0f) * std::cos(8.0f * az)},          // P(8,8) cos 8az
  };
  for (const Case& k : cases) EXPECT_NEAR(c(k.term), k.expected, 1e-5f * std::max(1.0f, std::fabs(k.expected))) << k.term;
}

TEST_F(Temperatures, TebaTableHoldsItsTellingEntries) {
  const float constants[4] = {3.1f, 3.136f, 3.372f, 3.574f};
  const float equinox_term2[4] = {-0.003215f, 0.006498f, 0.01006f, 0.0f};
  const float solstice_term81[4] = {0.02985f, 0.01333f, 0.02574f, 0.0179f};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(TEBA_TABLE(k, 1, 1), constants[k - 1]) << k;
    EXPECT_EQ(TEBA_TABLE(k, 1, 2), equinox_term2[k - 1]) << k;
    EXPECT_EQ(TEBA_TABLE(k, 2, 81), solstice_term81[k - 1]) << k;
  }
}

TEST_F(Temperatures, TebaSeasonsAndTheMidnightAndNoonValues) {
  for (float lat : {-50.0f, 20.0f, 65.0f}) {
    for (float lt : {3.0f, 14.5f}) {
      Array1<float, 6> winter{}, summer_mirrored{}, summer{}, spring{}, autumn{};
      TEBA(consts, lat, lt, 4, winter);
      TEBA(consts, -lat, lt, 2, summer_mirrored);
      TEBA(consts, lat, lt, 2, summer);
      TEBA(consts, lat, lt, 1, spring);
      TEBA(consts, lat, lt, 3, autumn);
      for (int i = 1; i <= 6; ++i) {
        // Northern winter is the solstice group at the mirrored latitude,
        // 3000 km, midnight and noon included.
        EXPECT_EQ(winter(i), summer_mirrored(i)) << lat << " " << lt << " " << i;
        EXPECT_EQ(spring(i), autumn(i));
      }
      EXPECT_NE(winter(1), summer(1));
      // 3000 km of the solstice group: the other hemisphere's latitude.
      Array1<float, 82> c{};
      const float d2r = consts.DEG_TO_RAD;
      SPHARM(c, 8, 8, (90.0f - lat) * d2r, consts.HOUR_TO_RAD * lt);
      float s = 0.0f;
      for (int i = 1; i <= 81; ++i) s += c(i) * TEBA_TABLE(4, 2, i);
      EXPECT_FLOAT_EQ(winter(4), std::pow(10.0f, s));
      // Midnight and noon at 400 km.
      Array1<float, 6> at0{}, at12{};
      TEBA(consts, lat, 0.0f, 1, at0);
      TEBA(consts, lat, 12.0f, 1, at12);
      EXPECT_FLOAT_EQ(spring(5), at0(2));
      EXPECT_FLOAT_EQ(spring(6), at12(2));
    }
  }
}

TEST_F(Temperatures, TebaValuesAreSmoothInRangeAndRiseWithHeight) {
  for (int ns = 1; ns <= 4; ++ns) {
    Array1<float, 6> prev_lat{};
    for (float lat = -90.0f; lat <= 90.0f; lat += 5.0f) {
      Array1<float, 6> prev_t{};
      for (float lt = 0.0f; lt <= 24.0f; lt += 0.5f) {
        Array1<float, 6> e{};
        TEBA(consts, lat, lt, ns, e);
        for (int k = 1; k <= 6; ++k) {
          EXPECT_GT(e(k), 900.0f);
          EXPECT_LT(e(k), 4500.0f);
          // At most 20 % in half an hour (the sunrise rise is the fastest).
          if (lt > 0.0f) {
            EXPECT_LT(std::fabs(e(k) / prev_t(k) - 1.0f), 0.2f) << ns << " " << lat << " " << lt;
          }
        }
        EXPECT_LT(e(1), e(3));  // 300 km below 1400 km below 3000 km
        EXPECT_LT(e(3), e(4));
        prev_t = e;
        if (lt == 12.0f) {
          if (lat > -90.0f) {
            for (int k = 1; k <= 4; ++k) EXPECT_LT(std::fabs(e(k) / prev_lat(k) - 1.0f), 0.12f);
          }
          prev_lat = e;
        }
      }
    }
  }
}

TEST_F(Temperatures, ProfilesStartOnTheirBases) {
  set_point({150.0f, 2, 35.0f, 10.0f});
  CAL_TEMPERATURE_PARA(ctx);
  EXPECT_EQ(tn_params.XSM1, 430.0f);
  EXPECT_FLOAT_EQ(ELTE(exp_limit, te_profile, te_profile.AHH(1)), te_profile.ATE1);
  EXPECT_FLOAT_EQ(te_profile.ATE1, tn(120.0f));  // Te(1) is the 120-km neutral temperature
  EXPECT_FLOAT_EQ(TI(exp_limit, ti_profile, ti_profile.TI_BASE_H), ti_profile.TI_BASE_TN);
  EXPECT_FLOAT_EQ(ti_profile.TI_BASE_TN, tn(ti_profile.TI_BASE_H));
  EXPECT_GT(ti_profile.TI_BASE_H, 130.0f);
  EXPECT_LT(ti_profile.TI_BASE_H, 500.0f);
  // A found base height continues the neutral profile with its slope.
  EXPECT_FLOAT_EQ(ti_profile.TI_SLOPE(1),
                  DTNDH(ti_profile.TI_BASE_H, tn_params.TEXOS, tn_params.TLBDH, tn_params.SIGMA));
  for (float h = 130.0f; h <= 3000.0f; h += 10.0f) {
    EXPECT_GT(ELTE(exp_limit, te_profile, h), 300.0f) << h;
    EXPECT_LT(ELTE(exp_limit, te_profile, h), 4500.0f) << h;
  }
}

TEST_F(Temperatures, ProfilesOverTheGlobeAreInRangeAndVarySmoothly) {
  const float heights[] = {200.0f, 300.0f, 400.0f, 600.0f, 1400.0f, 3000.0f};
  for (int ns : {1, 2, 4}) {
    for (float lt = 0.0f; lt < 24.0f; lt += 3.0f) {
      float prev[6] = {};
      for (float lat = -80.0f; lat <= 80.0f; lat += 5.0f) {
        set_point({120.0f, ns, lat, lt});
        CAL_TEMPERATURE_PARA(ctx);
        for (int i = 0; i < 6; ++i) {
          const float te = ELTE(exp_limit, te_profile, heights[i]);
          EXPECT_GT(te, 300.0f) << ns << " " << lt << " " << lat << " " << heights[i];
          EXPECT_LT(te, 4500.0f) << ns << " " << lt << " " << lat << " " << heights[i];
          // The heights of the table vary smoothly with latitude (600 km has
          // the closed night formula with its step near 45 degrees).
          if (lat > -80.0f && heights[i] != 600.0f && heights[i] != 200.0f) {
            EXPECT_LT(std::fabs(te / prev[i] - 1.0f), 0.15f) << lat << " " << heights[i];
          }
          prev[i] = te;
        }
      }
    }
  }
}

TEST_F(Temperatures, IonTemperatureNodesByCrossingHeight) {
  set_point(FIVE_NODES);
  CAL_TEMPERATURE_PARA(ctx);
  ASSERT_EQ(ti_profile.TI_NODES, 5);
  EXPECT_GT(ti_profile.TI_NODE_H(2), 500.0f);
  EXPECT_LE(ti_profile.TI_NODE_H(2), 600.0f);
  EXPECT_EQ(ti_profile.TI_NODE_H(3), 600.0f);
  EXPECT_EQ(ti_profile.TI_NODE_H(4), 1400.0f);
  EXPECT_EQ(ti_profile.TI_WIDTH(1), 5.0f);
  EXPECT_EQ(ti_profile.TI_WIDTH(2), 5.0f);
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(ti_profile.TI_SLOPE(i), te_profile.STTE(i + 1));
  // The crossing lies in the middle of a 0.5-km step above 500 km.
  EXPECT_FLOAT_EQ(std::fmod(ti_profile.TI_NODE_H(2) - 500.25f, 0.5f), 0.0f);

  set_point(FOUR_NODES);
  CAL_TEMPERATURE_PARA(ctx);
  ASSERT_EQ(ti_profile.TI_NODES, 4);
  EXPECT_GT(ti_profile.TI_NODE_H(2), 600.0f);
  EXPECT_EQ(ti_profile.TI_NODE_H(3), 1400.0f);
  EXPECT_EQ(ti_profile.TI_SLOPE(3), te_profile.STTE(5));
  EXPECT_EQ(ti_profile.TI_SLOPE(4), te_profile.STTE(6));

  set_point(TWO_NODES);
  CAL_TEMPERATURE_PARA(ctx);
  EXPECT_EQ(ti_profile.TI_NODES, 2);
  for (float h = 500.0f; h < 3000.0f; h += 50.0f)
    EXPECT_LT(TI(exp_limit, ti_profile, h), ELTE(exp_limit, te_profile, h)) << h;
}

TEST_F(Temperatures, APointDoesNotDependOnTheFiveNodePointBeforeIt) {
  for (const Point& p : {FOUR_NODES, TWO_NODES}) {
    set_point(p);
    CAL_TEMPERATURE_PARA(ctx);
    const TiProfile fresh = ti_profile;
    float ti_fresh[6];
    for (int i = 0; i < 6; ++i) ti_fresh[i] = TI(exp_limit, ti_profile, 300.0f + 500.0f * i);

    set_point(FIVE_NODES);
    CAL_TEMPERATURE_PARA(ctx);
    set_point(p);
    CAL_TEMPERATURE_PARA(ctx);
    EXPECT_EQ(ti_profile.TI_WIDTH(1), 10.0f);
    EXPECT_EQ(ti_profile.TI_WIDTH(2), 10.0f);
    EXPECT_EQ(ti_profile.TI_NODES, fresh.TI_NODES);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TI(exp_limit, ti_profile, 300.0f + 500.0f * i), ti_fresh[i]) << i;
  }
}

TEST_F(Temperatures, UnbracketedBaseHeightFallsBackTo200Km) {
  // At noon with high flux the night-bounded Ti at 430 km lies below the
  // neutral temperature there, which every tangent of the neutral profile
  // exceeds: no root, base 200 km and the straight slope to Ti430.
  set_point(FIVE_NODES);
  CAL_TEMPERATURE_PARA(ctx);
  EXPECT_EQ(ti_profile.TI_BASE_H, 200.0f);
  EXPECT_FLOAT_EQ(ti_profile.TI_BASE_TN, tn(200.0f));
  EXPECT_NE(ti_profile.TI_SLOPE(1),
            DTNDH(200.0f, tn_params.TEXOS, tn_params.TLBDH, tn_params.SIGMA));
}

TEST_F(Temperatures, MidnightTakesTheNeutralValuesOfThePointItself) {
  // Polar night at 20 degrees with high flux: the night Ti at 430 km is
  // raised to the night neutral temperature there, the tangent search has
  // no root (base 200 km), and the straight slope reaches that Ti at 430 km.
  // At LT 0 the night neutral values are those of the point's own call,
  // here made at a UT (12 h) that is not local midnight.
  auto ti430_target = [&](float lt) {
    set_point({200.0f, 1, 20.0f, lt});
    st.point.TIME_SEASON.UT = 12.0f;
    st.point.SUN_GEOMETRY.SAX = -99.0f;
    st.point.SUN_GEOMETRY.SUX = -99.0f;
    CAL_TEMPERATURE_PARA(ctx);
    EXPECT_EQ(ti_profile.TI_BASE_H, 200.0f);
    return ti_profile.TI_BASE_TN + ti_profile.TI_SLOPE(1) * (430.0f - 200.0f);
  };
  const float at_zero = ti430_target(0.0f);
  EXPECT_NEAR(at_zero, tn(430.0f), 1e-2f);
  // Any other local time calls the model again for local midnight.
  const float near_zero = ti430_target(0.001f);
  EXPECT_GT(std::fabs(near_zero - tn(430.0f)), 1.0f);
}

TEST_F(Temperatures, TypedDensityReplacesTheTebaValueAt300Km) {
  const Point p{150.0f, 1, 30.0f, 11.0f};
  set_point(p);
  CAL_TEMPERATURE_PARA(ctx);
  const TeProfile model = te_profile;
  float model_nodes[8];
  for (int n = 1; n <= 7; ++n) model_nodes[n] = te_node(n);

  set_point(p, 2);
  st.run.MODEL_OPTIONS.NE_USER = {{2.0E5f, 0.0f, 0.0f}};  // only the 300-km density
  CAL_TEMPERATURE_PARA(ctx);
  Array1<float, 6> e{};
  TEBA(consts, p.lat, p.lt, p.season_north, e);
  const float tede = TEDE(300.0f, 2.0E11f, -p.cov);
  ASSERT_GT(std::fabs(tede - e(1)), 100.0f);
  // Only node 3's raw value changes; its corner correction scales the
  // change by 1 + w ln2 (1 / (300 - AHH(2)) + 1 / 100), w = TE_WIDTH(2).
  const float scale =
      1.0f + 5.0f * consts.LN_2 * (1.0f / (300.0f - model.AHH(2)) + 1.0f / 100.0f);
  EXPECT_NEAR(te_node(3) - model_nodes[3], (tede - e(1)) * scale, 0.05f);
  for (int n : {1, 5, 6, 7}) EXPECT_NEAR(te_node(n), model_nodes[n], 0.01f) << n;

  // Densities of 0 and the NOT_GIVEN marker leave the model values.
  set_point(p, 2);
  st.run.MODEL_OPTIONS.NE_USER = {{NOT_GIVEN, 0.0f, NOT_GIVEN}};
  CAL_TEMPERATURE_PARA(ctx);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(te_node(n), model_nodes[n]) << n;
}

TEST_F(Temperatures, NodeBelowTheNeutralTemperatureIsRaised) {
  // Equatorial midnight at high flux: the 600-km night formula gives about
  // 839 K, well below the neutral temperature there.
  set_point({200.0f, 1, 0.0f, 0.0f});
  CAL_TEMPERATURE_PARA(ctx);
  ASSERT_GT(tn(600.0f), 839.0f + 150.0f);
  EXPECT_NEAR(ELTE(exp_limit, te_profile, 600.0f), tn(600.0f), 40.0f);
  EXPECT_GT(te_node(7), tn(3000.0f));
}

}  // namespace
}  // namespace qor
