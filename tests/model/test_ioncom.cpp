/*
 * Checks that the seven percentages of IONCOM are never negative and add up to 100 over a height
 * sweep, and that its low and high ends are ruled by the right ions. The fixture has no SetUp, so
 * a test must call SET_CONST before IONCOM reads the limits and constants.
 */
#include <gtest/gtest.h>

#include "model/plasma/ion_dys.h"
#include "model/plasma/ioncom.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class Ioncom : public test::ModelTest {};

TEST_F(Ioncom, SevenPercentagesAddUpTo100) {
  SET_CONST(st.fixed, st.point);
  struct Case {
    float xhi, lat, f107, month;
  };
  const Case cases[] = {{20, 45, 120, 6}, {80, -60, 70, 12}, {120, 5, 200, 3.5f}, {45, 0, 250, 9}};
  for (const Case& c : cases) {
    // Steps of 20 km from 60 to 2000 km pass through the molecular layers, the light-ion range and
    // the change between them.
    for (float h = 60.0f; h <= 2000.0f; h += 20.0f) {
      Array1<float, 7> pct{};
      IONCOM(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, h, c.xhi, c.lat, c.f107, c.month, pct);
      float sum = 0.0f;
      for (float v : pct) {
        EXPECT_GE(v, 0.0f) << h;
        sum += v;
      }
      EXPECT_NEAR(sum, 100.0f, 1e-3f) << h << " " << c.xhi;
    }
  }
}

TEST_F(Ioncom, LowHeightsAreTheThirdMolecularTableAndHighOnesTheLightIons) {
  SET_CONST(st.fixed, st.point);
  Array1<float, 7> pct{};
  IONCOM(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 75.0f, 30.0f, 40.0f, 100.0f, 6.0f, pct);
  for (int i = 1; i <= 6; ++i) EXPECT_GT(pct(7), pct(i)) << i;  // its peak is at 75 km
  IONCOM(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 1000.0f, 30.0f, 40.0f, 100.0f, 6.0f, pct);
  for (int i = 5; i <= 7; ++i) EXPECT_EQ(pct(i), 0.0f);
  // Above the molecular layers the four light ions are those of IONCO1.
  Array1<float, 4> light{};
  IONCO1(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 1000.0f, 30.0f, 40.0f, 100.0f, 6.0f, light);
  // IONCO1 gets the same arguments, so its four entries can be compared index by index.
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(pct(i), light(i), 1e-4f);
}

}  // namespace
}  // namespace qor
