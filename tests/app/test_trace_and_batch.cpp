// The debug trace "QORDEBUG.DAT" and the batch copy "TEMP.OUT" of whole runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "model/markers.h"
#include "platform/io/fixed_text.h"
#include "tests/app/run_fixture.h"

namespace qor::testing_run {
namespace {

struct TraceTest : RunTest {
  void SetUp() override {
    RunTest::SetUp();
    Settings& s = SETTINGS;
    s.VAR1NAME = "LATITUDE (Deg)";  // five locations at one time and activity
    s.V1_START = 30.0f;
    s.V1_END = 70.0f;
    s.V1_STEP = 10.0f;
    s.XLAT = NOT_GIVEN;
    s.fixedHEIGHT = 300.0f;
    s.PLOTTED = false;
    s.TABULATED = true;
  }
  std::vector<std::string> trace() const { return read_lines(dir_ / "QORDEBUG.DAT"); }
  static long count(const std::vector<std::string>& lines, std::string_view text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return trim(l) == trim(text); });
  }
};

TEST_F(TraceTest, InputsAndOneBlockPerStagePassForEveryRun) {
  SETTINGS.TOPIC_TYPE(2) = 1;
  runs_ = 2;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto t = trace();
  ASSERT_GE(t.size(), 16u);
  const char* start[] = {" QORDEBUG.DAT", " Idebug=  1", "", " SPECIFIED VARIABLES:", " JMAG= 0"};
  for (std::size_t i = 0; i < std::size(start); ++i) EXPECT_EQ(trim_right(t[i]), start[i]) << i;
  EXPECT_EQ(t[5], " XLAT= 9999.0");
  EXPECT_EQ(t[7], " UT: 1999 10 15 288");
  // Both runs, one after the other; per run one location block per
  // latitude, and the layer, temperature and composition stages each pass.
  EXPECT_EQ(count(t, "QORDEBUG.DAT"), 2);
  EXPECT_EQ(count(t, "1111111111111111111111"), 2 * 5);
  EXPECT_EQ(count(t, "5555555555555555555555"), 2 * 5);
  EXPECT_EQ(count(t, "6666666666666666666666"), 2 * 5 * 2);
  EXPECT_EQ(count(t, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNN"), 2 * 5 * 2);
  EXPECT_EQ(count(t, "TTTTTTTTTTTTTTTTTTTTTTTTTTTTT"), 2 * 5 * 2);
  EXPECT_EQ(count(t, "CCCCCCCCCCCCCCCCCCCCCCCCCCCCC"), 0);
  const auto ut = std::find_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind(" UT:IYEAR", 0) == 0; });
  ASSERT_NE(ut, t.end());
  EXPECT_EQ(*ut, " UT:IYEAR,MONTH,IDAY_MON,IDAY_YEAR,UT= 1999   10   15  288 17.0000");
  EXPECT_NE(std::find(t.begin(), t.end(), "SSN_STATUS=OBSERVED  "), t.end());
}

TEST_F(TraceTest, AnEarlyEndOfTheLayerChainSkipsItsLaterBlocks) {
  SETTINGS.TOPIC_TYPE(1) = 3;  // foF2: the chain ends at foF2
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto t = trace();
  EXPECT_EQ(count(t, "5555555555555555555555"), 0);
  EXPECT_EQ(count(t, "6666666666666666666666"), 0);
  EXPECT_EQ(count(t, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNN"), 2 * 5);
}

TEST_F(TraceTest, BatchCopyHoldsHeaderVariablesAndResultsButNoTrailer) {
  batch_mode_ = true;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto log_lines = log();
  const auto out = read_lines(dir_ / "TEMP.OUT");
  ASSERT_EQ(log_lines.size(), 22u + 5u + 4u);
  std::vector<std::string> expect(log_lines.begin() + 2, log_lines.begin() + 10);  // lines 3 to 10
  expect.insert(expect.end(), log_lines.begin() + 15, log_lines.begin() + 22 + 5);  // 16 to 22, results
  EXPECT_EQ(out, expect);
}

}  // namespace
}  // namespace qor::testing_run
