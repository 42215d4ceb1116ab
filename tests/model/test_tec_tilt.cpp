#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include <unistd.h>

#include "core/settings.h"
#include "model/markers.h"
#include "model/profile/profile.h"
#include "model/set_const.h"
#include "model/profile/tec_tilt.h"
#include "model/profile/topside.h"
#include "tests/common/model_point.h"
#include "tests/common/model_test.h"
#include "tests/model/layer_point.h"

namespace qor {
namespace {

// Trapezoid integral of XE from a to b in 0.01-km steps, TEC units.
double fine_tec(ModelContext ctx, float a, float b) {
  const auto& opt = ctx.run.MODEL_OPTIONS.LAYER_OPT;
  const int steps = static_cast<int>(std::lround((b - a) * 100.0f));
  const double dh = static_cast<double>(b - a) / steps;
  double sum = 0.0;
  for (int i = 0; i <= steps; ++i)
    sum += (i == 0 || i == steps ? 0.5 : 1.0) * XE(profile_blocks(ctx), opt, static_cast<float>(a + i * dh));
  return sum * dh * 1000.0 / 1e16;
}

class Tec : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

TEST_F(Tec, MatchesAFineIntegralBelowAndAboveThePeak) {
  for (const test::PointSpec* spec : {&test::kDayPoint, &test::kNightPoint, &test::kMorningPoint}) {
    test::build_point(st, *spec);
    float he = 1500.0f, total, top, bottom, running;
    CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
    const float hmF2 = peak.hmF2;
    // The density at 50 km counts as 0; it is negligible against the sums.
    EXPECT_NEAR(bottom, fine_tec(ctx, 50.0f, hmF2), 2e-3 * bottom) << spec->name;
    EXPECT_NEAR(top, fine_tec(ctx, hmF2, 1500.0f), 2e-3 * top) << spec->name;
    EXPECT_FLOAT_EQ(total, bottom + top) << spec->name;
    EXPECT_EQ(running, total) << spec->name;
  }
}

TEST_F(Tec, EndHeightIsCappedAndPassedByAtMostOneKm) {
  test::build_point(st, test::kDayPoint);
  float total, top, bottom, running;
  float he = 2500.0f;
  CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
  EXPECT_EQ(he, 1500.0f);  // written back
  float he1500 = 1500.0f, total1500;
  CAL_TEC(ctx, 50.0f, he1500, total1500, top, bottom, running);
  EXPECT_EQ(total, total1500);

  // A non-integer end ends at the next whole km; the running total is the
  // total in both halves of the profile.
  struct Case {
    float he, reached;
  };
  const Case cases[] = {{400.3f, 401.0f}, {250.5f, 251.0f}, {800.0f, 800.0f}};
  for (const Case& c : cases) {
    float a = c.he, b = c.reached, ta, tb;
    CAL_TEC(ctx, 50.0f, a, ta, top, bottom, running);
    EXPECT_EQ(running, ta) << c.he;
    CAL_TEC(ctx, 50.0f, b, tb, top, bottom, running);
    EXPECT_EQ(ta, tb) << c.he;
    EXPECT_EQ(a, c.he);  // only a cap changes the caller's value
  }
}

TEST_F(Tec, StartAtThePeakIntegratesTheTopsideOnly) {
  test::PointSpec spec = test::kDayPoint;
  spec.hmF2 = 300.4f;  // not on a whole km
  test::build_point(st, spec);
  const float hs = peak.hmF2;
  float he = 1500.0f, total, top, bottom, running;
  CAL_TEC(ctx, hs, he, total, top, bottom, running);
  EXPECT_EQ(bottom, 0.0f);
  EXPECT_EQ(total, top);
  EXPECT_NEAR(top, fine_tec(ctx, hs, 1500.0f), 2e-3 * top);
  // The same topside as from 50 km.
  float he2 = 1500.0f, total2, top2, bottom2;
  CAL_TEC(ctx, 50.0f, he2, total2, top2, bottom2, running);
  EXPECT_NEAR(top, top2, 1e-5f * top2);
}

TEST_F(Tec, ScaleHeightTopsideInClosedForm) {
  for (const test::PointSpec* spec : {&test::kDayPointChapman, &test::kNightPoint}) {
    test::PointSpec s = *spec;
    s.topside = 3;
    test::build_point(st, s);
    float total, top, bottom;
    CAL_VORTEC(ctx, total, top, bottom);
    const PeakParams& p = peak;
    EXPECT_NEAR(bottom, fine_tec(ctx, 50.0f, p.hmF2), 2e-3 * bottom) << s.name;
    EXPECT_FLOAT_EQ(top, 2.821f * p.NMF2 * p.HSCALE_F2 * 1e-13f) << s.name;
    EXPECT_FLOAT_EQ(total, top + bottom) << s.name;
    // 2.821 NmF2 H is the Chapman topside integrated to the top.
    EXPECT_NEAR(top, fine_tec(ctx, p.hmF2, p.hmF2 + 40.0f * p.HSCALE_F2), 2e-3 * top) << s.name;
  }
}

TEST_F(Tec, NodesInsideOneKilometreAreBothUsed) {
  // An F1 peak 0.6 km above a valley top inside the same kilometre.
  test::build_point(st, test::kDayPointChapman);
  PeakParams& p = st.point.PEAK_PARAMS;
  const float before = p.HEF;
  p.HEF = std::trunc(before) + 0.2f;
  p.hmF1 = p.HEF + 0.6f;
  st.point.F1_SHAPE.HZ = p.HEF + 0.3f;
  float total, top, bottom;
  CAL_VORTEC(ctx, total, top, bottom);
  EXPECT_NEAR(bottom, fine_tec(ctx, 50.0f, p.hmF2), 2e-3 * bottom);
  // CAL_TEC's node step of HEF passes hmF1, whose shortened step and node
  // step then cancel (see NodeStepsOfTheTrapezoidSum); on a smooth profile
  // its sum stays as close.
  float he = p.hmF2, running;
  CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
  EXPECT_NEAR(bottom, fine_tec(ctx, 50.0f, p.hmF2), 2e-3 * bottom);
}

// A profile of three steps with its jumps at the nodes: c6 below hmE, c5
// from hmE to HEF, c2 (within 1E-8) from HEF to hmF2, no F1 region, the
// Chapman topside above. A trapezoid sum then shows plainly which heights
// it used: leaving out a node changes it by far more than the rounding.
constexpr float kC6 = 1e10f, kC5 = 1e12f, kC2 = 1e11f;

void step_profile(ModelState& st, float hmE, float hef, float hmF2) {
  SET_CONST(st.fixed, st.point);
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  st.run.MODEL_OPTIONS.LAYER_OPT(10) = 3;
  PeakParams& p = st.point.PEAK_PARAMS;
  p.hmE = hmE;
  p.NME = kC5;
  p.HEF = hef;
  p.F1REG = false;
  p.hmF1 = p.hmF2 = hmF2;
  p.NMF2 = kC2;
  p.B0 = 1e6f;  // XE2 flat below the peak
  p.B1 = 2.0f;
  p.C1 = p.D1F1 = 0.0f;
  p.HSCALE_F2 = 50.0f;
  st.point.F1_SHAPE.HZ = hef;
  st.point.F1_SHAPE.HST = st.point.F1_SHAPE.T = 0.0f;
  st.point.E_VALLEY.E = {{0.0f, 0.0f, 0.0f, 0.0f}};
  st.point.E_VALLEY.VALLEY_NIGHT = false;
  DRegion& d = st.point.D_REGION;
  d.D_JOIN_H = 1000.0f;  // the D-peak form everywhere below hmE, flat at c6
  d.D_PEAK_H = 0.0f;
  d.D_PEAK_NE = kC6;
  d.D_SLOPE = d.D_CURVATURE = d.D_CUBIC_ABOVE = d.D_CUBIC_BELOW = 0.0f;
}

// Trapezoid sum of XE over the heights in order (m^-3 km); the density at
// the first height counts as `first`.
double trapezoid(ModelContext ctx, const std::vector<float>& hs, double first) {
  const auto& opt = ctx.run.MODEL_OPTIONS.LAYER_OPT;
  double sum = 0.0, prev = first;
  for (size_t i = 1; i < hs.size(); ++i) {
    const double n = XE(profile_blocks(ctx), opt, hs[i]);
    sum += (hs[i] - hs[i - 1]) * (prev + n) / 2.0;
    prev = n;
  }
  return sum;
}

// 50, 51, .. km up to `last` with the extra heights put in order.
std::vector<float> heights(float last, std::vector<float> extra) {
  std::vector<float> hs;
  for (float h = 50.0f; h <= last; h += 1.0f) hs.push_back(h);
  hs.insert(hs.end(), extra.begin(), extra.end());
  std::sort(hs.begin(), hs.end());
  hs.erase(std::unique(hs.begin(), hs.end()), hs.end());
  return hs;
}

std::vector<float> without(std::vector<float> hs, float h) {
  std::erase(hs, h);
  return hs;
}

TEST_F(Tec, VorTecBottomsideUsesEveryNodeOnce) {
  struct Case {
    const char* what;
    float hmE, hef, hmF2;
    std::vector<float> nodes_used;  // heights the trapezoid must use besides whole km
  };
  const Case cases[] = {
      {"two nodes inside one km", 110.2f, 110.8f, 115.0f, {110.2f, 110.8f}},
      // 110 is a grid height, and the node inside the km above still comes
      // in its place.
      {"a node on a whole km", 110.0f, 110.6f, 115.0f, {110.6f}},
      {"nodes in different km, peak inside a km", 110.0f, 120.5f, 130.3f, {120.5f, 130.3f}},
  };
  for (const Case& c : cases) {
    step_profile(st, c.hmE, c.hef, c.hmF2);
    const std::vector<float> hs = heights(c.hmF2, c.nodes_used);
    // The density at 50 km is the first point of the sum.
    const double n50 = XE(profile_blocks(ctx), st.run.MODEL_OPTIONS.LAYER_OPT, 50.0f);
    const double expected = trapezoid(ctx, hs, n50) * 1e-13;  // m^-3 km to 1E16 m^-2
    float total = 0.0f, top = 0.0f, bottom = 0.0f;
    CAL_VORTEC(ctx, total, top, bottom);
    EXPECT_NEAR(bottom, expected, 1e-5 * expected) << c.what;
    for (float node : c.nodes_used) {
      if (node == c.hmF2) continue;
      // Without that node the sum would differ by 0.5 % or more: the case can fail.
      ASSERT_GT(std::fabs(trapezoid(ctx, without(hs, node), n50) * 1e-13 - expected), 0.005 * expected)
          << c.what << " " << node;
    }
  }
}

// A node on a whole km is the grid height itself, not a node inside the km
// that starts there: taken as such it would be inserted again and again.
// (A second insertion alone adds a trapezoid of zero width and leaves no
// trace in the sums.) The integration runs in a child process that an
// alarm ends if it does not finish.
TEST_F(Tec, VorTecEndsAtANodeOnAWholeKm) {
  step_profile(st, 110.0f, 110.6f, 115.0f);
  auto integrate_and_exit = [this] {
    alarm(10);
    float total = 0.0f, top = 0.0f, bottom = 0.0f;
    CAL_VORTEC(ctx, total, top, bottom);
    std::_Exit(0);
  };
  EXPECT_EXIT(integrate_and_exit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Tec, NodeStepsOfTheTrapezoidSum) {
  struct Case {
    const char* what;
    float hmE, hef, hmF2, he;
    std::vector<float> bottom_nodes;  // node heights used besides whole km
  };
  const Case cases[] = {
      {"nodes in different km, peak inside a km", 110.0f, 120.5f, 130.3f, 140.0f, {120.5f, 130.3f}},
      {"valley top inside a km", 110.0f, 121.7f, 131.0f, 140.0f, {121.7f}},
      // The node step of hmE passes HEF in the same km; the shortened step
      // back to HEF and its node step cancel.
      {"two nodes inside one km", 110.2f, 110.8f, 115.0f, 130.0f, {110.2f}},
      {"end below the peak", 110.0f, 120.5f, 130.3f, 125.4f, {120.5f}},
  };
  for (const Case& c : cases) {
    step_profile(st, c.hmE, c.hef, c.hmF2);
    const float end = std::ceil(c.he);
    std::vector<float> below = heights(std::min(c.hmF2, end), c.bottom_nodes);
    double bottom_expected = trapezoid(ctx, below, 0.0), top_expected = 0.0;
    if (end > c.hmF2) {
      std::vector<float> above{c.hmF2};
      for (float h = std::trunc(c.hmF2) + 1.0f; h <= end; h += 1.0f) above.push_back(h);
      top_expected = trapezoid(ctx, above, XE(profile_blocks(ctx), st.run.MODEL_OPTIONS.LAYER_OPT, c.hmF2));
    }
    bottom_expected *= 1e-13;  // m^-3 km to 1E16 m^-2; the density at 50 km counts as 0
    top_expected *= 1e-13;
    float he = c.he, total = 0.0f, top = 0.0f, bottom = 0.0f, running = 0.0f;
    CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
    EXPECT_NEAR(bottom, bottom_expected, 1e-5 * bottom_expected) << c.what;
    EXPECT_NEAR(top, top_expected, 1e-5 * top_expected + 1e-6) << c.what;
    EXPECT_EQ(running, total) << c.what;
    for (float node : c.bottom_nodes) {
      if (node == c.hmF2) continue;
      ASSERT_GT(std::fabs(trapezoid(ctx, without(below, node), 0.0) * 1e-13 - bottom_expected),
                0.005 * bottom_expected)
          << c.what << " " << node;
    }
  }
}

// Bit for bit the float sums of the trapezoids between consecutive heights
// in order: whole km from 50 km, the nodes among them (hmE, HEF, hmF1 with
// an F1 region, hmF2), up to the first whole km at or above the end height;
// heights up to hmF2 in the bottomside sum, the others in the topside sum,
// the density at 50 km counted as 0. Real profiles of several points, ends
// across the topside and one below the peak.
TEST_F(Tec, SumsOfTheStepsInOrderBitForBit) {
  for (const test::PointSpec* spec : {&test::kDayPoint, &test::kNightPoint, &test::kMorningPoint}) {
    for (const float end : {1500.0f, 1000.5f, 623.0f, 200.3f}) {
      ASSERT_EQ(test::build_point(st, *spec), 0) << spec->name;
      const PeakParams& p = peak;
      if (end < p.hmF2 + 2.0f && end > p.hmF2 - 2.0f) continue;  // an end at the peak is another case
      std::vector<float> nodes = {p.hmE, p.HEF, p.hmF2};
      if (p.F1REG) nodes.push_back(p.hmF1);
      std::vector<float> hs = heights(std::ceil(end), nodes);
      hs.erase(std::find_if(hs.begin(), hs.end(), [&](float h) { return h >= end; }) + 1, hs.end());
      const auto& opt = st.run.MODEL_OPTIONS.LAYER_OPT;
      float bot = 0.0f, tops = 0.0f;
      for (std::size_t i = 1; i < hs.size(); ++i) {
        const float n = XE(profile_blocks(ctx), opt, hs[i]);
        const float n_before = i == 1 ? 0.0f : XE(profile_blocks(ctx), opt, hs[i - 1]);
        (hs[i] <= p.hmF2 ? bot : tops) += (n + n_before) * ((hs[i] - hs[i - 1]) * 500.0f);
      }
      float he = end, total = 0.0f, top = 0.0f, bottom = 0.0f, running = 0.0f;
      CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
      EXPECT_EQ(bottom, bot / 1e16f) << spec->name << " to " << end;
      EXPECT_EQ(top, tops / 1e16f) << spec->name << " to " << end;
      EXPECT_EQ(total, (bot + tops) / 1e16f) << spec->name << " to " << end;
    }
  }
}

class TiltDirection : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

TEST_F(TiltDirection, AnglesOfTheGradient) {
  SET_CONST(st.fixed, st.point);
  struct Case {
    const char* what;
    float gv, glat, glon, tilt, azimuth;
  };
  const Case cases[] = {
      {"straight up", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"west", 0.0f, 0.0f, -1.0f, 90.0f, 270.0f},
      {"east", 0.0f, 0.0f, 2.0f, 90.0f, 90.0f},
      {"north", 0.0f, 3.0f, 0.0f, 90.0f, 0.0f},
      {"up and south", 1.0f, -1.0f, 0.0f, 45.0f, 180.0f},
      {"down and north-west", -1.0f, 1.0f, -1.0f, 125.2644f, 315.0f},
      {"no gradient", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    float tilt = -1.0f, az = -1.0f;
    tilt_direction(st.fixed.MODEL_CONSTANTS, c.gv, c.glat, c.glon, tilt, az);
    EXPECT_NEAR(tilt, c.tilt, 1e-3f) << c.what;
    EXPECT_NEAR(az, c.azimuth, 1e-3f) << c.what;
  }
}

// A grid point as the grid evaluation leaves it: 21 June 2000, 12 UT, at
// 40 N 10 E, sunspot number and IG 100, foF2 and hmF2 typed (no
// coefficient files needed).
void tilt_point(ModelState& st, float lat, float lon, float ut = 12.0f) {
  SET_CONST(st.fixed, st.point);
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  st.run.MODEL_OPTIONS.FOF2_USER = 9.0f;
  st.run.MODEL_OPTIONS.HMF2_USER = 300.0f;
  test::set_grid_point(st.context(), {2000, 6, 21, ut, lat, lon, test::Indices::kObserved, 100.0f, 100.0f});
  test::run_layer_chain(st.context());
  SETTINGS.fixedHEIGHT = NOT_GIVEN;
}

class Tilt : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

TEST_F(Tilt, FixedAltitudeWorksAtTheMiddleOfTheFLayer) {
  // 40 N 10 E in June: in the morning the layers grow toward the east
  // (sunrise side), in the evening toward the west.
  struct Case {
    float ut, az_min, az_max;
  };
  const Case cases[] = {{5.0f, 0.0f, 180.0f}, {17.0f, 180.0f, 360.0f}};
  for (const Case& c : cases) {
    tilt_point(st, 40.0f, 10.0f, c.ut);
    const float middle = (peak.hmF2 + peak.HEF) / 2.0f;
    float h = NOT_GIVEN, tilt = -1.0f, az = -1.0f;
    CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h, tilt, az);
    EXPECT_EQ(h, middle) << c.ut;  // handed back
    EXPECT_GT(tilt, 0.0f) << c.ut;
    EXPECT_LT(tilt, 5.0f) << c.ut;  // density grows upward below the peak
    EXPECT_GT(az, c.az_min) << c.ut;
    EXPECT_LT(az, c.az_max) << c.ut;
  }
}

TEST_F(Tilt, ZeroOutsideTheFLayerAndNearThePole) {
  tilt_point(st, 40.0f, 10.0f);
  const PeakParams& p = peak;
  struct Case {
    const char* what;
    float h;
  };
  const Case cases[] = {
      {"at HEF", p.HEF}, {"within 1 km of HEF", p.HEF + 0.7f}, {"within 1 km of hmF2", p.hmF2 - 0.6f},
      {"at hmF2", p.hmF2}, {"above hmF2", p.hmF2 + 50.0f}, {"E region", 100.0f},
  };
  for (const Case& c : cases) {
    float h = c.h, tilt = -1.0f, az = -1.0f;
    CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h, tilt, az);
    EXPECT_EQ(tilt, 0.0f) << c.what;
    EXPECT_EQ(az, 0.0f) << c.what;
    EXPECT_EQ(h, c.h) << c.what;
  }
  tilt_point(st, 89.95f, 10.0f);
  float h = (peak.hmF2 + peak.HEF) / 2.0f, tilt = -1.0f, az = -1.0f;
  CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h, tilt, az);
  EXPECT_EQ(tilt, 0.0f);
  EXPECT_EQ(az, 0.0f);
}

TEST_F(Tilt, NoHorizontalGradientWhenTheF2LayerIsTyped) {
  tilt_point(st, 40.0f, 10.0f, 12.0f);
  st.run.MODEL_OPTIONS.B0_USER = peak.B0 = 100.0f;
  st.run.MODEL_OPTIONS.B1_USER = peak.B1 = 2.5f;
  st.run.MODEL_OPTIONS.LAYER_OPT(3) = 3;
  st.run.MODEL_OPTIONS.LAYER_OPT(4) = 2;
  // In the F2 bottomside every probe sees the same hmF2, NmF2, B0 and B1:
  // the gradient points straight up.
  float h = peak.hmF2 - 20.0f, tilt = -1.0f, az = -1.0f;
  ASSERT_TRUE(peak.F1REG);
  ASSERT_GT(h - 1.0f, peak.hmF1);
  CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h, tilt, az);
  EXPECT_EQ(tilt, 0.0f);
  EXPECT_EQ(az, 0.0f);
}

TEST_F(Tilt, RestoresThePointsParametersAfterTheProbes) {
  tilt_point(st, 40.0f, 10.0f, 5.0f);
  const auto& opt = st.run.MODEL_OPTIONS.LAYER_OPT;
  const float heights[] = {90.0f, 115.0f, 150.0f, 200.0f, 260.0f, 300.0f, 500.0f};
  float before[7];
  for (int i = 0; i < 7; ++i) before[i] = XE(profile_blocks(ctx), opt, heights[i]);
  const float lt = st.point.TIME_SEASON.LT, xhi = st.point.SUN_GEOMETRY.XHI, lon = st.point.GEOMAG_COORDS.GLONG;
  float h1 = NOT_GIVEN, t1, a1;
  CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h1, t1, a1);
  ASSERT_GT(t1, 0.0f);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(XE(profile_blocks(ctx), opt, heights[i]), before[i]) << heights[i];
  EXPECT_EQ(st.point.TIME_SEASON.LT, lt);
  EXPECT_EQ(st.point.SUN_GEOMETRY.XHI, xhi);
  EXPECT_EQ(st.point.GEOMAG_COORDS.GLONG, lon);
  // So the same height gives the same tilt again.
  float h2 = h1, t2, a2;
  CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h2, t2, a2);
  EXPECT_EQ(t2, t1);
  EXPECT_EQ(a2, a1);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

class LayerChecks : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

// A non-finite layer quantity fails the check that compares it, as a wrong
// order does: the run is abandoned with that check's message.
TEST_F(LayerChecks, NonFiniteValuesFailTheirCheck) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct { float foF2, hmF2; int32_t check; } cases[] = {
      {9.0f, 300.0f, 0}, {nan, 300.0f, 130}, {inf, 300.0f, 130}, {-inf, 300.0f, 130},
      {9.0f, nan, 131},  {9.0f, inf, 131},   {9.0f, -inf, 131},
  };
  for (const auto& c : cases) {
    test::PointSpec spec = test::kDayPoint;
    spec.foF2 = c.foF2;
    spec.hmF2 = c.hmF2;
    EXPECT_EQ(test::build_point(st, spec), c.check) << c.foF2 << " " << c.hmF2;
  }
}

// Whatever the nodes hold, the height walks end: a NaN node is never
// reached, and 1 km no longer counts near -1e30 km. CAL_TEC also stops at
// its end height; the walks up to hmF2 would take 2^24 steps for a huge
// positive hmF2 and are not tried with one.
TEST_F(Tec, HeightWalksEndForNonFiniteOrHugeNodes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float bad : {nan, inf, -inf, -1e30f, 1e30f}) {
    for (int node = 0; node < 4; ++node) {
      ASSERT_EQ(test::build_point(st, test::kDayPoint), 0);
      PeakParams& p = peak;
      float* nodes[4] = {&p.hmE, &p.HEF, &p.hmF1, &p.hmF2};
      *nodes[node] = bad;
      float he = 1500.0f, total = 0, top = 0, bottom = 0, running = 0;
      CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
      EXPECT_EQ(he, 1500.0f);
      if (!(bad > 0.0f)) {
        CAL_VORTEC(ctx, total, top, bottom);
        GET_SHFPEAK(ctx);
      }
      if (node == 3 && std::isnan(bad)) {
        float he2 = 1500.0f;
        CAL_TEC(ctx, 50.0f, he2, total, top, bottom, running);
        EXPECT_FALSE(std::isfinite(total)) << "a NaN peak gives no TEC, not a number";
      }
    }
  }
}

}  // namespace
}  // namespace qor
