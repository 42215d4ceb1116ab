// The delivered CCIR files are the published CCIR foF2 and M(3000)F2 maps
// and the URSI files their foF2 arrays (both converted by
// tools/ccir_convert): every value read through the program's own
// coefficient-file reader is the published one, both foF2 choices give the
// same foF2, and the model's map routines give the published maps' F2 peak.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/files/coefficient_files.h"
#include "model/set_const.h"
#include "tests/common/model_point.h"
#include "tests/common/model_test.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

class PublishedCcirMaps : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    st.point.SOLAR_INDEX.SSN_STATUS = Text<10>("");
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

// FNV-1a (64 bit) of the little-endian bytes of single-precision values.
uint64_t fnv1a(const std::vector<float>& values) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (float v : values) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    for (int k = 0; k < 4; ++k) {
      h ^= (u >> (8 * k)) & 0xffu;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

// Of each month's published file (ccir11.txt .. ccir22.txt): the first and
// the last value of the foF2 array and of the M(3000)F2 array as printed
// there, and the hash of all 2858 values, each rounded to single precision
// from its printed decimal. The month's URSI file holds the same foF2 array.
TEST_F(PublishedCcirMaps, EveryValueReadsBackAsPublished) {
  const struct {
    int month;
    const char *f2_first, *f2_last, *m3_first, *m3_last;
    uint64_t hash;
  } months[] = {
      {1, "0.52396593E+01", "-0.11176485E-01", "0.30831590E+01", "0.80582756E-03", 0x566f7a74e07c3492ull},
      {2, "0.58852773E+01", "-0.13315894E-01", "0.30724745E+01", "0.13429531E-02", 0x119c349dda830c4aull},
      {3, "0.65998969E+01", "-0.20335526E-02", "0.29977396E+01", "0.50641391E-02", 0x4a3f1982b3a4035bull},
      {4, "0.64934897E+01", "-0.65722289E-02", "0.30586901E+01", "0.78903772E-02", 0xbabc1282ff37c274ull},
      {5, "0.56421361E+01", "0.29492131E-02", "0.30829437E+01", "0.21139076E-02", 0x38e422e374b9a905ull},
      {6, "0.53135514E+01", "0.73059131E-02", "0.30632045E+01", "0.19899376E-02", 0xf3926fa5ce6eb27dull},
      {7, "0.47669554E+01", "0.67674026E-01", "0.30802848E+01", "0.25540697E-02", 0x19064917d8b8930cull},
      {8, "0.51813760E+01", "0.72064400E-01", "0.30766914E+01", "0.29371867E-02", 0xcbfbae4740cb5ca6ull},
      {9, "0.60445695E+01", "0.42815138E-01", "0.30401049E+01", "0.29056252E-02", 0xcee7cf340bbbe68dull},
      {10, "0.67417641E+01", "0.10820904E-01", "0.30495803E+01", "0.13707984E-02", 0x7fc413540c78e011ull},
      {11, "0.63694148E+01", "0.36759220E-01", "0.30515985E+01", "-0.20263768E-02", 0xb775139172987a97ull},
      {12, "0.58184547E+01", "0.64126670E-01", "0.30660009E+01", "-0.45773280E-02", 0xc7b236c9951fea0eull},
  };
  for (const auto& m : months) {
    SCOPED_TRACE(::testing::Message() << "month " << m.month);
    std::vector<float> f2(F2_RAW), fm3(FM3_RAW);
    CoefficientBuffers buffers;
    read_coefficient_file(buffers, CoeffFamily::CCIR, m.month, f2.data(), fm3.data());
    auto published = [](const char* text) { return static_cast<float>(std::strtod(text, nullptr)); };
    EXPECT_EQ(f2.front(), published(m.f2_first));
    EXPECT_EQ(f2.back(), published(m.f2_last));
    EXPECT_EQ(fm3.front(), published(m.m3_first));
    EXPECT_EQ(fm3.back(), published(m.m3_last));
    std::vector<float> all = f2;
    all.insert(all.end(), fm3.begin(), fm3.end());
    EXPECT_EQ(fnv1a(all), m.hash);
    std::vector<float> ursi_f2(F2_RAW);
    read_coefficient_file(buffers, CoeffFamily::URSI, m.month, ursi_f2.data(), nullptr);
    EXPECT_EQ(ursi_f2, f2);
  }
}

// The sunspot number of an IG index (the inverse of the IG formula of the
// sunspot-number sweep, IG = -12.349154 + (1.4683266 - 0.0026769089 R) R).
float ssn_of_ig(double ig) {
  const double a = 0.0026769089, b = 1.4683266, c = 12.349154 + ig;
  return static_cast<float>((b - std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a));
}

// A point of 20 March 2001 at IG 100 (R 91.9) for the whole month and its
// neighbour, with the CCIR foF2 choice, through the layer chain.
int32_t chain_at(ModelState& st, float ut, float lat, float lon) {
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  const test::GridPoint g{2001, 3, 20, ut, lat, lon, test::Indices::kObserved, ssn_of_ig(100.0), 100.0f};
  EXPECT_EQ(test::set_grid_point(st.context(), g), 0);
  return test::run_layer_chain(st.context());
}

// 40 N 0 E at 12 UT: the March and April maps mixed to the 20th (ttt 0.161),
// foF2 10.725 and 10.265 MHz, so 10.651 MHz; M(3000)F2 2.982 with foE
// 3.536 MHz, hmF2 291.2 km. Checked against the published text evaluated
// apart from the program (the map series and HMF2ED written out anew).
TEST_F(PublishedCcirMaps, PeakAt40NorthOnAnEquinoxNoon) {
  ASSERT_EQ(chain_at(st, 12.0f, 40.0f, 0.0f), 0);
  EXPECT_NEAR(st.point.TIME_SEASON.ttt, 0.16129f, 1e-5f);
  EXPECT_NEAR(st.point.PEAK_PARAMS.foE, 3.536f, 0.001f);
  EXPECT_NEAR(st.point.PEAK_PARAMS.foF2, 10.651f, 0.001f);
  EXPECT_NEAR(st.point.PEAK_PARAMS.hmF2, 291.2f, 0.1f);
}

// At local noon near the equinox, IG 100, the equatorial anomaly: a crest on
// each side of the dip equator, the northern one near 20 N at about 14 MHz,
// and a trough over the dip equator (about 10.2 to 11.1 MHz) at least 1.5 MHz
// below both crests.
TEST_F(PublishedCcirMaps, EquatorialAnomalyAtNoon) {
  for (float lon : {0.0f, 30.0f, 105.0f}) {
    SCOPED_TRACE(::testing::Message() << "lon " << lon);
    const float ut = std::fmod(12.0f - lon / 15.0f + 24.0f, 24.0f);
    float crest[2] = {0.0f, 0.0f}, crest_lat[2] = {0.0f, 0.0f};
    float trough = 0.0f, equator_lat = 0.0f, best = 1e9f;
    for (float lat = -40.0f; lat <= 40.0f; lat += 0.5f) {
      chain_at(st, ut, lat, lon);
      const float f = st.point.PEAK_PARAMS.foF2, mu = st.point.GEOMAG_COORDS.MODIP;
      const int side = mu > 0.0f ? 1 : 0;
      if (f > crest[side]) crest[side] = f, crest_lat[side] = lat;
      if (std::fabs(mu) < best) best = std::fabs(mu), trough = f, equator_lat = lat;
    }
    EXPECT_GT(crest_lat[1], 17.0f);
    EXPECT_LT(crest_lat[1], 26.0f);
    EXPECT_NEAR(crest[1], 14.0f, 0.5f);
    EXPECT_LT(crest_lat[0], equator_lat - 10.0f);
    EXPECT_GT(trough, 10.0f);
    EXPECT_LT(trough, 11.2f);
    for (float c : crest) EXPECT_GT(c, trough + 1.5f);
  }
}

}  // namespace
}  // namespace qor
