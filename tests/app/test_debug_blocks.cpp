// Trace blocks kept formatted from one point to the next: written again
// as kept only for bit-identical values, formatted anew on any change.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/debug_trace.h"
#include "platform/io/units.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

struct DebugBlocks : test::ModelTest {
  DebugTrace trace;
  TimeSeason& ts = st.point.TIME_SEASON;
  void SetUp() override {
    trace.on = true;
    TimeSeason& t = ts;
    t.IYEAR = t.LYEAR = 2000;
    t.MONTH = t.LMONTH = 3;
    t.IDAY_MON = t.LDAY_MON = 15;
    t.IDAY_YEAR = t.LDAY_YEAR = 75;
    t.SEASON = 1;
    t.SEASON_NORTH = 1;
    t.SEAMON = 3.5f;
    t.SEADAY = 75;
    t.UT = 12.0f;
    t.LT = 12.0f;
  }
  std::vector<std::string> time_block() {
    std::vector<std::string> records;
    UnitCapture capture(DEBUG_UNIT, records);
    debug_time(ctx, trace);
    write_debug_trace(trace);
    return records;
  }
};

TEST_F(DebugBlocks, TimeBlockFollowsEveryChangeAndRepeatsForTheSameValues) {
  const std::vector<std::string> first = time_block();
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], "  2222222222222222222222");
  EXPECT_EQ(first[2], " LT:LYEAR,LONTH,LDAY_MON,LDAY_YEAR,LT= 2000    3   15   75 12.0000");
  EXPECT_EQ(time_block(), first);

  // A change of one value, however small, gives the lines of the new values.
  ts.LT = 12.5f;
  EXPECT_EQ(time_block()[2], " LT:LYEAR,LONTH,LDAY_MON,LDAY_YEAR,LT= 2000    3   15   75 12.5000");
  ts.LT = 12.0f;
  ts.SEASON_NORTH = 3;
  const std::vector<std::string> south = time_block();
  EXPECT_EQ(south[3], "  SEASON= 1  SEASON_NORTH= 3");
  EXPECT_EQ(first[3], "  SEASON= 1  SEASON_NORTH= 1");
  ts.SEASON_NORTH = 1;
  EXPECT_EQ(time_block(), first);
}

// The local time changes at every point of a row and comes back at the next
// row: each time's line, kept or formatted anew (more times than the table
// keeps empty it), shows that time.
TEST_F(DebugBlocks, LocalTimeLinesComeBackForEachTimeOfARow) {
  const auto lt_line = [](float lt) {
    char f8_4[16];
    std::snprintf(f8_4, sizeof f8_4, "%8.4f", static_cast<double>(lt));
    return std::string(" LT:LYEAR,LONTH,LDAY_MON,LDAY_YEAR,LT= 2000    3   15   75") + f8_4;
  };
  const int times_a_row[] = {3, 73, static_cast<int>(TraceMemoTable::kMaxKept) + 7};
  for (int times : times_a_row) {
    for (int row = 0; row < 3; ++row) {
      for (int k = 0; k < times; ++k) {
        ts.LT = 0.0625f * static_cast<float>(k);  // four decimals at most: F8.4 shows it exactly
        ASSERT_EQ(time_block()[2], lt_line(ts.LT)) << times << " times, row " << row << ", time " << k;
      }
    }
  }
}

TEST_F(DebugBlocks, BlocksWaitInTheTraceAndAreWrittenOnceInOrder) {
  const std::vector<std::string> time = time_block();
  std::vector<std::string> records;
  UnitCapture capture(DEBUG_UNIT, records);
  debug_time(ctx, trace);
  debug_composition(trace);
  EXPECT_TRUE(records.empty());
  write_debug_trace(trace);
  std::vector<std::string> expected = time;
  expected.insert(expected.end(), 2, "  CCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
  EXPECT_EQ(records, expected);
  EXPECT_TRUE(trace.text.empty());
  write_debug_trace(trace);
  EXPECT_EQ(records.size(), expected.size());
}

TEST_F(DebugBlocks, NothingIsWrittenWithoutTheTrace) {
  trace.on = false;
  EXPECT_TRUE(time_block().empty());
}

}  // namespace
}  // namespace qor
