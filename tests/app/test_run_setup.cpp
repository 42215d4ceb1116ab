// Run set-up without files or windows: varying quantities, rank rule and
// display names, exchange of the typed steps, heading lines, DATAFMT.
#include <gtest/gtest.h>

#include <string>

#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/markers.h"

namespace qor {
namespace {

// Sets both ends of all six ranges to NOT_VARYING, so a test varies only the quantities whose ends
// it sets afterwards. The steps become 1, so no test starts from a zero step.
void fix_all_ranges(VariableRanges& r) {
  for (auto* a : {&r.LAT_RANGE, &r.LON_RANGE, &r.UT_RANGE, &r.LT_RANGE, &r.SSN_RANGE, &r.ALT_RANGE})
    (*a)(1) = (*a)(2) = NOT_VARYING;
  for (int i = 1; i <= 6; ++i) r.VAR_STEP(i) = 1;
}

struct SetupTest : ::testing::Test {
  void SetUp() override {
    // SETTINGS is shared by all tests, including the DataFormat ones below, so it is cleared
    // before the two options are set.
    SETTINGS = Settings{};
    SETTINGS.TOPIC_TYPE(1) = 1;
    SETTINGS.MODELOPT(5) = 1;
    fix_all_ranges(ranges);
    rv = RunValues{};
  }
  RunValues rv;
  VariableRanges ranges{};  // what the set-up reads
};

TEST_F(SetupTest, LatitudeLongitudeContourPutsLongitudeFirstAndExchangesSteps) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.VAR1NAME = "LATITUDE (Deg)";
  s.V1_STEP = 10.0f;
  s.VAR2NAME = "LONGITUDE (Deg:0~360)";
  s.V2_STEP = 30.0f;
  ranges.LAT_RANGE(1) = -900;
  ranges.LAT_RANGE(2) = 900;
  ranges.LON_RANGE(1) = 0;
  ranges.LON_RANGE(2) = 3600;
  // Ranges and steps here are in tenths of a degree, so 25 is a 2.5 degree computing step. It
  // differs from the typed step of 10 degrees on purpose: the final V1_STEP and V2_STEP must come
  // from the typed values, not from the grid.
  ranges.VAR_STEP(1) = 25;
  ranges.VAR_STEP(2) = 50;

  // find_varying reports quantities in loop order, latitude (1) before longitude (2). Only
  // assign_plot_variables applies the rank rule, which makes the higher rank, longitude, plot
  // variable 1.
  VaryingQuantities v = find_varying(ranges);
  EXPECT_EQ(v.a, loop::LATITUDE);
  EXPECT_EQ(v.b, loop::LONGITUDE);
  // Latitude gives (900 + 900) / 25 + 1 = 73 points and longitude 3600 / 50 + 1 = 73.
  EXPECT_EQ(v.total, 73 * 73);
  assign_plot_variables(v, ranges, rv);

  // The dialog's ":0~360" suffix is gone, because the name is replaced by the display name.
  EXPECT_EQ(s.VAR1NAME, "LONGITUDE (Deg)");
  EXPECT_EQ(s.VAR2NAME, "LATITUDE (Deg)");
  EXPECT_FLOAT_EQ(s.V1_START, 0.0f);
  EXPECT_FLOAT_EQ(s.V1_END, 360.0f);
  EXPECT_FLOAT_EQ(s.V2_START, -90.0f);
  EXPECT_FLOAT_EQ(s.V2_END, 90.0f);
  EXPECT_FLOAT_EQ(s.V1_STEP, 30.0f);  // the longitude's typed step
  EXPECT_FLOAT_EQ(s.V2_STEP, 10.0f);
  EXPECT_EQ(rv.VAR1CODE, "LO");
  EXPECT_EQ(rv.VAR2CODE, "LA");
  EXPECT_EQ(rv.VAR1LOOP, 2);
  EXPECT_EQ(rv.VAR2LOOP, 1);
  // Each variable takes 11 characters of a heading line, so 22 covers both and leaves the topic
  // columns out of the comparison.
  EXPECT_EQ(rv.HEADLINE(1).view().substr(0, 22), "LONGITUDE  LATITUDE   ");
  EXPECT_EQ(rv.HEADLINE(2).view().substr(0, 22), "(Deg)      (Deg)      ");
  EXPECT_EQ(rv.HEADLINE(3).view().substr(0, 22), "---------  ---------  ");
}

TEST_F(SetupTest, AltitudeIsPlotVariableTwoWhateverTheDialogOrder) {
  // (dialog variable 1, its range, dialog variable 2, its range)
  for (bool altitude_first : {true, false}) {
    // assign_plot_variables rewrites names and steps in SETTINGS, so the second pass needs a fresh
    // start or it would inherit the order settled by the first.
    SetUp();
    Settings& s = SETTINGS;
    s.PLOT_TYPE = 2;
    s.VAR1NAME = altitude_first ? "ALTITUDE (km)" : "LATITUDE (Deg)";
    s.VAR2NAME = altitude_first ? "LATITUDE (Deg)" : "ALTITUDE (km)";
    s.V1_STEP = altitude_first ? 50.0f : 5.0f;
    s.V2_STEP = altitude_first ? 5.0f : 50.0f;
    ranges.LAT_RANGE(1) = -300;
    ranges.LAT_RANGE(2) = 300;
    ranges.VAR_STEP(1) = 50;
    ranges.ALT_RANGE(1) = 100;
    ranges.ALT_RANGE(2) = 1000;
    ranges.VAR_STEP(6) = 50;
    VaryingQuantities v = find_varying(ranges);
    // Latitude -30 to 30 degrees by 5 gives 600 / 50 + 1 = 13 points. Altitude is held in whole
    // km, so 900 / 50 + 1 = 19.
    EXPECT_EQ(v.total, 13 * 19);
    assign_plot_variables(v, ranges, rv);
    EXPECT_EQ(s.VAR1NAME, "LATITUDE (Deg)") << altitude_first;
    EXPECT_EQ(s.VAR2NAME, "ALTITUDE (km)") << altitude_first;
    EXPECT_FLOAT_EQ(s.V1_STEP, 5.0f) << altitude_first;
    EXPECT_FLOAT_EQ(s.V2_STEP, 50.0f) << altitude_first;
    EXPECT_FLOAT_EQ(s.V2_START, 100.0f);
    EXPECT_FLOAT_EQ(s.V2_END, 1000.0f);
    EXPECT_EQ(rv.VAR2LOOP, 6);
  }
}

TEST_F(SetupTest, SinglePointPlotsOverTimeWithUtRangeEnds) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 0;
  s.V1_STEP = 2.0f;
  // With every range fixed there is no first quantity, yet the grid still has one point to
  // compute, so total is 1 and not 0.
  VaryingQuantities v = find_varying(ranges);
  EXPECT_EQ(v.a, 0);
  EXPECT_EQ(v.total, 1);
  assign_plot_variables(v, ranges, rv);
  EXPECT_EQ(s.VAR1NAME, "TIME (hrs)");
  EXPECT_EQ(s.VAR2NAME, "NONE");
  EXPECT_FLOAT_EQ(s.V1_START, 9999.99f);
  EXPECT_FLOAT_EQ(s.V1_END, 9999.99f);
  EXPECT_FLOAT_EQ(s.V2_START, NOT_GIVEN);
  // Time is quantity 7 by name but gets loop number 1 here, while the absent second variable gets
  // 0.
  EXPECT_EQ(rv.VAR1CODE, "TI");
  EXPECT_EQ(rv.VAR1LOOP, 1);
  EXPECT_EQ(rv.VAR2LOOP, 0);
}

// The ends are real values, not NOT_VARYING, so this checks that equality alone is enough to make
// a quantity fixed.
TEST_F(SetupTest, RangeWithEqualEndsDoesNotVary) {
  ranges.LAT_RANGE(1) = 0;  // -0.05 .. 0.05 truncated
  ranges.LAT_RANGE(2) = 0;
  VaryingQuantities v = find_varying(ranges);
  EXPECT_EQ(v.a, 0);
  EXPECT_EQ(v.total, 1);
}

TEST_F(SetupTest, GridCountUsesIntegerDivisionAndIsZeroForAReversedRange) {
  // The count is (end - start) / step + 1: 1950 / 5 + 1 = 391, and 10 / 3 + 1 = 4 for the points
  // 0, 3, 6 and 9. A step of 0 must not divide; it counts like a step of 1 and gives 11.
  struct Case { int32_t start, end, step, count; } cases[] = {
      {50, 2000, 5, 391}, {0, 10, 3, 4}, {10, 0, 1, 0}, {0, 10, 0, 11}};
  for (const Case& c : cases)
    EXPECT_EQ((GridRange{c.start, c.end, c.step}.count()), c.count) << c.start << " " << c.end;
}

TEST_F(SetupTest, DisplayNamesAndRanks) {
  const char* names[] = {"LATITUDE (Deg)", "LONGITUDE (Deg)", "UT HOUR (hrs)", "LT HOUR (hrs)",
                         "SS NUMBER", "ALTITUDE (km)", "TIME (hrs)"};
  // Quantities are numbered from 1 and the array from 0, hence q - 1. Each name is checked in both
  // directions.
  for (int q = 1; q <= 7; ++q) {
    EXPECT_EQ(display_name(q), names[q - 1]);
    EXPECT_EQ(named_quantity(names[q - 1]), q);
  }
  // A range suffix does not hinder recognition, and a name that matches no quantity gives 0.
  EXPECT_EQ(named_quantity("LONGITUDE (Deg:-180~180)"), loop::LONGITUDE);
  EXPECT_EQ(named_quantity("NONE"), 0);
  EXPECT_EQ(named_quantity(""), 0);
  // altitude 1, latitude 2, sunspot number 3, longitude 4, UT 5, LT 6
  EXPECT_LT(plot_rank(loop::ALTITUDE), plot_rank(loop::LATITUDE));
  // The chain of comparisons fixes the order of the ranks, not their values.
  EXPECT_LT(plot_rank(loop::LATITUDE), plot_rank(loop::SSN));
  EXPECT_LT(plot_rank(loop::SSN), plot_rank(loop::LONGITUDE));
  EXPECT_LT(plot_rank(loop::LONGITUDE), plot_rank(loop::UT));
  EXPECT_LT(plot_rank(loop::UT), plot_rank(loop::LT));
}

TEST_F(SetupTest, TopicTitlesAndTopicHeadingColumns) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 9;
  s.TOPIC_TYPE(3) = 1;
  s.MODELOPT(5) = 1;
  set_topic_titles(rv);
  EXPECT_EQ(rv.TOPIC1, "D1");
  EXPECT_EQ(rv.TOPIC2, "NONE");
  EXPECT_EQ(rv.TOPIC3, "   O+    H+    N+   He+   NO+   O2+   Clust");
  // With topic type 9, MODELOPT(5) alone chooses between the D1 and C1 titles.
  s.MODELOPT(5) = 2;
  set_topic_titles(rv);
  EXPECT_EQ(rv.TOPIC1, "C1");

  ranges.ALT_RANGE(1) = 100;
  ranges.ALT_RANGE(2) = 200;
  assign_plot_variables(find_varying(ranges), ranges, rv);
  const std::string l1(rv.HEADLINE(1).view()), l2(rv.HEADLINE(2).view()), l3(rv.HEADLINE(3).view());
  // A single variable fills characters 0 to 10, topic 1 the next 18 and the ions the next 45, so
  // the ions start at 29 and the line is blank from 74. The unselected topic 2 leaves no gap.
  EXPECT_EQ(l1.substr(0, 29), "ALTITUDE   ELECTRON DENSITY  ");
  EXPECT_EQ(l2.substr(11, 18), "C1/D1             ");
  EXPECT_EQ(l3.substr(11, 18), "----------------  ");
  EXPECT_EQ(l1.substr(29, 45), pad_to("POSITIVE ION COMPOSITION (%)", 45));
  EXPECT_EQ(l3.substr(29, 45), std::string(43, '-') + "  ");
  EXPECT_EQ(trim(l1.substr(74)), "");
}

TEST(DataFormat, EveryMaskAndPlotType) {
  // Mask bit 1 keeps the F13.3 field, bit 2 the three I4 fields and bit 4 the seven F5.1 fields;
  // the second F7.2 appears only for plot type 2. A dropped group is replaced by as many blanks as
  // its text had, so the blanks in these strings matter.
  struct Case { int32_t plot_type, mask; const char* expect; } cases[] = {
      {2, 7, "(1X,F7.2,4X,F7.2,4X,F13.3,5X,3(I4,2X),2X,7(F5.1,1X))"},
      {1, 1, "(1X,F7.2,4X,        F13.3,5X,                      )"},
      {1, 2, "(1X,F7.2,4X,                 3(I4,2X),2X,          )"},
      {0, 3, "(1X,F7.2,4X,        F13.3,5X,3(I4,2X),2X,          )"},
      {1, 4, "(1X,F7.2,4X,                             7(F5.1,1X))"},
      {1, 5, "(1X,F7.2,4X,        F13.3,5X,            7(F5.1,1X))"},
      {2, 6, "(1X,F7.2,4X,F7.2,4X,         3(I4,2X),2X,7(F5.1,1X))"},
      {1, 7, "(1X,F7.2,4X,        F13.3,5X,3(I4,2X),2X,7(F5.1,1X))"},
  };
  for (const Case& c : cases) {
    Text<80> f = make_datafmt(c.plot_type, c.mask);
    EXPECT_EQ(f.view(), pad_to(c.expect, 80)) << c.plot_type << " " << c.mask;
  }
}

TEST(DataFormat, TopicMaskFromTheSelectedGroups) {
  SETTINGS = Settings{};
  // Any non-zero type selects its group, whatever its value: groups 1 and 3 give 1 + 4 = 5. Below,
  // group 3 is still selected, so groups 2 and 3 give 2 + 4 = 6.
  SETTINGS.TOPIC_TYPE(1) = 3;
  SETTINGS.TOPIC_TYPE(3) = 2;
  EXPECT_EQ(topic_mask(), 5);
  SETTINGS.TOPIC_TYPE(1) = 0;
  SETTINGS.TOPIC_TYPE(2) = 1;
  EXPECT_EQ(topic_mask(), 6);
}

}  // namespace
}  // namespace qor
