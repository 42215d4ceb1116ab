// The numerical-map series GAMMA1 (through FOUT and XMOUT) and HMF2ED.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "model/peaks/fof2_maps.h"
#include "model/set_const.h"
#include "model/stop.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

// One geographic function of the series: sin(modip)^power, times
// cos(lat)^harmonic and cos or sin(harmonic lon) for harmonic > 0.
struct Term {
  int power, harmonic;
  bool sine;
};

// The functions in series order: first the powers 0..degree(1) without
// longitude dependence, then for each longitude harmonic n = 1..k-1 the
// powers 0..degree(n+1), each as a (cos, sin) pair.
std::vector<Term> terms_of(const int32_t* degrees, int k) {
  std::vector<Term> t;
  for (int p = 0; p <= degrees[0]; ++p) t.push_back({p, 0, false});
  for (int n = 1; n < k; ++n)
    for (int p = 0; p <= degrees[n]; ++p) {
      t.push_back({p, n, false});
      t.push_back({p, n, true});
    }
  return t;
}

double geo_value(const Term& t, double modip, double lat, double lon) {
  const double r = M_PI / 180.0;
  double v = std::pow(std::sin(modip * r), t.power);
  if (t.harmonic > 0)
    v *= std::pow(std::cos(lat * r), t.harmonic) *
         (t.sine ? std::sin(t.harmonic * lon * r) : std::cos(t.harmonic * lon * r));
  return v;
}

// Time factor of coefficient index c (0-based within a function): 0 the
// constant, 2j-1 sin(j h), 2j cos(j h), h = 15 hour - 180 deg.
double time_value(int c, double hour) {
  if (c == 0) return 1.0;
  const int j = (c + 1) / 2;
  const double h = (15.0 * hour - 180.0) * M_PI / 180.0;
  return c % 2 == 1 ? std::sin(j * h) : std::cos(j * h);
}

struct Series {
  const char* name;
  int per_fn, functions;
  const int32_t* degrees;
  int k;
  float (*eval)(const ModelConstants&, float, float, float, float, const float*);
};

class Fof2Series : public test::ModelTest {
 protected:
  ModelConstants& consts = st.fixed.MODEL_CONSTANTS;
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(Fof2Series, TermCountsMatchTheDegreeTables) {
  EXPECT_EQ(terms_of(FOF2_DEGREES.data(), 9).size(), 76u);
  EXPECT_EQ(terms_of(M3000_DEGREES.data(), 7).size(), 49u);
}

TEST_F(Fof2Series, EachCoefficientSelectsItsOwnTerm) {
  const Series series[] = {
      {"foF2", F2_PER_FUNCTION, F2_FUNCTIONS, FOF2_DEGREES.data(), 9, FOUT},
      {"M3000", FM3_PER_FUNCTION, FM3_FUNCTIONS, M3000_DEGREES.data(), 7, XMOUT},
  };
  const struct { float modip, lat, lon, hour; } points[] = {
      {55.5f, 42.6f, 288.5f, 17.0f}, {-20.0f, -35.0f, 40.0f, 3.25f}, {5.0f, 10.0f, 150.0f, 12.0f}};
  for (const Series& s : series) {
    const std::vector<Term> terms = terms_of(s.degrees, s.k);
    std::vector<float> coef(s.per_fn * s.functions, 0.0f);
    for (int f = 0; f < s.functions; ++f)
      for (int c = 0; c < s.per_fn; ++c) {
        coef[f * s.per_fn + c] = 2.5f;
        for (const auto& p : points) {
          const double expected =
              2.5 * geo_value(terms[f], p.modip, p.lat, p.lon) * time_value(c, p.hour);
          const float got = s.eval(consts, p.modip, p.lat, p.lon, p.hour, coef.data());
          ASSERT_NEAR(got, expected, 2e-6 + 1e-5 * std::fabs(expected))
              << s.name << " function " << f + 1 << " coefficient " << c + 1 << " at modip " << p.modip;
        }
        coef[f * s.per_fn + c] = 0.0f;
      }
  }
}

TEST_F(Fof2Series, SeriesIsTheSumOfItsTerms) {
  std::vector<float> coef(F2_MIXED);
  for (int i = 0; i < F2_MIXED; ++i) coef[i] = 0.01f * static_cast<float>((i * 37) % 23 - 11);
  const std::vector<Term> terms = terms_of(FOF2_DEGREES.data(), 9);
  const float modip = 30.0f, lat = 20.0f, lon = 75.0f, hour = 9.5f;
  double expected = 0.0;
  for (int f = 0; f < F2_FUNCTIONS; ++f)
    for (int c = 0; c < F2_PER_FUNCTION; ++c)
      expected += coef[f * F2_PER_FUNCTION + c] * geo_value(terms[f], modip, lat, lon) * time_value(c, hour);
  EXPECT_NEAR(FOUT(consts, modip, lat, lon, hour, coef.data()), expected, 1e-4);
}

// The pair forms give each set's series bit for bit, the two sets of a
// pair differing, whether the hour, a set (its owner clears the diurnal
// memo when it writes a set) or the point changes between calls (NaN keys
// too), for both map kinds sharing one memo of the point's geographic
// functions, in either order.
TEST_F(Fof2Series, PairOfSetsWithMemosGivesEachSetsSeries) {
  std::vector<float> f2a(F2_MIXED), f2b(F2_MIXED), fm3a(FM3_MIXED), fm3b(FM3_MIXED);
  for (std::size_t i = 0; i < f2a.size(); ++i) {
    f2a[i] = std::sin(0.37f * static_cast<float>(i)) * 3.0f;
    f2b[i] = std::cos(0.23f * static_cast<float>(i)) * 2.0f + 1e-3f;
  }
  for (std::size_t i = 0; i < fm3a.size(); ++i) {
    fm3a[i] = std::cos(0.61f * static_cast<float>(i)) * 0.5f;
    fm3b[i] = std::sin(0.11f * static_cast<float>(i)) * 0.7f - 0.1f;
  }
  DiurnalMemo mf2, mfm3;
  MapPointTerms terms;
  const float nan = std::nanf("");
  struct Call {
    float modip, lat, lon, hour;
    int spoil;         // index of a value changed before the call, -1 none
    int set;           // the set (0, 1) whose value is changed
    bool m3000_first;  // the M(3000)F2 series first: it holds fewer terms
  } calls[] = {{30.0f, 20.0f, 10.0f, 12.0f, -1, 0, false},  {40.0f, 25.0f, 15.0f, 12.0f, -1, 0, true},
               {40.0f, 25.0f, 15.0f, 12.0f, 5, 0, false},   {40.0f, 25.0f, 15.0f, 12.0f, 5, 1, true},
               {-10.0f, -5.0f, 300.0f, 12.0f, -1, 0, true}, {-10.0f, -5.0f, 300.0f, 0.25f, -1, 0, false},
               {60.0f, 70.0f, 90.0f, 0.25f, 400, 1, false}, {60.0f, 70.0f, 90.0f, 23.99f, 0, 0, true},
               {60.0f, -70.0f, 90.0f, 23.99f, -1, 0, false}, {60.0f, -70.0f, 91.0f, 23.99f, -1, 0, true},
               {-60.0f, -70.0f, 91.0f, 23.99f, -1, 0, false}, {0.0f, -0.0f, 0.0f, 0.0f, -1, 0, false},
               {-0.0f, 0.0f, -0.0f, -0.0f, -1, 0, true},    {nan, 10.0f, 20.0f, 1.0f, -1, 0, false},
               {10.0f, 10.0f, 20.0f, 1.0f, -1, 0, false},   {10.0f, 10.0f, 20.0f, nan, -1, 0, true},
               {10.0f, 10.0f, 20.0f, 1.0f, -1, 0, true}};
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); };
  for (const Call& c : calls) {
    if (c.spoil >= 0) {
      (c.set == 0 ? f2a : f2b)[static_cast<std::size_t>(c.spoil)] += 1.0f;
      (c.set == 0 ? fm3a : fm3b)[static_cast<std::size_t>(c.spoil)] -= 0.25f;
      mf2.valid = mfm3.valid = false;
    }
    const float* const f2[2] = {f2a.data(), f2b.data()};
    const float* const fm3[2] = {fm3a.data(), fm3b.data()};
    float f[2], mm[2];
    if (c.m3000_first) XMOUT(consts, c.modip, c.lat, c.lon, c.hour, fm3, mfm3, terms, mm);
    FOUT(consts, c.modip, c.lat, c.lon, c.hour, f2, mf2, terms, f);
    if (!c.m3000_first) XMOUT(consts, c.modip, c.lat, c.lon, c.hour, fm3, mfm3, terms, mm);
    for (int s = 0; s < 2; ++s) {
      const float plain = FOUT(consts, c.modip, c.lat, c.lon, c.hour, f2[s]);
      const float mplain = XMOUT(consts, c.modip, c.lat, c.lon, c.hour, fm3[s]);
      EXPECT_TRUE(same(plain, f[s])) << s << " " << c.hour << " " << c.lat << ": " << plain << " " << f[s];
      EXPECT_TRUE(same(mplain, mm[s])) << s << " " << c.hour << " " << c.lat << ": " << mplain << " " << mm[s];
    }
    EXPECT_FALSE(c.modip == c.modip && c.hour == c.hour && same(f[0], f[1]));  // the lanes hold different sets
  }
}

TEST_F(Fof2Series, InconsistentDimensionsStop) {
  std::vector<float> coef(F2_MIXED, 0.0f);
  EXPECT_THROW(GAMMA1(consts, 0, 0, 0, 0, 6, FOF2_DEGREES.data(), 9, 75, 13, 975, coef.data()), ProgramStop);
  EXPECT_THROW(GAMMA1(consts, 0, 0, 0, 0, 7, FOF2_DEGREES.data(), 9, 76, 13, 988, coef.data()), ProgramStop);
}

TEST_F(Fof2Series, Hmf2FromM3000) {
  // f1 = 0.454, f2 = 1.07340, f3 = 0.048, delta = 0.21132.
  EXPECT_NEAR(HMF2ED(0.0f, 100.0f, 2.0f, 3.0f), 287.98f, 0.01f);
  const double f1 = 0.00232 * 50 + 0.222, f2 = 1.2 - 0.0116 * std::exp(0.0239 * 50);
  const double f3 = 0.096 * (50 - 25) / 150.0;
  const double delta = f1 * (1 - (50 / 150.0) * std::exp(-40.0 * 40.0 / 1600.0)) / (3.0 - f2) + f3;
  EXPECT_NEAR(HMF2ED(40.0f, 50.0f, 3.0f, 2.8f), 1490.0 / (2.8 + delta) - 176.0, 0.01);
}

TEST(CoefficientFileName, MonthPlusTen) {
  EXPECT_EQ(coefficient_file_name("CCIR", 3, ".BIN"), "CCIR13.BIN");
  EXPECT_EQ(coefficient_file_name("URSI", 1, ".ASC"), "URSI11.ASC");
  EXPECT_EQ(coefficient_file_name("URSI", 12, ".ASC"), "URSI22.ASC");
}

}  // namespace
}  // namespace qor
