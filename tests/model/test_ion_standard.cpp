/*
 * Checks the standard ion composition from coefficient lookup to finished percentages. SUFE picks
 * a coefficient set from a field by four class numbers, RPID turns reference values and gradients
 * into a height profile, and RDHHE and RDNO add the remaining ions. The later tests follow a fixed
 * order: set_point writes the point state, CAL_COMPOSITION_PARA reads it and fills ION_PARAMS, and
 * ions_at evaluates a height from those parameters. ION_PARAMS is shared, so ions_at describes the
 * point of the latest CAL_COMPOSITION_PARA call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/plasma/ion_standard.h"
#include "model/set_const.h"
#include "model/profile/transition.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class IonStandard : public test::ModelTest {
 protected:
  ExpLimit& exp_limit = st.fixed.EXP_LIMIT;
  IonParams& ions = st.point.ION_PARAMS;
  void SetUp() override { SET_CONST(st.fixed, st.point); }

  // Must come before CAL_COMPOSITION_PARA, and changes nothing in ION_PARAMS by itself. The sign
  // of the latitude is dropped, so both hemispheres give the same input.
  void set_point(float lat, float cov, int32_t season, bool night, float xhi) {
    st.point.GEOMAG_COORDS.ABS_GLAT = std::fabs(lat);
    st.point.SOLAR_INDEX.COV = cov;
    st.point.TIME_SEASON.SEASON = season;
    st.point.E_VALLEY.VALLEY_NIGHT = night;
    st.point.SUN_GEOMETRY.XHI = xhi;
  }
  struct Ions {
    float oplus, o2plus, hplus, heplus, noplus;
    float sum() const { return oplus + o2plus + hplus + heplus + noplus; }
  };
  // The order matters: RDHHE needs O+ and O2+ to find H+ and He+, and RDNO needs them for NO+. The
  // 10.0f is the share of He+ in the light ions, in percent.
  Ions ions_at(float h) {
    const IonParams& p = ions;
    Ions r{};
    r.oplus = RPID(exp_limit, h, p.OPLUS_REF_H, p.OPLUS_REF_PCT, p.OPLUS_NSTEP, p.OPLUS_SLOPE, p.OPLUS_WIDTH,
                   p.OPLUS_STEP_H);
    r.o2plus = RPID(exp_limit, h, p.O2PLUS_REF_H, p.O2PLUS_REF_PCT, 2, p.O2PLUS_SLOPE, p.O2PLUS_WIDTH,
                    p.O2PLUS_STEP_H);
    RDHHE(h, p.ION_SPLIT_H, r.oplus, r.o2plus, p.NO_RATIO, 10.0f, r.hplus, r.heplus);
    r.noplus = RDNO(h, p.ION_SPLIT_H, r.o2plus, r.oplus, p.NO_RATIO);
    return r;
  }
};

TEST_F(IonStandard, SufePicksTheFirstMatchingSet) {
  // Two sets of 4 + 2: (-11, 1, 2, -11) and (1, -11, -11, -11).
  const std::vector<float> field = {-11, 1, 2, -11, 10, 11, 1, -11, -11, -11, 20, 21};
  struct Case {
    Array1<float, 4> wanted;
    bool found;
    float v1, v2;
  };
  const Case cases[] = {
      {{{7, 1, 2, 9}}, true, 10, 11},  // wildcards at positions 1 and 4
      {{{1, 1, 2, 1}}, true, 10, 11},  // both match: the first wins
      {{{1, 2, 3, 4}}, true, 20, 21},
      {{{2, 2, 2, 2}}, false, 0, 0},   // none: zeros, nothing read past the end
  };
  for (const Case& c : cases) {
    // Starts from -5 so that a failed search has to write the zeros itself.
    std::vector<float> values = {-5, -5};
    EXPECT_EQ(SUFE(field, c.wanted, 2, values), c.found);
    EXPECT_EQ(values[0], c.v1);
    EXPECT_EQ(values[1], c.v2);
  }
  // A set length that does not fit the field finds nothing.
  std::vector<float> big(20, -5.0f);
  // One set would need 4 + 20 = 24 floats and the field holds 12. The output must still be cleared
  // to its last element.
  EXPECT_FALSE(SUFE(field, {{1, 1, 2, 1}}, 20, big));
  EXPECT_EQ(big[19], 0.0f);
}

TEST_F(IonStandard, EveryClassCombinationMatchesASetOfEachField) {
  // The sizes are whole sets: 80 = 5 * (4 + 12) and 32 = 4 * (4 + 4).
  Array1<float, 80> oplus{}, o2plus{};
  Array1<float, 32> hplus{};
  KOEFP1(oplus);
  KOEFP2(hplus);
  KOEFP3(o2plus);
  // Element 5 is the first value after the four keys of the first set. The other two checks look
  // at the last element, which would move if an entry were lost or added.
  EXPECT_EQ(oplus(5), 0.08018f);
  EXPECT_EQ(hplus(32), 1380.0f);
  EXPECT_EQ(o2plus(80), 0.05589f);
  for (float lat : {1.0f, 2.0f})
    for (float solar : {1.0f, 2.0f})
      for (float season : {2.0f, 3.0f, 4.0f})
        for (float dn : {1.0f, 2.0f}) {
          // The loops cover 2 * 2 * 3 * 2 = 24 combinations; each must match a set in the three
          // fields, or the lookup would return zeros as coefficients.
          const Array1<float, 4> w{{lat, solar, season, dn}};
          Array1<float, 12> v12{};
          Array1<float, 4> v4{};
          EXPECT_TRUE(SUFE(oplus, w, 12, v12));
          EXPECT_TRUE(SUFE(hplus, w, 4, v4));
          EXPECT_TRUE(SUFE(o2plus, w, 12, v12));
        }
}

TEST_F(IonStandard, RpidLimitsItsExponent) {
  const Array1<float, 3> g{{0.01f, 0.02f, -0.01f}};
  const Array1<int32_t, 2> w{{5, 5}};
  const Array1<float, 2> s{{200.0f, 300.0f}};
  // At the reference height the exponent is 0, so the reference percentage comes back unchanged.
  EXPECT_FLOAT_EQ(RPID(exp_limit, 150.0f, 150.0f, 40.0f, 2, g, w, s), 40.0f);
  // Below both gradient changes the profile is the first gradient alone.
  EXPECT_NEAR(RPID(exp_limit, 100.0f, 150.0f, 40.0f, 2, g, w, s), 40.0f * std::exp(-0.5f), 1e-3f);
  const Array1<float, 1> steep{{1.0f}};
  // A gradient of 1 over 100 km asks for an exponent of 100, which is cut to 88. In the other
  // direction, -100 gives an exact 0 and not a tiny number.
  EXPECT_FLOAT_EQ(RPID(exp_limit, 200.0f, 100.0f, 1.0f, 0, steep, w, s), std::exp(88.0f));
  EXPECT_EQ(RPID(exp_limit, 0.0f, 100.0f, 1.0f, 0, steep, w, s), 0.0f);
  // A count beyond the arrays is limited to what they hold.
  EXPECT_FLOAT_EQ(RPID(exp_limit, 250.0f, 150.0f, 40.0f, 9, g, w, s),
                  RPID(exp_limit, 250.0f, 150.0f, 40.0f, 2, g, w, s));
}

TEST_F(IonStandard, SummerDayAtMidLatitudeFindsItsSplitHeight) {
  set_point(50.0f, 150.0f, 2, false, 30.0f);
  CAL_COMPOSITION_PARA(ctx);
  const IonParams& p = ions;
  const float c = std::cos(30.0f * st.fixed.MODEL_CONSTANTS.DEG_TO_RAD);
  // The O+ set (-11, 2, 2, -11).
  EXPECT_FLOAT_EQ(p.OPLUS_SLOPE(1), EPSTEP(exp_limit, 0.072f, 0.092f, 0.014f, 0.21f, c));
  EXPECT_FLOAT_EQ(p.OPLUS_STEP_H(1), EPSTEP(exp_limit, 165.0f, 168.0f, 0.008f, 0.258f, c));
  EXPECT_EQ(p.OPLUS_STEP_H(2), 237.0f);
  EXPECT_EQ(p.OPLUS_STEP_H(4), 695.0f);  // H+ set (2, -11, -11, 1)
  EXPECT_GT(p.OPLUS_STEP_H(3), p.OPLUS_STEP_H(2) + 20.0f);
  EXPECT_NEAR(p.ION_SPLIT_H, 334.0f, 2.0f);
  // The split height is the O+ peak, and O+ stays below 100 % there.
  const float at = ions_at(p.ION_SPLIT_H).oplus;
  EXPECT_LT(at, 100.0f);
  // 290 and 450 km lie on either side of the split height near 334 km, so both comparisons
  // together show a peak between them.
  EXPECT_GT(at, ions_at(290.0f).oplus);
  EXPECT_GT(at, ions_at(450.0f).oplus);
}

TEST_F(IonStandard, SunBelowTheHorizonTakesTheNightValues) {
  set_point(10.0f, 80.0f, 3, true, 120.0f);
  CAL_COMPOSITION_PARA(ctx);
  // A copy, not a reference: the second CAL_COMPOSITION_PARA call below overwrites the shared
  // parameters.
  const IonParams night = ions;
  // O+ set (-11, 1, 3, -11) at cos = 0; O2+ set (-11, 1, 3, -11).
  EXPECT_FLOAT_EQ(night.OPLUS_SLOPE(1), EPSTEP(exp_limit, 0.091f, 0.088f, 0.008f, 0.34f, 0.0f));
  EXPECT_FLOAT_EQ(night.O2PLUS_STEP_H(2), 182.0f);
  EXPECT_FLOAT_EQ(night.O2PLUS_SLOPE(1), 0.0307f);
  set_point(10.0f, 80.0f, 3, true, -60.0f);  // |XHI| <= 90: cos 60
  CAL_COMPOSITION_PARA(ctx);
  // The slope is linear in the cosine: 0.0307 - 0.04968 * 0.5 = 0.00586. At night the cosine is 0
  // and 0.0307 remains, as checked above.
  EXPECT_FLOAT_EQ(ions.O2PLUS_SLOPE(1), 0.0307f - 0.04968f * 0.5f);
}

TEST_F(IonStandard, IonsAtAndAboveTheSplitHeight) {
  struct Case {
    float lat, cov;
    int32_t season;
    bool night;
    float xhi;
  };
  const Case cases[] = {
      {50.0f, 150.0f, 2, false, 30.0f},
      {10.0f, 80.0f, 3, true, 120.0f},
      {70.0f, 120.0f, 4, false, 75.0f},
      {20.0f, 60.0f, 1, false, 10.0f},
  };
  for (const Case& k : cases) {
    set_point(k.lat, k.cov, k.season, k.night, k.xhi);
    CAL_COMPOSITION_PARA(ctx);
    const float hs = ions.ION_SPLIT_H;
    const Ions at = ions_at(hs);
    EXPECT_EQ(at.hplus, 0.0f);
    EXPECT_EQ(at.heplus, 0.0f);
    EXPECT_FLOAT_EQ(at.noplus, 100.0f - at.o2plus - at.oplus);
    // One metre above the split height the rules change: H+ and He+ appear, and NO+ follows O2+ by
    // a fixed ratio where it was the remainder up to 100 before.
    const Ions above = ions_at(hs + 0.001f);
    EXPECT_GT(above.hplus, 0.0f);
    EXPECT_NEAR(above.heplus, (above.hplus + above.heplus) * 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(above.noplus, ions.NO_RATIO * above.o2plus);
    for (float h : {100.0f, 150.0f, 250.0f, hs + 0.001f, 600.0f, 1500.0f})
      EXPECT_NEAR(ions_at(h).sum(), 100.0f, 1e-3f) << h;
  }
}

TEST_F(IonStandard, LittleO2PlusAtTheSplitHeightGivesNoNoPlusAbove) {
  // Winter night: O2+ at the split height is far below 1 %.
  set_point(60.0f, 80.0f, 4, true, 130.0f);
  CAL_COMPOSITION_PARA(ctx);
  // An ASSERT, because the two checks after it mean nothing unless O2+ is really below 1 %. With a
  // ratio of 0, NO+ is 0 above the split whatever O2+ is there.
  ASSERT_LT(ions_at(ions.ION_SPLIT_H).o2plus, 1.0f);
  EXPECT_EQ(ions.NO_RATIO, 0.0f);
  EXPECT_EQ(ions_at(ions.ION_SPLIT_H + 50.0f).noplus, 0.0f);
}

}  // namespace
}  // namespace qor
