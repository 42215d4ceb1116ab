#include <gtest/gtest.h>

#include <cmath>

#include "model/profile/transition.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class Transition : public test::ModelTest {
 protected:
  ExpLimit& exp_limit = st.fixed.EXP_LIMIT;
  void SetUp() override { exp_limit.EXP_ARG_MAX = 88.0f; }
};

TEST_F(Transition, RampAndStepValues) {
  struct Case {
    float x, width, centre, eptr, epst;
  };
  const Case cases[] = {
      {4.0f, 2.0f, 4.0f, 0.693147f, 0.5f},        // at the centre: ln 2 and one half
      {10.0f, 2.0f, 4.0f, 3.048587f, 0.952574f},  // d = 3
      {88.0f, 1.0f, 0.0f, 88.0f, 1.0f},           // d = 88 takes the limit branch
      {-88.0f, 1.0f, 0.0f, 0.0f, 0.0f},           // d = -88: both 0
      {-100.0f, 1.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EPTR(exp_limit, c.x, c.width, c.centre), c.eptr, 2e-6f * std::max(1.0f, c.eptr)) << c.x;
    EXPECT_NEAR(EPST(exp_limit, c.x, c.width, c.centre), c.epst, 1e-6f) << c.x;
  }
  // d = 87.9 still uses the formulas: ln(1 + e^87.9) rounds to 87.9 in float.
  EXPECT_NEAR(EPTR(exp_limit, 87.9f, 1.0f, 0.0f), 87.9f, 1e-4f);
  EXPECT_FLOAT_EQ(EPST(exp_limit, 87.9f, 1.0f, 0.0f), 1.0f);
  EXPECT_GT(EPST(exp_limit, -87.9f, 1.0f, 0.0f), 0.0f);  // formula, not the 0 of the limit branch
}

TEST_F(Transition, StepBetweenValuesPutsUpperFirst) {
  EXPECT_FLOAT_EQ(EPSTEP(exp_limit, 10.0f, 2.0f, 1.0f, 0.0f, 0.0f), 6.0f);
  EXPECT_NEAR(EPSTEP(exp_limit, 10.0f, 2.0f, 1.0f, 0.0f, 200.0f), 10.0f, 1e-6f);
  EXPECT_NEAR(EPSTEP(exp_limit, 10.0f, 2.0f, 1.0f, 0.0f, -200.0f), 2.0f, 1e-6f);
}

TEST_F(Transition, DayNightInterpolation) {
  struct Case {
    float hour, sunrise, sunset, expected;
  };
  const Case cases[] = {
      {12.0f, 6.0f, 18.0f, 1.903462f},
      {0.0f, 6.0f, 18.0f, 2.598269f},
      {6.0f, 6.0f, 18.0f, 2.250004f},    // half way at sunrise
      {3.0f, 12.0f, 99.0f, 1.9f},        // polar day: day value whatever the hour
      {15.0f, -40.0f, -99.0f, 2.6f},     // polar night: night value
      {20.0f, 14.0f, 2.0f, 2.601731f},   // sunrise after sunset on the clock
      {1.0f, 14.0f, 2.0f, 2.788257f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HPOL(exp_limit, c.hour, 1.9f, 2.6f, c.sunrise, c.sunset, 1.0f, 1.0f), c.expected, 2e-6f)
        << c.hour << " " << c.sunrise << " " << c.sunset;
  // A sunset of exactly 25 is no marker: the formula applies (near the night value at 25 h).
  EXPECT_NEAR(HPOL(exp_limit, 25.0f, 1.9f, 2.6f, 6.0f, 25.0f, 1.0f, 1.0f), 2.25f, 1e-5f);
}

}  // namespace
}  // namespace qor
