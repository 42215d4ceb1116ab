#include <gtest/gtest.h>

#include <cmath>

#include "model/plasma/neutral_temp.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class NeutralTemp : public test::ModelTest {
 protected:
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(NeutralTemp, ProfileFrom120KmToTheExosphere) {
  const float tinf = 1000.0f, tlbd = 620.0f, sigma = 0.02f;
  EXPECT_FLOAT_EQ(TN(120.0f, tinf, tlbd, sigma), 380.0f);  // the 120-km temperature
  EXPECT_NEAR(TN(3000.0f, tinf, tlbd, sigma), tinf, 1e-3f);
  EXPECT_LT(TN(200.0f, tinf, tlbd, sigma), TN(300.0f, tinf, tlbd, sigma));
  // The derivative against a central difference at a few heights.
  for (float h : {121.0f, 200.0f, 430.0f, 900.0f}) {
    const float step = 0.5f;
    const float numeric =
        (TN(h + step, tinf, tlbd, sigma) - TN(h - step, tinf, tlbd, sigma)) / (2.0f * step);
    EXPECT_NEAR(DTNDH(h, tinf, tlbd, sigma), numeric, 2e-3f * std::fabs(numeric) + 1e-3f) << h;
  }
}

TEST_F(NeutralTemp, TangentValueAtXsm1) {
  st.point.TN_PARAMS = {430.0f, 1100.0f, 720.0f, 0.021f};
  // At XSM1 the tangent's value is the profile's own value; below it the
  // tangent of a concave profile lies above the profile.
  EXPECT_FLOAT_EQ(TEDER(st.point.TN_PARAMS, 430.0f), TN(430.0f, 1100.0f, 720.0f, 0.021f));
  EXPECT_GT(TEDER(st.point.TN_PARAMS, 200.0f), TN(430.0f, 1100.0f, 720.0f, 0.021f));
  const float h = 250.0f;
  EXPECT_FLOAT_EQ(TEDER(st.point.TN_PARAMS, h), TN(h, 1100.0f, 720.0f, 0.021f) +
                                DTNDH(h, 1100.0f, 720.0f, 0.021f) * (430.0f - h));
}

TEST_F(NeutralTemp, Cira86IsPlausibleAndFollowsSunAndFlux) {
  float tex_day, t120_day, s_day, tex_night, t120_night, s_night, tex_high, t120_high, s_high;
  CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, 80, 12.0f * 3600.0f,
         10.0f, 0.0f, 14.0f, 100.0f, tex_day, t120_day, s_day);
  CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, 80, 0.0f, 10.0f, 0.0f,
         2.0f, 100.0f, tex_night, t120_night, s_night);
  CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, 80, 12.0f * 3600.0f,
         10.0f, 0.0f, 14.0f, 200.0f, tex_high, t120_high, s_high);
  EXPECT_GT(tex_day, 700.0f);
  EXPECT_LT(tex_high, 1600.0f);
  EXPECT_GT(tex_day, tex_night);  // afternoon warmer than the early morning
  EXPECT_GT(tex_high, tex_day);   // higher flux, hotter exosphere
  for (float t : {t120_day, t120_night, t120_high}) {
    EXPECT_GT(t, 330.0f);
    EXPECT_LT(t, 430.0f);
  }
  for (float s : {s_day, s_night, s_high}) {
    EXPECT_GT(s, 0.005f);
    EXPECT_LT(s, 0.05f);
  }
}

TEST_F(NeutralTemp, Cira86CachesGiveTheResultsOfFreshComputations) {
  struct Point {
    int32_t day;
    float ut_s, lat, lon, lt, flux;
  };
  const Point target{200, 36000.0f, 40.0f, 15.0f, 11.0f, 140.0f};
  // (a) the caches already hold the target's latitude and local time;
  // (b) a different latitude and local time force both groups anew.
  const Point before_a{1, 36000.0f, 40.0f, 300.0f, 11.0f, 70.0f};
  const Point before_b{5, 1000.0f, -20.0f, 15.0f, 3.0f, 140.0f};
  float r[2][3];
  int i = 0;
  for (const Point& before : {before_a, before_b}) {
    float a, b, c;
    CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, before.day,
           before.ut_s, before.lat, before.lon, before.lt, before.flux, a, b, c);
    CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, target.day,
           target.ut_s, target.lat, target.lon, target.lt, target.flux, r[i][0], r[i][1], r[i][2]);
    ++i;
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r[0][k], r[1][k]) << k;
  // A change of latitude alone is not hidden by the cache.
  float a, b, c;
  CIRA86(st.fixed.MODEL_CONSTANTS, st.caches.tn_latitude_terms, st.caches.tn_local_time_terms, target.day, target.ut_s,
         target.lat + 1.0f, target.lon, target.lt, target.flux, a, b, c);
  EXPECT_NE(a, r[0][0]);
}

TEST_F(NeutralTemp, RootFinderBracketsAndConverges) {
  int calls = 0;
  auto cubic = [&](float x) {
    ++calls;
    return (x - 2.0f) * (x * x + 1.0f);  // one real root at 2
  };
  bool failed = true;
  float root = -1.0f;
  REGFA1(0.0f, 5.0f, cubic(0.0f), cubic(5.0f), 1e-4f, 0.0f, cubic, failed, root);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(root, 2.0f, 1e-3f);

  // The target shifts the root: f(x) = 10 at x = 3 for f(x) = x^2 + 1.
  auto square = [](float x) { return x * x + 1.0f; };
  REGFA1(0.0f, 5.0f, square(0.0f), square(5.0f), 1e-4f, 10.0f, square, failed, root);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(root, 3.0f, 1e-3f);

  // Both end values above the target: failure, root 0, no call.
  calls = 0;
  root = 7.0f;
  REGFA1(3.0f, 5.0f, 10.0f, 130.0f, 1e-4f, 0.0f, cubic, failed, root);
  EXPECT_TRUE(failed);
  EXPECT_EQ(root, 0.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(NeutralTemp, RootFinderToleranceGrowsTenfoldEvery21Evaluations) {
  // A step at 700 km: the bracket can shrink no further than the float
  // spacing there (6.1E-5), so a tolerance of 1E-9 is only met after five
  // tenfold growths (1E-4), that is at the 105th evaluation.
  int calls = 0;
  auto step = [&](float x) {
    ++calls;
    return x < 700.0f ? -1.0f : 1.0f;
  };
  bool failed = true;
  float root = 0.0f;
  REGFA1(512.0f, 1000.0f, -1.0f, 1.0f, 1e-9f, 0.0f, step, failed, root);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(root, 700.0f, 1e-3f);
  EXPECT_GE(calls, 105);
  EXPECT_LT(calls, 126);
}

TEST_F(NeutralTemp, RootFinderEndsOnAnExactEndPoint) {
  auto line = [](float x) { return x - 1.0f; };
  bool failed = true;
  float root = -1.0f;
  REGFA1(1.0f, 3.0f, line(1.0f), line(3.0f), 1e-3f, 0.0f, line, failed, root);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(root, 1.0f, 1e-3f);
  // A target met at both ends gives the lower end, not a division by zero.
  auto flat = [](float) { return 5.0f; };
  REGFA1(1.0f, 3.0f, 5.0f, 5.0f, 1e-3f, 5.0f, flat, failed, root);
  EXPECT_FALSE(failed);
  EXPECT_EQ(root, 1.0f);
}

}  // namespace
}  // namespace qor
