#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/profile/profile.h"
#include "model/profile/profile_extra.h"
#include "model/set_const.h"
#include "model/profile/transition.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class ProfileExtra : public test::ModelTest {
 protected:
  ExpLimit& exp_limit = st.fixed.EXP_LIMIT;
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(ProfileExtra, ValleyOfTheZenithAngle) {
  struct Case {
    float chi, base, w1, w2, depth;
  };
  const Case cases[] = {{0.0f, 120.0f, 13.65f, 29.32f, 0.9625f}, {90.0f, 140.0f, 34.01f, 39.51f, 0.775f}};
  for (const Case& c : cases) {
    float base = 0, w1 = 0, w2 = 0, depth = 0;
    VALGUL(st.fixed.MODEL_CONSTANTS, c.chi, base, w1, w2, depth);
    EXPECT_NEAR(base, c.base, 0.01f) << c.chi;
    EXPECT_NEAR(w1, c.w1, 0.01f);
    EXPECT_NEAR(w2, c.w2, 0.01f);
    EXPECT_NEAR(depth, c.depth, 1e-4f);
  }
}

TEST_F(ProfileExtra, EpsteinLayerAndItsDerivatives) {
  EXPECT_FLOAT_EQ(EPLA(exp_limit, 3.0f, 2.0f, 3.0f), 0.25f);
  EXPECT_FLOAT_EQ(EPLA(exp_limit, 1.0f, 2.0f, 3.0f), EPLA(exp_limit, 5.0f, 2.0f, 3.0f));
  EXPECT_EQ(EPLA(exp_limit, 176.0f, 2.0f, 0.0f), 0.0f);  // |d| = 88
  EXPECT_GT(EPLA(exp_limit, 170.0f, 2.0f, 0.0f), 0.0f);  // no overflow just inside
  struct Case {
    float xm, w, c;
  };
  const Case cases[] = {{250.0f, 10.0f, 200.0f}, {300.0f, 6.0f, 310.0f}, {120.0f, 9.0f, 95.0f}};
  for (const Case& k : cases) {
    EXPECT_EQ(RLAY(exp_limit, k.xm, k.xm, k.w, k.c), 0.0f);
    EXPECT_EQ(D1LAY(exp_limit, k.xm, k.xm, k.w, k.c), 0.0f);
    for (float x : {k.c - 15.0f, k.c, k.c + 7.0f}) {
      const float step = 0.05f;
      const float d1 =
          (RLAY(exp_limit, x + step, k.xm, k.w, k.c) - RLAY(exp_limit, x - step, k.xm, k.w, k.c)) / (2 * step);
      const float d2 =
          (D1LAY(exp_limit, x + step, k.xm, k.w, k.c) - D1LAY(exp_limit, x - step, k.xm, k.w, k.c)) / (2 * step);
      EXPECT_NEAR(D1LAY(exp_limit, x, k.xm, k.w, k.c), d1, 2e-3f) << x;
      EXPECT_NEAR(D2LAY(exp_limit, x, k.xm, k.w, k.c), d2, 2e-4f) << x;
    }
  }
}

TEST_F(ProfileExtra, EpsteinLayerProfile) {
  const std::vector<float> none;
  EXPECT_EQ(XE2TO5(exp_limit, 200.0f, 300.0f, 0, none, none, none), 1.0f);
  const std::vector<float> c = {250.0f, 180.0f}, w = {20.0f, 10.0f}, a = {0.5f, -0.3f};
  const float expected = std::pow(10.0f, 0.5f * RLAY(exp_limit, 200.0f, 300.0f, 20.0f, 250.0f)) *
                         std::pow(10.0f, -0.3f * RLAY(exp_limit, 200.0f, 300.0f, 10.0f, 180.0f));
  EXPECT_FLOAT_EQ(XE2TO5(exp_limit, 200.0f, 300.0f, 2, c, w, a), expected);
  EXPECT_FLOAT_EQ(XE2TO5(exp_limit, 200.0f, 300.0f, 7, c, w, a), expected);  // count limited to the arrays
  EXPECT_FLOAT_EQ(XE2TO5(exp_limit, 300.0f, 300.0f, 2, c, w, a), 1.0f);     // the F2 peak itself

  st.point.PEAK_PARAMS.hmF2 = 300.0f;
  st.point.PEAK_PARAMS.NMF2 = 1.0E12f;
  st.point.TOPSIDE_PARAMS = {-131.0817f, 0.0608007f, -4.44390f, 0.0827457f};
  EXPECT_EQ(XEN(profile_blocks(ctx), 200.0f, 300.0f, 1.0E12f, 110.0f, 0, none, none, none), 1.0E12f);
  EXPECT_FLOAT_EQ(XEN(profile_blocks(ctx), 200.0f, 300.0f, 1.0E12f, 110.0f, 2, c, w, a), 1.0E12f * expected);
  EXPECT_FLOAT_EQ(XEN(profile_blocks(ctx), 450.0f, 300.0f, 1.0E12f, 110.0f, 2, c, w, a),
                  XE1(profile_blocks(ctx), 450.0f));
}

TEST_F(ProfileExtra, TopsideZeroSlopeCondition) {
  st.point.TOPSIDE_PARAMS = {-131.0817f, 0.0608007f, -4.44390f, 0.0827457f};
  st.point.PEAK_PARAMS.hmF2 = 300.0f;
  const float beta = -131.0817f, eta = 0.0608007f, zeta = 0.0827457f;
  for (float delta : {-4.4439f, 0.0f, 50.0f}) {
    const float z1 = 1.0f / (1.0f + std::exp(delta / 100.0f));
    const float z2 = 1.0f / (1.0f + std::exp((delta + 94.5f) / beta));
    EXPECT_NEAR(ZERO(exp_limit, st.point.TOPSIDE_PARAMS, delta), zeta * (1.0f - z1) - eta * z2, 1e-6f);
  }
  // Exponents beyond the limit give the limiting factors: delta / 100 = 90
  // gives z1 = 0, (delta + 94.5) / BETA = -181.9 gives z2 = 1.
  st.point.TOPSIDE_PARAMS.BETA = -50.0f;
  EXPECT_FLOAT_EQ(ZERO(exp_limit, st.point.TOPSIDE_PARAMS, 9000.0f), zeta - eta);
  st.point.TOPSIDE_PARAMS.BETA = beta;
  // DXE1N at the F2 peak: x = 300 - DELTA.
  const float x = 300.0f + 4.4439f;
  EXPECT_NEAR(DXE1N(exp_limit, st.point.PEAK_PARAMS, st.point.TOPSIDE_PARAMS, 300.0f),
              -eta * EPST(exp_limit, x, beta, 394.5f) + zeta * (1.0f - EPST(exp_limit, x, 100.0f, 300.0f)), 1e-6f);
}

// Node values of the older tables at noon (sunrise 6, sunset 18).
float noon(const ExpLimit& lim, float day, float night) {
  return HPOL(lim, 12.0f, day, night, 6.0f, 18.0f, 1.0f, 1.0f);
}

TEST_F(ProfileExtra, OlderB0TablesFollowTheirNodes) {
  // Season 1 (southern season 3), sunspot number 10.
  const float n20 = noon(exp_limit, 114, 64), n45 = noon(exp_limit, 72, 84), s20 = noon(exp_limit, 128, 66),
              s45 = noon(exp_limit, 75, 85);
  const float eq = noon(exp_limit, 185, 82);
  const float ln2 = std::log(2.0f);
  // Far from the nodes the curves are flat at the outer node values.
  EXPECT_NEAR(B0_TAB(exp_limit, 12, 6, 18, 1, 10, -80.0f), s45, 1e-3f);
  EXPECT_NEAR(B0_TAB(exp_limit, 12, 6, 18, 1, 10, 80.0f), n45, 1e-2f);
  EXPECT_NEAR(B0_NEW(exp_limit, 12, 6, 18, 1, 10, 80.0f), n45, 1e-2f);
  // At a node the value is the node value plus (slope after - slope
  // before) width ln 2 (the rounded corner).
  const float d1 = (s20 - s45) / 25.0f, d2 = (eq - s20) / 20.0f, d3 = (n20 - eq) / 20.0f;
  EXPECT_NEAR(B0_NEW(exp_limit, 12, 6, 18, 1, 10, 0.0f), eq + (d3 - d2) * 2.0f * ln2, 0.05f);
  EXPECT_NEAR(B0_NEW(exp_limit, 12, 6, 18, 1, 10, -20.0f), s20 + (d2 - d1) * 2.0f * ln2, 0.05f);
  // B0_TAB: S20 > N20 here, so the slope from -20 to 0 is a quarter of
  // the outer southern slope.
  ASSERT_GT(s20, n20);
  const float t2 = d1 / 4.0f, t3 = (n20 - (s20 + 20.0f * t2)) / 20.0f;
  EXPECT_NEAR(B0_TAB(exp_limit, 12, 6, 18, 1, 10, 0.0f), s20 + 20.0f * t2 + (t3 - t2) * 2.0f * ln2, 0.05f);
  EXPECT_NEAR(B0_TAB(exp_limit, 12, 6, 18, 1, 10, 20.0f), n20 + ((n45 - n20) / 25.0f - t3) * 2.0f * ln2, 0.05f);
  // Sunspot number 55: half way between the columns.
  const float r55 = B0_NEW(exp_limit, 12, 6, 18, 1, 55, 80.0f);
  EXPECT_NEAR(r55, noon(exp_limit, (72 + 102) / 2.0f, (84 + 100) / 2.0f), 1e-2f);
}

TEST_F(ProfileExtra, B0polBlendsTheTwoRows) {
  // Divisor 1: the 45-degree values.
  EXPECT_FLOAT_EQ(B0POL(exp_limit, 12, 6, 18, 1.0f, 10, 1.0f), noon(exp_limit, 72, 84));
  EXPECT_FLOAT_EQ(B0POL(exp_limit, 12, 6, 18, 1.0f, 100, 1.0f), noon(exp_limit, 102, 100));
  // A season of 2.9 is season 2.
  EXPECT_EQ(B0POL(exp_limit, 3, 6, 18, 2.9f, 60, 2.0f), B0POL(exp_limit, 3, 6, 18, 2.0f, 60, 2.0f));
  // Divisor 2: half way between the rows, then linear in the sunspot number.
  const float v10 = (noon(exp_limit, 114, 64) + noon(exp_limit, 72, 84)) / 2.0f,
              v100 = (noon(exp_limit, 113, 115) + noon(exp_limit, 102, 100)) / 2.0f;
  EXPECT_NEAR(B0POL(exp_limit, 12, 6, 18, 1.0f, 40, 2.0f), v10 + (v100 - v10) * 30.0f / 90.0f, 1e-3f);
}

}  // namespace
}  // namespace qor
