/*
 * Checks the bottomside thickness and shape values, the topside shape parameters and the scale
 * height at the F2 peak, mostly against fixed numbers. The tests of single routines write the few
 * inputs they need into the shared state st, call the routine and compare what it returns or
 * leaves in st. The two scale-height tests build a whole layer point first, because the integral
 * needs a complete profile.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/markers.h"
#include "model/profile/profile.h"
#include "model/set_const.h"
#include "model/profile/topside.h"
#include "tests/common/model_test.h"
#include "tests/model/layer_point.h"

namespace qor {
namespace {

class Thickness : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  }
};

TEST_F(Thickness, TabulatedB0) {
  struct Case {
    int32_t season;
    float r, lon, modip, b0;
  };
  const Case cases[] = {
      {1, 10.0f, 0.0f, 0.0f, 179.25f},    // below the node value 200.34: rounded corner
      {1, 10.0f, 0.0f, 45.0f, 80.31f},
      {1, 10.0f, 0.0f, -45.0f, 83.22f},
      {2, 55.0f, 250.0f, 0.0f, 192.07f},  // southern season at the equator node
  };
  for (const Case& c : cases)
    EXPECT_NEAR(B0_98(st.fixed.EXP_LIMIT, 12.0f, 6.0f, 18.0f, c.season, c.r, c.lon, c.modip), c.b0, 0.01f)
        << c.season << " " << c.lon << " " << c.modip;
  // Constant beyond +-45 deg of modip.
  EXPECT_NEAR(B0_98(st.fixed.EXP_LIMIT, 12.0f, 6.0f, 18.0f, 1, 10.0f, 0.0f, 80.0f),
              B0_98(st.fixed.EXP_LIMIT, 12.0f, 6.0f, 18.0f, 1, 10.0f, 0.0f, 60.0f), 0.05f);
}

TEST_F(Thickness, GulyaevaRatioAndB0Choices) {
  float sx = 0.0f, ratio = 0.0f;
  ROGUL(st.fixed.MODEL_CONSTANTS, 172, 30.0f, sx, ratio);
  // This value equals 2 - cos(2 pi 172 / 365).
  EXPECT_NEAR(sx, 2.98371f, 1e-5f);
  EXPECT_NEAR(ratio, 0.62430f, 1e-5f);

  // The same day and zenith angle as in the direct call above, so the daytime case below rests on
  // the ratio 0.62430.
  st.point.TIME_SEASON.SEADAY = 172;
  st.point.SUN_GEOMETRY.XHI = 30.0f;
  struct Case {
    const char* what;
    int32_t option;
    bool night;
    float thickness, b0;
  };
  // By day the ratio puts a height at 0.62430 * 300 = 187.29 km, which leaves 112.71 km up to the
  // peak; divided by 0.755566 this is the B0 of 149.17 km.
  const Case cases[] = {
      {"Gulyaeva by day", 2, false, 112.71f, 149.17f},
      {"Gulyaeva at night", 2, true, 49.5f, 49.5f / 0.755566f},
      {"user", 3, false, 0.0f, 123.0f},
      {"unknown option keeps B0", 7, false, 0.0f, -5.0f},
  };
  st.run.MODEL_OPTIONS.B0_USER = 123.0f;
  for (const Case& c : cases) {
    st.point.SUN_GEOMETRY.NIGHT_TIME = c.night;
    // Start values that no case expects as a thickness: the last two cases must set thickness to
    // 0, while the unknown option must leave b0 at -5.
    float b0 = -5.0f, thickness = -1.0f;
    GET_B0(ctx, c.option, 300.0f, b0, thickness);
    EXPECT_NEAR(thickness, c.thickness, 0.01f) << c.what;
    EXPECT_NEAR(b0, c.b0, 0.01f) << c.what;
  }
}

TEST_F(Thickness, B1ModelledOrTyped) {
  st.point.TIME_SEASON.LT = 12.0f;
  st.point.SUN_GEOMETRY.SAX = 6.0f;
  st.point.SUN_GEOMETRY.SUX = 18.0f;
  float b1 = 0.0f;
  GET_B1(ctx, 1, b1);
  EXPECT_NEAR(b1, 1.903462f, 2e-6f);
  st.run.MODEL_OPTIONS.B1_USER = 3.1f;
  GET_B1(ctx, 2, b1);
  EXPECT_EQ(b1, 3.1f);  // used as given
  // Cleared so that the 3.1 after option 3 has to come from B1_USER and not from the call before.
  b1 = 0.0f;
  GET_B1(ctx, 3, b1);
  EXPECT_EQ(b1, 3.1f);
  GET_B1(ctx, 9, b1);
  EXPECT_EQ(b1, 3.1f);
}

TEST_F(Thickness, TopsideShapeParameters) {
  st.point.GEOMAG_COORDS.MLATI = 45.0f;
  st.point.SOLAR_INDEX.COVSAT = 100.0f;
  st.point.PEAK_PARAMS.foF2 = 8.0f;
  struct Case {
    int32_t option;
    float beta, eta, zeta, delta;
  };
  // Only ETA and DELTA depend on the option here. ETA differs by about 1E-4, far more than its
  // tolerance of 2E-7.
  const Case cases[] = {
      {1, -131.0817f, 0.0608007f, 0.0827457f, -4.44390f},
      {2, -131.0817f, 0.0608996f, 0.0827457f, -3.81487f},
  };
  for (const Case& c : cases) {
    GET_TOP_PARA(ctx, c.option);
    const TopsideParams& t = st.point.TOPSIDE_PARAMS;
    EXPECT_NEAR(t.BETA, c.beta, 2e-4f) << c.option;
    EXPECT_NEAR(t.ETA, c.eta, 2e-7f) << c.option;
    EXPECT_NEAR(t.ZETA, c.zeta, 2e-7f) << c.option;
    EXPECT_NEAR(t.DELTA, c.delta, 2e-4f) << c.option;
  }
}

// (Ne / NmF2)^2 integrated from HEF to hmF2 in 0.01-km steps.
float fine_integral(ModelContext ctx) {
  const PeakParams& p = ctx.point.PEAK_PARAMS;
  const auto& opt = ctx.run.MODEL_OPTIONS.LAYER_OPT;
  double sum = 0.0;
  // Needs hmF2 at least 0.01 km above HEF, since the step count is a divisor below.
  const int steps = static_cast<int>((p.hmF2 - p.HEF) * 100.0f);
  // The count was cut to a whole number, so the step is worked out again to make the last sample
  // fall on hmF2.
  const double dh = (p.hmF2 - p.HEF) / steps;
  for (int i = 0; i <= steps; ++i) {
    const double s = XE(profile_blocks(ctx), opt, static_cast<float>(p.HEF + i * dh)) / p.NMF2;
    // Trapezoidal rule: the two end samples count half.
    sum += (i == 0 || i == steps ? 0.5 : 1.0) * s * s * dh;
  }
  return static_cast<float>(sum);
}

TEST_F(Thickness, ScaleHeightAtThePeakForEveryAcceptedHmF2) {
  for (float hmF2 : {250.0f, 300.0f, 450.0f, 545.0f, 600.0f, 800.0f}) {
    test::PointSpec spec = test::kDayPointChapman;
    spec.hmF2 = hmF2;
    test::build_point(st, spec);  // GET_TOP_PARA(3) computes HSCALE_F2
    const float h = st.point.PEAK_PARAMS.HSCALE_F2;
    // Rounding up can turn a tiny difference between two sums into a whole km: 41.99 gives 42 but
    // 42.01 gives 43. The comparison below therefore allows 1 km.
    EXPECT_EQ(h, std::round(h)) << hmF2;
    // The integral rounded up to a whole km.
    EXPECT_NEAR(h, std::ceil(fine_integral(ctx)), 1.0f) << hmF2;
    EXPECT_GT(h, 20.0f) << hmF2;
  }
}

TEST_F(Thickness, ScaleHeightOfAnEmptyIntegralIsOneKm) {
  test::build_point(st, test::kDayPointChapman);
  st.point.PEAK_PARAMS.F1REG = false;
  st.point.PEAK_PARAMS.HEF = st.point.PEAK_PARAMS.hmF2;  // nothing between HEF and hmF2
  // build_point has already set HSCALE_F2 from the unchanged HEF, so it must be computed again
  // after the edit.
  GET_SHFPEAK(ctx);
  EXPECT_EQ(st.point.PEAK_PARAMS.HSCALE_F2, 1.0f);
}

}  // namespace
}  // namespace qor
