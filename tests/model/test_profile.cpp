#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/profile/profile.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"
#include "tests/model/layer_point.h"

namespace qor {
namespace {

// The bisection of CAL_HMF1 one pass at a time, each pass evaluating its
// midpoint: the result that CAL_HMF1 must give bit for bit, although it
// skips the evaluations whose value it does not need.
float reference_hmf1(float nmf2, float hmf2, float b0, float b1, float nmf1) {
  float lower = 0.0f, upper = hmf2 / b0, previous = 0.0f, x = 0.0f;
  for (int pass = 0; pass < 200; ++pass) {
    x = (lower + upper) / 2.0f;
    const float depth = x * b0;
    const float n = nmf2 * std::exp(-std::pow(x, b1)) / std::cosh(x);
    if (std::fabs(depth - previous) < 0.0001f || n == nmf1) break;
    (n > nmf1 ? lower : upper) = x;
    previous = depth;
  }
  return hmf2 - x * b0;
}

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Profile : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
  // F2 layer of the worked example: foF2 7 MHz at 300 km, B0 100 km, B1 2.6.
  void set_f2_example() {
    SET_CONST(st.fixed, st.point);
    PeakParams& p = peak;
    p.hmF2 = 300.0f;
    p.NMF2 = 6.076e11f;
    p.B0 = 100.0f;
    p.B1 = 2.6f;
  }
  // The F2 example without an F1 region: hmF1 = hmF2 and the F1 formula is
  // the F2 bottomside; HEF at 130 km.
  void set_f2_example_without_f1() {
    set_f2_example();
    PeakParams& p = peak;
    p.F1REG = false;
    p.hmF1 = p.hmF2;
    p.C1 = p.D1F1 = 0.0f;
    p.HEF = 130.0f;
  }
};

TEST_F(Profile, BottomsideAndChapmanTopsideValues) {
  set_f2_example();
  const PeakParams& p = peak;
  EXPECT_NEAR(XE2(profile_blocks(ctx), 200.0f) / p.NMF2, 0.238406f, 2e-6f);
  EXPECT_NEAR(XE2(profile_blocks(ctx), 250.0f) / p.NMF2, 0.751974f, 2e-6f);
  EXPECT_FLOAT_EQ(XE2(profile_blocks(ctx), 300.0f), p.NMF2);

  peak.HSCALE_F2 = 50.0f;
  EXPECT_NEAR(XE0(profile_blocks(ctx), 350.0f) / p.NMF2, 0.831986f, 2e-6f);
  EXPECT_NEAR(XE0(profile_blocks(ctx), 400.0f) / p.NMF2, 0.566846f, 2e-6f);
}

TEST_F(Profile, BothTopsidesGiveTheF2PeakDensity) {
  test::build_point(st, test::kDayPoint);
  const PeakParams& p = peak;
  peak.HSCALE_F2 = 47.0f;
  EXPECT_FLOAT_EQ(XE0(profile_blocks(ctx), p.hmF2), p.NMF2);
  EXPECT_FLOAT_EQ(XE1(profile_blocks(ctx), p.hmF2), p.NMF2);
  // Above the peak both fall off.
  EXPECT_LT(XE1(profile_blocks(ctx), p.hmF2 + 200.0f), 0.5f * p.NMF2);
  EXPECT_LT(XE0(profile_blocks(ctx), p.hmF2 + 200.0f), 0.5f * p.NMF2);
}

TEST_F(Profile, F1PeakHeightByBisection) {
  set_f2_example();
  float nmf1 = 3.1e11f, hmf1 = 0.0f;
  CAL_HMF1(true, 6.076e11f, 300.0f, 100.0f, 2.6f, nmf1, hmf1);
  EXPECT_NEAR(hmf1, 227.64f, 0.01f);
  EXPECT_FLOAT_EQ(nmf1, 3.1e11f);

  // Without an F1 region the F2 peak stands in for it.
  nmf1 = 1.0f;
  hmf1 = 1.0f;
  CAL_HMF1(false, 6.076e11f, 300.0f, 100.0f, 2.6f, nmf1, hmf1);
  EXPECT_FLOAT_EQ(nmf1, 6.076e11f);
  EXPECT_FLOAT_EQ(hmf1, 300.0f);
}

// CAL_HMF1 gives the bits of the bisection that evaluates every pass.
TEST_F(Profile, F1PeakHeightHasTheBitsOfThePassByPassBisection) {
  const float nmf2 = 6.076e11f, b1 = 2.6f;
  // The shape at the first midpoint of [0, 3] and at the second, above it.
  auto shape = [nmf2, b1](float x) { return nmf2 * std::exp(-std::pow(x, b1)) / std::cosh(x); };
  struct Case {
    const char* what;
    float nmf2, hmf2, b0, b1, nmf1;
  };
  std::vector<Case> cases = {
      {"the worked example", nmf2, 300.0f, 100.0f, b1, 3.1e11f},
      {"NmF1 the density at the first midpoint", nmf2, 300.0f, 100.0f, b1, shape(1.5f)},
      {"NmF1 the density at the second midpoint", nmf2, 300.0f, 100.0f, b1, shape(2.25f)},
      {"NmF1 above NmF2", nmf2, 300.0f, 100.0f, b1, 2.0f * nmf2},
      {"NmF1 zero", nmf2, 300.0f, 100.0f, b1, 0.0f},
      {"an interval of zero width", nmf2, 0.0f, 100.0f, b1, 3.1e11f},
      {"NmF1 not a number", nmf2, 300.0f, 100.0f, b1, kNaN},
      {"B1 not a number", nmf2, 300.0f, 100.0f, kNaN, 3.1e11f},
      {"NmF2 infinite", kInf, 300.0f, 100.0f, b1, 3.1e11f},
      {"hmF2 not a number (the cap of passes)", nmf2, kNaN, 100.0f, b1, 3.1e11f},
      {"B0 zero (the cap of passes)", nmf2, 300.0f, 0.0f, b1, 3.1e11f},
  };
  for (int i = 1; i < 40; ++i)
    cases.push_back({"NmF1 swept", nmf2, 250.0f + static_cast<float>(i), 60.0f + static_cast<float>(i),
                     1.5f + 0.05f * static_cast<float>(i), nmf2 * static_cast<float>(i) / 40.0f});
  for (const Case& c : cases) {
    float nmf1 = c.nmf1, hmf1 = 0.0f;
    CAL_HMF1(true, c.nmf2, c.hmf2, c.b0, c.b1, nmf1, hmf1);
    EXPECT_EQ(bits(hmf1), bits(reference_hmf1(c.nmf2, c.hmf2, c.b0, c.b1, c.nmf1))) << c.what << ": " << hmf1;
    EXPECT_EQ(bits(nmf1), bits(c.nmf1)) << c.what;
  }
}

TEST_F(Profile, IntermediateRegionShapes) {
  set_f2_example_without_f1();
  PeakParams& p = peak;
  float hst, hz, t;

  // P(HEF) above NmE: straight line from NmE at HEF to P(HZ) at HZ.
  const float nme_low = 0.5f * XE2(profile_blocks(ctx), 130.0f);
  CAL_HST_HZ_T(profile_blocks(ctx), 1, false, 300.0f, 0.0f, 300.0f, nme_low, 130.0f, hst, hz, t);
  EXPECT_EQ(hst, 0.0f);
  EXPECT_FLOAT_EQ(hz, (215.0f + 130.0f) / 2.0f);
  EXPECT_NEAR(t, (XE2(profile_blocks(ctx), hz) - nme_low) / (hz - 130.0f), 1e-3f * std::fabs(t));

  // P(HEF) below NmE: HST is where P reaches NmE, on a 0.001-km grid.
  const float nme_high = XE2(profile_blocks(ctx), 150.0f);
  CAL_HST_HZ_T(profile_blocks(ctx), 1, false, 300.0f, 0.0f, 300.0f, nme_high, 130.0f, hst, hz, t);
  EXPECT_NEAR(hst, 150.0f, 0.0015f);
  EXPECT_GE(XE2(profile_blocks(ctx), hst), nme_high * (1.0f - 1e-6f));
  EXPECT_FLOAT_EQ(hz, (215.0f + hst) / 2.0f);
  EXPECT_NEAR(t, (hz - hst) * (hz - hst) / (hst - 130.0f), 1e-3f);

  // P reaches NmE within 0.001 km of HEF: HST = HEF, T = 0, and XE4_1
  // applies the F1 shape at h itself.
  const float nme_at_hef = XE2(profile_blocks(ctx), 130.0f);
  CAL_HST_HZ_T(profile_blocks(ctx), 1, false, 300.0f, 0.0f, 300.0f, nme_at_hef, 130.0f, hst, hz, t);
  EXPECT_EQ(hst, 130.0f);
  EXPECT_EQ(t, 0.0f);
  st.point.F1_SHAPE.HST = hst;
  st.point.F1_SHAPE.HZ = hz;
  st.point.F1_SHAPE.T = t;
  p.NME = nme_at_hef;
  EXPECT_NEAR(XE4_1(profile_blocks(ctx), 140.0f) / XE2(profile_blocks(ctx), 140.0f), 1.0f, 2e-6f);
}

TEST_F(Profile, IntermediateRegionStartsWhereTheF1FormulaReachesNmE) {
  // NmE between the densities of two neighbouring 0.001-km grid heights:
  // the bisection may end on either neighbour, and HST is the upper one
  // (P(HST) >= NmE > P(HST - 0.001 km)).
  set_f2_example_without_f1();
  float hst, hz, t;
  for (const float h : {141.2344f, 150.0005f, 163.7771f, 171.0009f, 188.4441f}) {
    const float below = std::floor(h * 1000.0f) / 1000.0f;
    const float nme = 0.5f * (XE2(profile_blocks(ctx), below) + XE2(profile_blocks(ctx), below + 0.001f));
    CAL_HST_HZ_T(profile_blocks(ctx), 1, false, 300.0f, 0.0f, 300.0f, nme, 130.0f, hst, hz, t);
    EXPECT_NEAR(hst, below + 0.001f, 1e-4f) << h;
    EXPECT_GE(XE2(profile_blocks(ctx), hst), nme) << h;
    EXPECT_LT(XE2(profile_blocks(ctx), hst - 0.001f), nme) << h;
  }
}

TEST_F(Profile, EPeakByDayAndAtNight) {
  SET_CONST(st.fixed, st.point);
  PeakParams& p = peak;
  p.hmE = 110.0f;
  p.NME = 1.5e11f;
  st.point.E_VALLEY.E = {{-1e-3f, 2e-5f, 1e-7f, -1e-9f}};
  st.point.E_VALLEY.VALLEY_NIGHT = false;
  EXPECT_EQ(XE5(profile_blocks(ctx), 110.0f), p.NME);
  const float t = 10.0f;
  const float poly = t * t * (-1e-3f + t * (2e-5f + t * (1e-7f + t * -1e-9f)));
  EXPECT_FLOAT_EQ(XE5(profile_blocks(ctx), 120.0f), p.NME * (1.0f + poly));
  st.point.E_VALLEY.VALLEY_NIGHT = true;
  EXPECT_FLOAT_EQ(XE5(profile_blocks(ctx), 120.0f), p.NME * std::exp(poly));
}

TEST_F(Profile, SegmentChoiceFollowsTheOptions) {
  test::build_point(st, test::kDayPoint);
  const PeakParams& p = peak;
  ASSERT_TRUE(p.F1REG);
  Array1<int32_t, 12> opt = st.run.MODEL_OPTIONS.LAYER_OPT;
  const float h_top = p.hmF2 + 100.0f, h_f1 = (st.point.F1_SHAPE.HZ + p.hmF1) / 2.0f;
  opt(10) = 3;
  EXPECT_EQ(XE(profile_blocks(ctx), opt, h_top), XE0(profile_blocks(ctx), h_top));
  opt(10) = 2;
  EXPECT_EQ(XE(profile_blocks(ctx), opt, h_top), XE1(profile_blocks(ctx), h_top));
  opt(5) = 2;
  EXPECT_EQ(XE(profile_blocks(ctx), opt, h_f1), XE3(profile_blocks(ctx), h_f1));
  opt(5) = 1;
  EXPECT_EQ(XE(profile_blocks(ctx), opt, h_f1), XE3_1(profile_blocks(ctx), h_f1));
  EXPECT_EQ(XE(profile_blocks(ctx), opt, (p.hmF1 + p.hmF2) / 2.0f), XE2(profile_blocks(ctx), (p.hmF1 + p.hmF2) / 2.0f));
  EXPECT_EQ(XE(profile_blocks(ctx), opt, 90.0f), XE6(profile_blocks(ctx), 90.0f));
}

// The profile is continuous at every segment boundary (and at the D-region
// junction): the density just below a boundary matches the density at it.
TEST_F(Profile, ContinuousAtEverySegmentBoundary) {
  for (const test::PointSpec* spec : {&test::kDayPoint, &test::kDayPointFormula2, &test::kDayPointChapman,
                                      &test::kMorningPoint, &test::kNightPoint}) {
    test::build_point(st, *spec);
    const PeakParams& p = peak;
    peak.HSCALE_F2 = 45.0f;
    const auto& opt = st.run.MODEL_OPTIONS.LAYER_OPT;
    ASSERT_GT(st.point.E_VALLEY.WIDTH, 0.0f) << spec->name;
    ASSERT_LT(p.hmE, p.HEF) << spec->name;
    std::vector<std::pair<const char*, float>> bounds = {
        {"D peak", st.point.D_REGION.D_PEAK_H}, {"D join", st.point.D_REGION.D_JOIN_H}, {"hmE", p.hmE},
        {"HEF", p.HEF}, {"hmF2", p.hmF2}};
    if (p.F1REG) {
      bounds.push_back({"HZ", st.point.F1_SHAPE.HZ});
      bounds.push_back({"hmF1", p.hmF1});
    }
    for (const auto& [what, h] : bounds) {
      const float at = XE(profile_blocks(ctx), opt, h);
      const float below = XE(profile_blocks(ctx), opt, h - 0.001f);
      ASSERT_GT(at, 0.0f) << spec->name << " " << what;
      // A jump of a wrong formula is several per cent; XE3 meets XE2 at hmF1
      // with a square-root cusp, 0.15 % over 0.001 km.
      EXPECT_NEAR(below / at, 1.0f, 3e-3f) << spec->name << " at " << what << " = " << h;
    }
  }
}

// XE_many and XE_bottom_many give bit for bit the densities of XE:
// XE_many in the topside (worked in blocks), XE_bottom_many those of XE2
// (the F2 bottomside, and with F1 formula 1 the F1 and intermediate
// regions), of XE5 (the E valley, by day and by night) and of XE6 (the D
// region), worked in batches of up to 64
// through the path in use; each the other segments height by height. Runs
// of many lengths across the segments.
TEST_F(Profile, ManyHeightsAtOnceGiveTheDensitiesOfXe) {
  using Many = void (*)(const ProfileBlocks&, const Array1<int32_t, 12>&, const float*, float*, int);
  const struct {
    const char* name;
    Many many;
  } functions[] = {{"XE_many", XE_many}, {"XE_bottom_many", XE_bottom_many}};
  for (const test::PointSpec* spec :
       {&test::kDayPoint, &test::kNightPoint, &test::kDayPointChapman, &test::kDayPointFormula2}) {
    test::build_point(st, *spec);
    peak.HSCALE_F2 = 45.0f;
    const auto& opt = st.run.MODEL_OPTIONS.LAYER_OPT;
    const float hmF1 = peak.hmF1, hmF2 = peak.hmF2, hef = peak.HEF, hmE = peak.hmE;
    struct Case {
      const char* what;
      float start, step;
      int n;
    };
    const Case cases[] = {
        {"topside, whole blocks", hmF2 + 1.0f, 1.0f, 1200},
        {"topside, a part block", hmF2 + 0.3f, 7.9f, 13},
        {"across the peak", hmF2 - 5.5f, 1.0f, 16},
        {"bottomside", 60.0f, 0.7f, 300},
        {"from 50 km across the peak", 50.0f, 0.7f, 400},
        {"the F2 bottomside, 65 heights", hmF1, (hmF2 - hmF1) / 65.0f, 65},
        {"HEF to the peak in 0.1-km steps", hef, 0.1f, static_cast<int>((hmF2 - hef) * 10.0f)},
        {"the D region from 30 km in 0.25-km steps", 30.0f, 0.25f, static_cast<int>((hmE - 30.0f) * 4.0f) + 1},
        {"one height at hmF1", hmF1, 1.0f, 1},
        {"down from the peak", hmF2, -0.37f, 150},
    };
    for (const auto& fn : functions)
      for (const Case& c : cases) {
        std::vector<float> h(c.n), ne(c.n);
        for (int i = 0; i < c.n; ++i) h[i] = c.start + c.step * static_cast<float>(i);
        fn.many(profile_blocks(ctx), opt, h.data(), ne.data(), c.n);
        for (int i = 0; i < c.n; ++i)
          ASSERT_EQ(ne[i], XE(profile_blocks(ctx), opt, h[i]))
              << fn.name << ", " << spec->name << ", " << c.what << " at " << h[i];
      }
  }
  // NaN heights among the others, NaN bounds (which no height reaches) and
  // bounds out of order: the same bits as XE.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    void (*change)(ModelState&);
  } changes[] = {
      {"NaN hmF1", [](ModelState& s) { s.point.PEAK_PARAMS.hmF1 = std::numeric_limits<float>::quiet_NaN(); }},
      {"NaN HZ", [](ModelState& s) { s.point.F1_SHAPE.HZ = std::numeric_limits<float>::quiet_NaN(); }},
      {"NaN HEF", [](ModelState& s) { s.point.PEAK_PARAMS.HEF = std::numeric_limits<float>::quiet_NaN(); }},
      {"NaN hmE", [](ModelState& s) { s.point.PEAK_PARAMS.hmE = std::numeric_limits<float>::quiet_NaN(); }},
      {"HEF above hmF1", [](ModelState& s) { s.point.PEAK_PARAMS.HEF = s.point.PEAK_PARAMS.hmF1 + 15.0f; }},
  };
  for (const auto& c : changes) {
    test::build_point(st, test::kDayPoint);
    c.change(st);
    std::vector<float> h;
    for (float x = 60.0f; x < peak.hmF2; x += 3.7f) h.push_back(x);
    h.insert(h.begin() + 3, nan);
    h.insert(h.begin() + 20, nan);
    std::vector<float> ne(h.size());
    const auto& opt = st.run.MODEL_OPTIONS.LAYER_OPT;
    XE_bottom_many(profile_blocks(ctx), opt, h.data(), ne.data(), static_cast<int>(h.size()));
    for (std::size_t i = 0; i < h.size(); ++i)
      ASSERT_EQ(std::bit_cast<uint32_t>(ne[i]), std::bit_cast<uint32_t>(XE(profile_blocks(ctx), opt, h[i])))
          << c.what << ", at " << h[i];
  }
  // Limit branches of the transitions: a steep topside (|BETA| small).
  test::build_point(st, test::kDayPoint);
  st.point.TOPSIDE_PARAMS.BETA = -1.0f;
  // A whole batch and a part one.
  std::vector<float> h(300), ne(300);
  for (int i = 0; i < 300; ++i) h[i] = peak.hmF2 + 5.0f * static_cast<float>(i);
  XE_many(profile_blocks(ctx), st.run.MODEL_OPTIONS.LAYER_OPT, h.data(), ne.data(), 300);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(ne[i], XE1(profile_blocks(ctx), h[i])) << h[i];
}

TEST_F(Profile, DayPointHasTheExpectedLayers) {
  test::build_point(st, test::kDayPoint);
  const PeakParams& p = peak;
  EXPECT_TRUE(p.F1REG);
  EXPECT_LT(p.hmE, p.HEF);
  EXPECT_LE(p.HEF, st.point.F1_SHAPE.HZ);
  EXPECT_LE(st.point.F1_SHAPE.HZ, p.hmF1);
  EXPECT_LT(p.hmF1, p.hmF2);
  test::build_point(st, test::kNightPoint);
  EXPECT_FALSE(peak.F1REG);
  EXPECT_EQ(peak.hmF1, peak.hmF2);  // the XE2 segment is empty
}

}  // namespace
}  // namespace qor
