/*
 * Checks ion percentages by height, from the table interpolation in APROK up to the mixtures built
 * on it. The tables are picked as APROK_SETS[month group][solar flux]; the tests pass them
 * straight to APROK for unrounded values and compare these with what IONCO2 blends and rounds.
 * IONCOM_NEW is then held against IONCO2 at 160 km and checked for its change of branch at 300 km,
 * and the light ions of IONCO1 must stay normalised. SetUp runs SET_CONST first because IONCOM_NEW
 * and IONCO1 take their limits and constants from the fixed state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/plasma/ion_dys.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class IonDys : public test::ModelTest {
 protected:
  void SetUp() override { SET_CONST(st.fixed, st.point); }
  struct Molecular {
    float no, o2, cluster, oplus;
  };
  static Molecular ionco2(float h, float xhi, int32_t month, float f107) {
    Molecular m{};
    IONCO2(h, xhi, month, f107, m.no, m.o2, m.cluster, m.oplus);
    return m;
  }
  // Gives the percentages before rounding, so a test can average two tables itself and round
  // afterwards. Within counts, heights, values and gradients the NO argument comes before the O2
  // one.
  static void aprok(const AprokSet& s, float h, float xhi, float& no, float& o2) {
    APROK(s.no_count, s.o2_count, s.no_h, s.o2_h, s.no_v, s.o2_v, s.no_g, s.o2_g, h, xhi, no, o2);
  }
};

TEST_F(IonDys, AprokTableHoldsItsTellingRows) {
  const AprokSet& s = APROK_SETS[0][0];  // months 11, 12, 1, 2 at F10.7 70
  const int no_count[7] = {13, 13, 13, 13, 9, 8, 9};
  const int o2_count[7] = {10, 10, 11, 11, 9, 8, 11};
  for (int j = 1; j <= 7; ++j) {
    // The table accessors count from 1 and the plain C arrays from 0, hence the j - 1.
    EXPECT_EQ(s.no_count(j), no_count[j - 1]);
    EXPECT_EQ(s.o2_count(j), o2_count[j - 1]);
  }
  // Rows are height in km, percentage and gradient per km up to the next row. A gradient must lead
  // to the next value: 28 + 1.4 * 5 = 35 at 80 km, then 35 + 6 * 5 = 65 at 85 km.
  const float no[13][3] = {{75, 28, 1.4f},    {80, 35, 6.0f},    {85, 65, 0},        {95, 65, -7.4f},
                           {100, 28, 1.6f},   {110, 44, 0.133f}, {125, 46, 0.2f},    {145, 50, -0.714f},
                           {180, 25, 0},      {200, 25, -0.75f}, {220, 10, -0.167f}, {250, 5, -0.25f},
                           {270, 0, 0}};
  const float o2[10][3] = {{75, 5, 2.0f},     {90, 35, 0},        {95, 35, 7.4f}, {100, 72, -1.6f},
                           {110, 56, -0.133f}, {125, 54, -0.646f}, {190, 12, 0},   {200, 12, -0.2f},
                           {250, 2, -0.1f},   {270, 0, 0}};
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(s.no_h(1)(i), no[i - 1][0]);
    EXPECT_EQ(s.no_v(1)(i), no[i - 1][1]);
    EXPECT_EQ(s.no_g(1)(i), no[i - 1][2]);
  }
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(s.o2_h(1)(i), o2[i - 1][0]);
    EXPECT_EQ(s.o2_v(1)(i), o2[i - 1][1]);
    EXPECT_EQ(s.o2_g(1)(i), o2[i - 1][2]);
  }
}

TEST_F(IonDys, GeneratedAprokTablesAreOrderedBoundedAndSmooth) {
  for (const auto& group : APROK_SETS) {
    for (const AprokSet& s : group) {
      for (int j = 1; j <= 7; ++j) {
        // Starts at 2 because a node is compared with the one before it. Strictly rising heights
        // leave no segment of zero length.
        for (int i = 2; i <= s.no_count(j); ++i) EXPECT_GT(s.no_h(j)(i), s.no_h(j)(i - 1));
        for (int i = 2; i <= s.o2_count(j); ++i) EXPECT_GT(s.o2_h(j)(i), s.o2_h(j)(i - 1));
        for (int i = 1; i <= s.no_count(j); ++i) {
          EXPECT_GE(s.no_v(j)(i), 0.0f);
          EXPECT_LE(s.no_v(j)(i), 100.0f);
        }
        for (int i = 1; i <= s.o2_count(j); ++i) {
          EXPECT_GE(s.o2_v(j)(i), 0.0f);
          EXPECT_LE(s.o2_v(j)(i), 100.0f);
        }
      }
      for (float h = 0.0f; h <= 400.0f; h += 0.5f) {
        for (float z = 20.0f; z <= 90.0f; z += 2.5f) {
          float no, o2;
          aprok(s, h, z, no, o2);
          // The two may not exceed 100 together, since IONCO2 hands the remainder to O+ or the
          // cluster ions. The extra 0.001 is for float rounding.
          EXPECT_LE(no + o2, 100.001f) << h << " " << z;
          // Lower down the first gradient is carried on below the first node and can pass zero: 28
          // - 1.4 * 75 would be -77 at 0 km.
          if (h >= 100.0f) {
            EXPECT_GE(no, -1e-3f) << h << " " << z;
            EXPECT_GE(o2, -1e-3f) << h << " " << z;
          }
        }
      }
    }
  }
  // Neighbouring sets differ little: the 150-km values at 60 degrees.
  for (int g = 0; g < 3; ++g) {
    float no70, o270, no140, o2140;
    aprok(APROK_SETS[g][0], 150.0f, 60.0f, no70, o270);
    aprok(APROK_SETS[g][1], 150.0f, 60.0f, no140, o2140);
    EXPECT_LT(std::fabs(no140 - no70), 10.0f);
    EXPECT_LT(std::fabs(o2140 - o270), 10.0f);
  }
}

TEST_F(IonDys, MolecularIonsAt150KmInWinter) {
  const Molecular m = ionco2(150.0f, 20.0f, 12, 70.0f);
  EXPECT_EQ(m.no, 46.0f);  // round(50 - 0.714 * 5)
  EXPECT_EQ(m.o2, 38.0f);  // round(54 - 0.646 * 25)
  // The unrounded values are 46.43 and 37.85. O+ takes what is left, 100 - 46 - 38 = 16, and the
  // cluster ions get nothing at this height.
  EXPECT_EQ(m.oplus, 16.0f);
  EXPECT_EQ(m.cluster, 0.0f);
  // Below 100 km the remainder is cluster ions.
  const Molecular low = ionco2(90.0f, 20.0f, 12, 70.0f);
  EXPECT_EQ(low.oplus, 0.0f);
  // NO is flat at 65 from 85 to 95 km and O2 has a node of 35 at 90 km, so the expected remainder
  // is 0.
  EXPECT_EQ(low.cluster, std::round(100.0f - 65.0f - 35.0f));
}

TEST_F(IonDys, ZenithAngleFluxAndMonthLimits) {
  struct Case {
    float xhi, same_as;
  };
  // Angles outside 20 to 90 degrees must act as the nearest limit. Flux 100 lies between the two
  // tables, so both take part in the comparison.
  for (const Case& c : {Case{10.0f, 20.0f}, Case{95.0f, 90.0f}}) {
    const Molecular a = ionco2(130.0f, c.xhi, 1, 100.0f), b = ionco2(130.0f, c.same_as, 1, 100.0f);
    EXPECT_EQ(a.no, b.no);
    EXPECT_EQ(a.o2, b.o2);
  }
  // F10.7 105: the mean of the two tables before rounding.
  float no70, o270, no140, o2140;
  aprok(APROK_SETS[1][0], 160.0f, 50.0f, no70, o270);
  aprok(APROK_SETS[1][1], 160.0f, 50.0f, no140, o2140);
  const Molecular mid = ionco2(160.0f, 50.0f, 7, 105.0f);
  // The weight is (105 - 70) / (140 - 70) = 0.5. Rounding before averaging could give another
  // whole number.
  EXPECT_EQ(mid.no, std::round((no70 + no140) / 2.0f));
  EXPECT_EQ(mid.o2, std::round((o270 + o2140) / 2.0f));
  // At or below 70 only the 70 tables, at or above 140 only the 140 tables.
  EXPECT_EQ(ionco2(160.0f, 50.0f, 7, 60.0f).no, std::round(no70));
  EXPECT_EQ(ionco2(160.0f, 50.0f, 7, 200.0f).no, std::round(no140));
  // A month of 6.9 is month 6: the group of months 5 to 8.
  Array1<float, 7> pct{};
  IONCOM_NEW(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 160.0f, 50.0f, 30.0f, 105.0f, 6.9f, pct);
  EXPECT_EQ(pct(5), mid.no);
  EXPECT_EQ(pct(6), mid.o2);
  const Molecular winter = ionco2(160.0f, 50.0f, 12, 105.0f);
  // One of the two may round to the same whole percent in both seasons, so a difference in either
  // is enough.
  EXPECT_TRUE(winter.no != mid.no || winter.o2 != mid.o2);
}

TEST_F(IonDys, AprokBetweenAndAtColumnAngles) {
  const AprokSet& s = APROK_SETS[0][0];
  float no40, o240, no60, o260, no50, o250;
  aprok(s, 140.0f, 40.0f, no40, o240);
  aprok(s, 140.0f, 60.0f, no60, o260);
  aprok(s, 140.0f, 50.0f, no50, o250);
  // 50 degrees lies halfway between the 40 and 60 degree columns, so linear interpolation must
  // give the plain mean.
  EXPECT_FLOAT_EQ(no50, (no40 + no60) / 2.0f);
  EXPECT_FLOAT_EQ(o250, (o240 + o260) / 2.0f);
  // At the 20-degree column, extrapolated below its first node and above its last.
  float no, o2;
  aprok(s, 70.0f, 20.0f, no, o2);
  EXPECT_FLOAT_EQ(no, 28.0f - 1.4f * 5.0f);
  aprok(s, 300.0f, 20.0f, no, o2);
  // The last node, 270 km, has value 0 and gradient 0, so the profile stays at 0 above it.
  EXPECT_EQ(no, 0.0f);
  EXPECT_EQ(o2, 0.0f);
}

TEST_F(IonDys, CompositionJumpsAt300Km) {
  Array1<float, 7> below{}, above{};
  // A height of exactly 300 km still belongs to the molecular branch; 300.5 km is already in the
  // light-ion branch.
  IONCOM_NEW(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 300.0f, 40.0f, 45.0f, 120.0f, 3.5f, below);
  IONCOM_NEW(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 300.5f, 40.0f, 45.0f, 120.0f, 3.5f, above);
  EXPECT_EQ(below(2), 0.0f);  // no light ions in the molecular branch
  EXPECT_EQ(below(3), 0.0f);
  EXPECT_EQ(below(4), 0.0f);
  EXPECT_NEAR(below(1) + below(5) + below(6) + below(7), 100.0f, 1.5f);  // whole percents
  for (int i = 5; i <= 7; ++i) EXPECT_EQ(above(i), 0.0f);
  EXPECT_NEAR(above(1) + above(2) + above(3) + above(4), 100.0f, 1e-3f);
}

TEST_F(IonDys, LightIonsAreNormalisedAndNeverNegative) {
  struct Case {
    float xhi, lat, f107, month;
  };
  // The last case has a negative N+ peak value (high flux at the equator).
  const Case cases[] = {{30, 45, 120, 6}, {100, -70, 70, 12.5f}, {60, 10, 180, 3}, {85, 0, 250, 9}};
  for (const Case& c : cases) {
    for (float h = 301.0f; h <= 2000.0f; h += 100.0f) {
      Array1<float, 4> pct{};
      IONCO1(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, h, c.xhi, c.lat, c.f107, c.month, pct);
      float sum = 0.0f;
      for (float v : pct) {
        EXPECT_GE(v, 0.0f);
        sum += v;
      }
      EXPECT_NEAR(sum, 100.0f, 1e-3f) << h;
    }
  }
  Array1<float, 4> pct{};
  IONCO1(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, 600.0f, 85.0f, 0.0f, 250.0f, 9.0f, pct);
  // The negative peak must come out as exactly 0 in entry 3, while the loop above has shown that
  // the four entries still add up to 100 for this case.
  EXPECT_EQ(pct(3), 0.0f);
}

}  // namespace
}  // namespace qor
