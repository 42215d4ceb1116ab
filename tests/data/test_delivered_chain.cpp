// The delivered coefficient and index files through the layer chain of the
// grid evaluation: where a global map run with the default model choices is
// abandoned by one of the chain's consistency checks (130 foE >= foF2,
// 131 hmE >= hmF2, 132 foE >= foF1, 133 foF1 >= foF2, 134 hmF1 at or below
// the valley top), with either foF2 family, in any month, at low and at high
// solar activity. The points of chain_failures.h fail, and only they: the
// delivered URSI files hold the published CCIR foF2 maps, so both foF2
// choices give the same foF2 at every point and fail at the same points.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>
#include <sstream>
#include <string>

#include "model/set_const.h"
#include "tests/common/model_point.h"
#include "tests/common/model_test.h"
#include "tests/data/chain_failures.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

using test::GridPoint;

class DeliveredChain : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    st.point.SOLAR_INDEX.SSN_STATUS = Text<10>("");  // indices of the first date read afresh
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

// The point and its layer parameters, for the message of a failed check.
std::string describe(ModelContext ctx, const GridPoint& g) {
  const PeakParams& p = ctx.point.PEAK_PARAMS;
  std::ostringstream os;
  os << g.year << "-" << g.month << "-" << g.day << " UT " << g.ut << " lat " << g.lat << " lon " << g.lon << ": R "
     << ctx.point.SOLAR_INDEX.RSSN << " modip " << ctx.point.GEOMAG_COORDS.MODIP << " foE " << p.foE << " foF2 "
     << p.foF2 << " hmF2 " << p.hmF2 << " foF1 " << p.foF1 << " B0 " << p.B0 << " HEF " << p.HEF << " hmF1 " << p.hmF1;
  return os.str();
}

// Every 10 degrees of latitude and longitude, every 3 hours of UT, on two
// days of every month, with both foF2 families, at four levels of activity:
// the index file's values of a year of low activity (1996, smoothed sunspot
// number 8 to 11, IG 0 to 3) and of one of high activity (1989, sunspot
// number 140 to 159, IG 141 to 153), and the two ends of a sunspot-number
// sweep, 0 and 250 (IG 187.4).
TEST_F(DeliveredChain, GlobalMapsPassEveryCheck) {
  using test::Indices;
  const struct {
    const char* name;
    int32_t year;
    Indices indices;
    float ssn;
  } levels[] = {{"index file 1996", 1996, Indices::kIndexFile, 0.0f},
                {"index file 1989", 1989, Indices::kIndexFile, 0.0f},
                {"sunspot number 0", 2000, Indices::kSweep, 0.0f},
                {"sunspot number 250", 2000, Indices::kSweep, 250.0f}};
  // (level, month, day, UT, lat, lon) -> check
  using Key = std::tuple<int, int, int, float, float, float>;
  std::map<Key, int32_t> pinned;
  for (const test::ChainFailure& f : test::kCcirChainFailures)
    pinned[{f.level, f.month, f.day, f.ut, f.lat, f.lon}] = f.check;
  std::size_t pinned_visited = 0;
  std::vector<float> ursi_fof2;  // foF2 of every point with the URSI choice, in grid order
  std::size_t differing_fof2 = 0;
  for (int32_t fof2_choice : {test::kUrsiFoF2, test::kCcirFoF2}) {
    test::default_model_options(st.run.MODEL_OPTIONS, fof2_choice);
    const bool ccir = fof2_choice == test::kCcirFoF2;
    std::size_t point_index = 0;  // in grid order over the four levels
    for (int level = 0; level < 4; ++level) {
      const auto& lv = levels[level];
      SCOPED_TRACE(::testing::Message() << (ccir ? "CCIR" : "URSI") << " foF2, " << lv.name);
      int points = 0, with_f1 = 0, unexpected = 0;
          for (int32_t month = 1; month <= 12; ++month)
        for (int32_t day : {5, 20})
          for (float ut = 0.0f; ut < 24.0f; ut += 3.0f)
            for (float lat = -90.0f; lat <= 90.0f; lat += 10.0f)
              for (float lon = 0.0f; lon < 360.0f; lon += 10.0f) {
                const GridPoint g{lv.year, month, day, ut, lat, lon, lv.indices, lv.ssn};
                ASSERT_EQ(test::set_grid_point(ctx, g), 0);
                const int32_t check = test::run_layer_chain(ctx);
                if (!ccir) {
                  ursi_fof2.push_back(st.point.PEAK_PARAMS.foF2);
                } else if (st.point.PEAK_PARAMS.foF2 != ursi_fof2[point_index] && differing_fof2++ < 10) {
                  ADD_FAILURE() << "foF2 differs from the URSI choice's at " << describe(ctx, g);
                }
                ++point_index;
                ++points;
                if (check == 0 && st.point.PEAK_PARAMS.F1REG) ++with_f1;
                const Key key{level, month, day, ut, lat, lon};
                const auto it = pinned.find(key);
                const int32_t expected = it == pinned.end() ? 0 : it->second;
                if (it != pinned.end()) ++pinned_visited;
                if (check != expected && unexpected++ < 10)
                  ADD_FAILURE() << "check " << check << " where " << expected << " was pinned, at " << describe(ctx, g);
              }
      EXPECT_EQ(unexpected, 0) << "of " << points << " points";
      // The F1 layer is there by day (a fifth to a quarter of the points),
      // so checks 132 to 134 were made at many points.
      EXPECT_GT(with_f1, points / 6);
    }
  }
  EXPECT_EQ(differing_fof2, 0u);
  // Every pinned point lies on the grid, once a foF2 choice.
  EXPECT_EQ(pinned_visited, 2 * pinned.size());
  EXPECT_EQ(pinned.size(), std::size(test::kCcirChainFailures));
}

// Check 131 at a point of its kind on its own: at sunspot number 10 on
// 5 July, 03 UT (13.7 LT), 60 N 160 E, the CCIR foF2 (3.894 MHz) is 1.28
// times foE (3.031 MHz), M(3000)F2 is 2.879, and the hmF2 formula gives
// 104.7 km, below hmE (110 km). The values were checked against the
// published text evaluated apart from the program (the map series and the
// hmF2 formula written out anew).
TEST_F(DeliveredChain, Check131AtLowActivityWhereFoF2IsNearFoE) {
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  const GridPoint g{2000, 7, 5, 3.0f, 60.0f, 160.0f, test::Indices::kSweep, 10.0f};
  ASSERT_EQ(test::set_grid_point(ctx, g), 0);
  EXPECT_EQ(test::run_layer_chain(ctx), 131);
  const PeakParams& p = st.point.PEAK_PARAMS;
  EXPECT_NEAR(p.foE, 3.031f, 0.002f) << describe(ctx, g);
  EXPECT_NEAR(p.foF2, 3.894f, 0.002f);
  EXPECT_NEAR(p.hmF2, 104.7f, 0.2f);
  EXPECT_EQ(p.hmE, 110.0f);
}

}  // namespace
}  // namespace qor
