/*
 * Checks the tables from which the dialogs fill their lists: topic items, plot variables, range
 * entries and steps, and the model choices of each slot. Lookups count from 1, and a number
 * outside a table gives a blank text or a zero count. Several tables depend on each other: the
 * chosen topics decide which variables are offered, and a variable with its topic flags decides
 * the range list. The tests call the lookups directly, without showing a dialog.
 */
#include <gtest/gtest.h>

#include "core/vocabulary.h"
#include "dialogs/vocabulary.h"

namespace qor {
namespace {

// Builds the topic array that OFFERED_VARIABLES takes. Its indices run from 1, and a 0 means that
// the group has no topic chosen.
Array1<int32_t, 3> topics(int32_t t1, int32_t t2, int32_t t3) {
  Array1<int32_t, 3> t{};
  t(1) = t1;
  t(2) = t2;
  t(3) = t3;
  return t;
}

TEST(TopicItems, CountsAndTextsAtTheEnds) {
  EXPECT_EQ(TOPIC_ITEM_COUNT(1), 20);
  EXPECT_EQ(TOPIC_ITEM_COUNT(2), 5);
  EXPECT_EQ(TOPIC_ITEM_COUNT(3), 8);
  EXPECT_EQ(TOPIC_ITEM_COUNT(4), 0);
  EXPECT_TRUE(TOPIC_ITEMS(1, 1).equals_exactly("Ne (1/cm^3) (Electron density)"));
  EXPECT_TRUE(TOPIC_ITEMS(1, 20).equals_exactly("Any more parameters?"));
  EXPECT_TRUE(TOPIC_ITEMS(2, 5).equals_exactly("Any parameters???"));
  EXPECT_TRUE(TOPIC_ITEMS(3, 1).equals_exactly("Ion composition(Percentage of all ions)"));
  // Both sides of the table are tried: index 0, and 6 in a group of five items.
  EXPECT_TRUE(TOPIC_ITEMS(1, 0).blank());
  EXPECT_TRUE(TOPIC_ITEMS(2, 6).blank());
}

TEST(PlotVariables, NamesAndNumbers) {
  EXPECT_EQ(plot_variable_number("ALTITUDE (km)"), plotvar::ALTITUDE);
  // Trailing blanks do not count in the name comparison, so a padded text still finds its
  // variable.
  EXPECT_EQ(plot_variable_number("LONGITUDE (Deg:-180~180)     "), plotvar::LONGITUDE_180);
  EXPECT_EQ(plot_variable_number("SS NUMBER"), plotvar::SS_NUMBER);
  EXPECT_EQ(plot_variable_number("LONGITUDE (Deg)"), 0);  // display form, not a dialog name
  EXPECT_EQ(plot_variable_number(NO_VARIABLE_TEXT), 0);
  EXPECT_TRUE(plot_variable_name(5) == "UT HOUR (hrs)");
  EXPECT_TRUE(plot_variable_name(8).blank());
}

TEST(OfferedVariables, ByTopicCombinationAndKindOfRun) {
  struct Case {
    int32_t t1, t2, t3, kind;
    OfferedShapes want;
  };
  // Each shape is a count and the number of its first variable: {6, 1} covers variables 1 to 6,
  // {5, 2} covers 2 to 6, and {6, 2} covers 2 to 7, which adds the sunspot number.
  const VariableListShape alt_to_lt{6, 1}, lat_to_lt{5, 2}, lat_to_ssn{6, 2};
  // Altitude is offered only if every chosen topic has a height profile; one topic without it,
  // such as item 5 of group 2, moves the first list on to latitude. The sunspot number then
  // appears only for kind 1.
  const Case cases[] = {
      {1, 0, 0, 1, {alt_to_lt, lat_to_lt}},   // Ne: a height profile
      {19, 4, 7, 2, {alt_to_lt, lat_to_lt}},  // tilt, Te, O2+: all profiles
      {0, 0, 1, 1, {alt_to_lt, lat_to_lt}},   // ions alone
      {3, 0, 0, 1, {lat_to_ssn, lat_to_lt}},  // foF2 versus one variable
      {3, 0, 0, 2, {lat_to_lt, lat_to_lt}},   // foF2 contour
      {1, 5, 0, 1, {lat_to_ssn, lat_to_lt}},  // "Any parameters???" of group 2
      {1, 0, 8, 2, {lat_to_lt, lat_to_lt}},   // "Any parameters???" of group 3
      {20, 0, 0, 1, {lat_to_ssn, lat_to_lt}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OFFERED_VARIABLES(topics(c.t1, c.t2, c.t3), c.kind), c.want)
        << c.t1 << ' ' << c.t2 << ' ' << c.t3 << " kind " << c.kind;
}

TEST(RangeLists, EntriesStepsAndEnds) {
  struct Case {
    int variable, row;
    bool g2, g3;
    int count, first, last, step_count;
    std::string_view first_step, last_step;
  };
  // The altitude list grows at its upper end with the flags: 20 entries from 1000, 22 from 2000
  // with g3, and 24 from 3000 with g2 set as well.
  const Case cases[] = {
      {plotvar::ALTITUDE, 1, true, true, 24, 3000, 50, 5, "100", "  1"},
      {plotvar::ALTITUDE, 1, false, true, 22, 2000, 50, 5, "100", "  1"},
      {plotvar::ALTITUDE, 1, false, false, 20, 1000, 50, 5, "100", "  1"},
      {plotvar::LATITUDE, 1, false, false, 13, 90, -90, 3, "15", " 1"},
      {plotvar::LONGITUDE_360, 2, false, false, 25, 360, 0, 4, "30", " 1"},
      {plotvar::LONGITUDE_180, 1, false, false, 25, 180, -180, 4, "30", " 1"},
      {plotvar::UT_HOUR, 1, false, false, 9, 24, 0, 3, " 6", " 1"},
      {plotvar::LT_HOUR, 2, false, false, 25, 24, 0, 4, " 6", " 1"},
      {plotvar::SS_NUMBER, 1, false, false, 11, 250, 0, 3, "25", " 1"},
  };
  for (const Case& c : cases) {
    const RangeList r = RANGE_LISTS(c.variable, c.row, c.g2, c.g3);
    SCOPED_TRACE(testing::Message() << "variable " << c.variable << " row " << c.row);
    // The count is used as an index below, so a wrong one must end the test here.
    ASSERT_EQ(r.count, c.count);
    EXPECT_EQ(r.values[0], c.first);
    EXPECT_EQ(r.values[std::size_t(c.count - 1)], c.last);
    ASSERT_EQ(r.step_count, c.step_count);
    // Steps are compared as exact text, including the leading blanks: three characters wide for
    // altitude, two for the others.
    EXPECT_EQ(r.steps[0], c.first_step);
    EXPECT_EQ(r.steps[std::size_t(c.step_count - 1)], c.last_step);
  }
  // With g2 alone the four added entries still come first, so 1000 stands at index 4.
  const RangeList alt = RANGE_LISTS(plotvar::ALTITUDE, 1, true, false);
  EXPECT_EQ(alt.values[3], 1500);
  EXPECT_EQ(alt.values[4], 1000);
  EXPECT_EQ(RANGE_LISTS(0, 1, false, false).count, 0);
}

TEST(RangeLists, EntryTextIsI4) {
  EXPECT_TRUE(range_entry_text(90).equals_exactly("  90"));
  EXPECT_TRUE(range_entry_text(-15).equals_exactly(" -15"));
  EXPECT_TRUE(range_entry_text(3000).equals_exactly("3000"));
}

TEST(ModelChoices, SlotsListsAndUserInputPositions) {
  EXPECT_EQ(MODEL_CHOICES(slot::FOF2).list, 1111);
  // The position counts from 1 as in the list control, while items counts from 0, hence the
  // subtraction.
  EXPECT_EQ(MODEL_CHOICES(slot::FOF2).items[std::size_t(MODEL_CHOICES(slot::FOF2).user_input_position - 1)],
            USER_INPUT_TEXT);
  // These slots accept a typed value, so each needs a place to store it and a marker. The other
  // slots are left out of the loop.
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) {
    const ModelChoice& m = MODEL_CHOICES(k);
    EXPECT_EQ(m.user_input_position, m.item_count) << "slot " << k;  // "User-input" is last
    EXPECT_EQ(m.items[std::size_t(m.item_count - 1)], USER_INPUT_TEXT) << "slot " << k;
    EXPECT_NE(m.typed, nullptr);
    EXPECT_NE(m.marker, nullptr);
  }
  EXPECT_EQ(MODEL_CHOICES(slot::C1D1).marker2, &LayerMarkers::D1F1);
  EXPECT_EQ(MODEL_CHOICES(slot::TOPSIDE).items[2], "VOR-Model");
  EXPECT_EQ(MODEL_CHOICES(slot::STORM).list, 1131);
  EXPECT_EQ(MODEL_CHOICES(slot::F1_PROBABILITY).list, 1133);
  // 0 means that the slot has no list control, so code that walks over all the slots has to pass
  // over it.
  EXPECT_EQ(MODEL_CHOICES(slot::F1_FORMULA).list, 0);
}

}  // namespace
}  // namespace qor
