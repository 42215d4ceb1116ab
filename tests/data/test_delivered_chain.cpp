// The delivered coefficient and index files through the layer chain of the
// grid evaluation: a global map run with the default model choices must not
// be abandoned by one of the chain's consistency checks (130 foE >= foF2,
// 131 hmE >= hmF2, 132 foE >= foF1, 133 foF1 >= foF2, 134 hmF1 at or below
// the valley top), with either foF2 family, in any month, at low and at high
// solar activity.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "model/set_const.h"
#include "tests/common/model_point.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

using test::GridPoint;

class DeliveredChain : public ::testing::Test {
 protected:
  void SetUp() override {
    SET_CONST();
    SOLAR_INDEX.SSN_STATUS = Text<10>("");  // indices of the first date read afresh
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

// The point and its layer parameters, for the message of a failed check.
std::string describe(const GridPoint& g) {
  const PeakParams& p = PEAK_PARAMS;
  std::ostringstream os;
  os << g.year << "-" << g.month << "-" << g.day << " UT " << g.ut << " lat " << g.lat << " lon " << g.lon
     << ": R " << SOLAR_INDEX.RSSN << " modip " << GEOMAG_COORDS.MODIP << " foE " << p.foE << " foF2 "
     << p.foF2 << " hmF2 " << p.hmF2 << " foF1 " << p.foF1 << " B0 " << p.B0 << " HEF " << p.HEF
     << " hmF1 " << p.hmF1;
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
  for (int32_t fof2_choice : {test::kUrsiFoF2, test::kCcirFoF2}) {
    test::default_model_options(fof2_choice);
    for (const auto& level : levels) {
      std::map<int32_t, std::string> failures;  // check -> first point
      std::map<int32_t, int> counts;
      int points = 0, with_f1 = 0;
      for (int32_t month = 1; month <= 12; ++month)
        for (int32_t day : {5, 20})
          for (float ut = 0.0f; ut < 24.0f; ut += 3.0f)
            for (float lat = -90.0f; lat <= 90.0f; lat += 10.0f)
              for (float lon = 0.0f; lon < 360.0f; lon += 10.0f) {
                const GridPoint g{level.year, month, day, ut, lat, lon, level.indices, level.ssn};
                ASSERT_EQ(test::set_grid_point(g), 0);
                const int32_t check = test::run_layer_chain();
                ++points;
                if (check == 0 && PEAK_PARAMS.F1REG) ++with_f1;
                if (check != 0 && counts[check]++ == 0) failures[check] = describe(g);
              }
      SCOPED_TRACE(::testing::Message() << (fof2_choice == test::kCcirFoF2 ? "CCIR" : "URSI") << " foF2, "
                                        << level.name);
      for (const auto& [check, where] : failures)
        ADD_FAILURE() << "check " << check << " fails at " << counts[check] << " of " << points
                      << " points, first " << where;
      // The F1 layer is there by day (a fifth to a quarter of the points),
      // so checks 132 to 134 were made at many points.
      EXPECT_GT(with_f1, points / 6);
    }
  }
}

}  // namespace
}  // namespace qor
