// The main input dialog while the user works in it: typing, spins, linked
// fields, topic and kind-of-run rules, offered variables and range lists.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/dialog1_ids.h"
#include "dialogs/number_text.h"
#include "model/geometry/calendar.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qor {
namespace {

using namespace id101;
using gui::scripted::answer_dialog;
using test::DialogScript;
using test::item;
using test::text;
using test::title;
using ctl::checked;
using ctl::enabled;
using ctl::num_items;
using ctl::selection;

// Plays user actions into dialog 101 and checks, after each one, both the controls and the global
// SETTINGS that the callback updates while the dialog is still open. A script is built completely
// before run_dialog1 plays it, and its steps build on each other: an inspection sees everything
// earlier steps have left behind, so moving a step can change later expected values. The scripts
// end with EXIT, so whatever they find in SETTINGS was stored by the events themselves and not by
// reading the dialog back at OK.
class Dialog1Live : public ::testing::Test {
 protected:
  // The settings are global, so values left by another test must be replaced before a script
  // starts.
  void SetUp() override { test::start_values(memories); }
  Settings& S = SETTINGS;
  DialogMemories memories;
};

// Covers the path from typed text to stored number: extra decimals are cut and not rounded, and
// text that gives no number leaves the setting alone. The rows run as one session, so several
// expected values come from the row before.
TEST_F(Dialog1Live, TypingIsTrimmedNormalisedAndStored) {
  struct Case {
    int box;
    const char* typed;
    const char* shown;  // text of the box afterwards
    // A pointer to member lets one table check latitude, longitude, height and both hours with the
    // same code.
    float Settings::*member;
    float value;
  };
  // Row order matters. The lone sign expects the 12.0 stored just before it, and the blank and the
  // letters expect the -7.0 of the row above them.
  const Case cases[] = {
      {LAT, "42.65", "42.6", &Settings::XLAT, 42.6f},     // second decimal cut
      {LAT, "42.60", "42.60", &Settings::XLAT, 42.6f},    // a zero is not cut
      {LAT, "42.600", "42.600", &Settings::XLAT, 42.6f},  // only 5 characters are read
      {LAT, "12", "12", &Settings::XLAT, 12.0f},          // a whole number, not 1.2
      {LAT, "-", "-", &Settings::XLAT, 12.0f},            // a lone sign changes nothing
      {LAT, "-7", "-7", &Settings::XLAT, -7.0f},          // the next digit makes it negative
      {LAT, "", "", &Settings::XLAT, -7.0f},              // blank: nothing changes
      {LAT, "ab", "ab", &Settings::XLAT, -7.0f},          // not a number: nothing changes
      {LON, "300", "300", &Settings::XLONG, 300.0f},
      {ALT, "300.55", "300.5", &Settings::fixedHEIGHT, 300.5f},
      {UT_HOUR, "5.125", "5.12", &Settings::UTHOUR, 5.12f},  // hours keep two decimals
      {UT_HOUR, "25", "23.99", &Settings::UTHOUR, 23.99f},   // 24 or more becomes 23.99
      {LT_HOUR, "6", "6", &Settings::LTHOUR, 6.0f},
  };
  DialogScript script;
  for (const Case& c : cases) {
    // The lambda copies its case, because it runs when run_dialog1 plays the script, after this
    // loop has ended.
    script.type(c.box, c.typed).inspect([c](dlg::Dialog& d) {
      EXPECT_EQ(text(d, c.box), c.shown) << "typed \"" << c.typed << '"';
      // A small tolerance suffices: the cut text and the stored value must agree, so 42.65 has to
      // arrive as 42.6.
      EXPECT_NEAR(SETTINGS.*c.member, c.value, 1e-4) << "typed \"" << c.typed << '"';
    });
  }
  answer_dialog(101, script.press(EXIT));
  EXPECT_EQ(test::run_dialog1(memories), EXIT);
}

// The trimming runs on every call, on all seven number boxes, not only on
// the box that raised the event: a program-written hour with a third
// decimal other than 0 is cut in its box; its value stays as it was.
TEST_F(Dialog1Live, EveryEventTrimsTheNumberBoxes) {
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, LT_HOUR).substr(0, 7), "12.2333"); })
                         .click(TABULATED)
                         .inspect([](dlg::Dialog& d) {
                           // The click on the table switch has nothing to do with hours, yet the
                           // text 12.233333 loses all but two decimals.
                           EXPECT_EQ(text(d, LT_HOUR), "12.23");
                           EXPECT_EQ(text(d, UT_HOUR), "17.000000");  // a third decimal 0 stays
                           // Had the cut text been read back, the setting would be 12.23, which is
                           // about 0.0033 away and well outside this tolerance.
                           EXPECT_NEAR(SETTINGS.LTHOUR, 12.23333f, 1e-5);
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// A value beyond the range is replaced by the nearest limit, in the box as well as in the setting.
// The upper limit of the day of year depends on the year in force.
TEST_F(Dialog1Live, DateBoxesAreKeptInTheirRanges) {
  struct Case {
    int box;
    const char* typed;
    const char* shown;
    // 1 is the year, 2 the month, 3 the day of the month and 4 the day of the year.
    int element;  // of UTDATE
    int32_t value;
  };
  // Typing 400 appears twice on purpose: it becomes 365 in 1999 and 366 once the year 2000 has
  // been typed, so the year row must stay between the two.
  const Case cases[] = {
      {UT_MONTH, "13", "12", 2, 12}, {UT_MONTH, "0", "1", 2, 1},    {UT_DOY, "400", "365", 4, 365},
      {UT_DOY, "0", "1", 4, 1},      {UT_YEAR, "2000", "2000", 1, 2000}, {UT_DOY, "400", "366", 4, 366},
      {UT_YEAR, "", "", 1, 0},  // a blank year reads as 0 (OK refuses it)
  };
  DialogScript script;
  for (const Case& c : cases) {
    script.type(c.box, c.typed).inspect([c](dlg::Dialog& d) {
      EXPECT_EQ(text(d, c.box), c.shown) << "typed \"" << c.typed << '"';
      EXPECT_EQ(SETTINGS.UTDATE(c.element), c.value) << "typed \"" << c.typed << '"';
    });
  }
  answer_dialog(101, script.press(EXIT));
  test::run_dialog1(memories);
}

// The two solar indices are linked by a quadratic formula, and typing one recomputes the other.
// The boxes take part only while USER_INPUT is checked.
TEST_F(Dialog1Live, SunspotNumberAndIgIndexFollowEachOther) {
  answer_dialog(101, DialogScript()
                         .click(USER_INPUT)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(enabled(d, SSN));
                           EXPECT_TRUE(enabled(d, IG));
                           EXPECT_FALSE(checked(d, OBSERVED));
                           EXPECT_TRUE(SETTINGS.SOLARMODE == "USER-INPUT");
                         })
                         // IG(12) = -12.349154 + (1.4683266 - 0.0026769089 * 12) * 12 = 4.885
                         .type(SSN, "12")
                         .inspect([](dlg::Dialog& d) {
                           // The computed 4.885 is shown with one decimal, which here means
                           // rounding and not cutting.
                           EXPECT_EQ(text(d, IG), "4.9");
                           EXPECT_FLOAT_EQ(SETTINGS.SSNin, 12.0f);
                           // The setting takes the rounded 4.9 too, so the box and the stored
                           // value agree.
                           EXPECT_FLOAT_EQ(SETTINGS.IGin, 4.9f);
                         })
                         // IG 50 is reached at R = 46.39
                         .type(IG, "50")
                         .inspect([](dlg::Dialog& d) {
                           // The inverse gives 46.39. The tolerance lets the result be one tenth
                           // off, and the next check demands that it is a whole number of tenths.
                           EXPECT_NEAR(SETTINGS.SSNin, 46.4f, 0.11f);
                           EXPECT_FLOAT_EQ(SETTINGS.SSNin * 10.0f, std::round(SETTINGS.SSNin * 10.0f));
                           // The expected text is made from the setting, because the exact tenth
                           // is left open above.
                           EXPECT_EQ(text(d, SSN), format_f_left(SETTINGS.SSNin, 5, 1));
                         })
                         .type(SSN, "")
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_FLOAT_EQ(SETTINGS.IGin, 50.0f);  // clearing changes nothing
                           // The box still holds the text as typed, without a decimal added.
                           EXPECT_EQ(text(d, IG), "50");
                         })
                         .click(OBSERVED)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(SETTINGS.SOLARMODE == "OBSERVED  ");
                           EXPECT_FALSE(checked(d, USER_INPUT));
                           // Leaving USER_INPUT both disables the box and clears its text.
                           EXPECT_FALSE(enabled(d, SSN));
                           EXPECT_EQ(text(d, SSN), "");
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// Each edit of a UT or LT field recomputes the other side, including its date. The start is 15
// October 1999, 17 h UT at longitude 288.5, and the steps cross midnight in both directions.
TEST_F(Dialog1Live, UniversalAndLocalTimeLinkAcrossTheDayBoundary) {
  // 288.5 E is 71.5 W: LT = UT - 4.7667 h
  answer_dialog(101, DialogScript()
                         .type(UT_HOUR, "2")
                         .inspect([](dlg::Dialog& d) {
                           // 2 - 4.7667 is negative, so 24 h are added, giving 21.2333, and the
                           // local date falls back to the 14th.
                           EXPECT_NEAR(SETTINGS.LTHOUR, 21.2333f, 1e-3);
                           EXPECT_EQ(SETTINGS.LTDATE(3), 14);
                           EXPECT_EQ(SETTINGS.LTDATE(4), 287);
                           EXPECT_EQ(text(d, LT_DAY), "14");
                           EXPECT_EQ(text(d, LT_DOY), "287");
                           EXPECT_EQ(text(d, LT_HOUR), format_f_left(SETTINGS.LTHOUR, 9, 6));
                           // A date changed by the program has to move its spin as well: 31 - 14 +
                           // 1 = 18.
                           EXPECT_EQ(ctl::position(d, LT_DAY_SPIN), 31 - 14 + 1);
                         })
                         // the local date moves on to 31 October: UT 2.0 on 1 November
                         .type(LT_DAY, "31")
                         .inspect([](dlg::Dialog& d) {
                           // In 1999 the months before October have 273 days, and 273 + 31 = 304.
                           EXPECT_EQ(SETTINGS.LTDATE(4), 304);
                           // The local hour is still 21.2333; adding 4.7667 gives 26 h, that is 2
                           // h on the next day, which lies in the next month.
                           EXPECT_EQ(SETTINGS.UTDATE(2), 11);
                           EXPECT_EQ(SETTINGS.UTDATE(3), 1);
                           EXPECT_EQ(SETTINGS.UTDATE(4), 305);
                           EXPECT_EQ(text(d, UT_MONTH), "11");
                           EXPECT_EQ(text(d, UT_DAY), "1");
                           EXPECT_EQ(text(d, UT_DOY), "305");
                           // The spin range follows the new month: November has 30 days where
                           // October had 31.
                           EXPECT_EQ(ctl::range(d, UT_DAY_SPIN), 30);
                         })
                         .type(LT_HOUR, "23")
                         .inspect([](dlg::Dialog& d) {
                           // 23 + 4.7667 = 27.7667, so UT is 3.7667 h and the UT date remains one
                           // day ahead of the local one.
                           EXPECT_NEAR(SETTINGS.UTHOUR, 3.7667f, 1e-3);
                           EXPECT_EQ(SETTINGS.UTDATE(3), 1);
                           EXPECT_EQ(text(d, UT_HOUR), format_f_left(SETTINGS.UTHOUR, 9, 6));
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// Month and day determine the day of the year and the other way round. The steps go through the
// end of February in 1999 and again in the leap year 2000.
TEST_F(Dialog1Live, DayOfMonthAndDayOfYearFollowEachOther) {
  answer_dialog(101, DialogScript()
                         .type(UT_MONTH, "1")
                         .type(UT_DAY, "31")
                         .inspect([](dlg::Dialog&) { EXPECT_EQ(SETTINGS.UTDATE(4), 31); })
                         // month spin to February: the day becomes 28, day of year 59
                         .scroll(UT_MONTH_SPIN, 11)
                         .inspect([](dlg::Dialog& d) {
                           // The month spin counts down from December at position 1, so position
                           // 11 is 13 - 11 = 2.
                           EXPECT_EQ(SETTINGS.UTDATE(2), 2);
                           // The 31st does not exist in February, so the day is pulled back to the
                           // last one of the month; the day of year becomes 31 + 28 = 59.
                           EXPECT_EQ(SETTINGS.UTDATE(3), 28);
                           EXPECT_EQ(SETTINGS.UTDATE(4), 59);
                           EXPECT_EQ(text(d, UT_DAY), "28");
                           EXPECT_EQ(text(d, UT_DOY), "59");
                           // The 28th is now the highest day, and the highest value sits at
                           // position 1.
                           EXPECT_EQ(ctl::position(d, UT_DAY_SPIN), 1);
                           // At 17 h UT the local hour is about 12.2, so both dates name the same
                           // day.
                           EXPECT_EQ(SETTINGS.LTDATE(2), 2);  // the local date follows
                           EXPECT_EQ(SETTINGS.LTDATE(4), 59);
                         })
                         .type(UT_YEAR, "2000")
                         .type(UT_DAY, "29")
                         .inspect([](dlg::Dialog&) { EXPECT_EQ(SETTINGS.UTDATE(4), 60); })
                         .type(UT_DOY, "61")
                         .inspect([](dlg::Dialog& d) {
                           // 31 + 29 = 60 days of 2000 end with February, so day 61 is 1 March.
                           // With 28 days in February it would be 2 March.
                           EXPECT_EQ(SETTINGS.UTDATE(2), 3);
                           EXPECT_EQ(SETTINGS.UTDATE(3), 1);
                           EXPECT_EQ(text(d, UT_MONTH), "3");
                           EXPECT_EQ(text(d, UT_DAY), "1");
                           // The day range grows again with the change from February to March.
                           EXPECT_EQ(ctl::range(d, UT_DAY_SPIN), 31);
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// Position 1 holds the largest value of a spin and its last position the smallest. Both ends are
// checked, since an offset wrong by one would show there.
TEST_F(Dialog1Live, SpinsAtBothEnds) {
  struct Case {
    int spin_id, position, box;
    const char* shown;
  };
  // The rows depend on each other. The year spin ends at 1900, which is no leap year, so the day
  // of year stops at 365, and the month spin ends in January, which gives the day spin its 31
  // positions.
  const Case cases[] = {
      {LAT_SPIN, 1, LAT, "90.0"},          {LAT_SPIN, 1801, LAT, "-90.0"},
      {LON_SPIN, 1, LON, "360.0"},         {LON_SPIN, 3601, LON, "0.0"},
      {ALT_SPIN, 1, ALT, "3000.0"},        {ALT_SPIN, 3000, ALT, "1.0"},
      {UT_YEAR_SPIN, 1, UT_YEAR, "2100"},  {UT_YEAR_SPIN, 201, UT_YEAR, "1900"},
      {UT_MONTH_SPIN, 1, UT_MONTH, "12"},  {UT_MONTH_SPIN, 12, UT_MONTH, "1"},
      {UT_DAY_SPIN, 1, UT_DAY, "31"},      {UT_DAY_SPIN, 31, UT_DAY, "1"},
      {UT_DOY_SPIN, 1, UT_DOY, "365"},     {UT_DOY_SPIN, 365, UT_DOY, "1"},
      {UT_HOUR_SPIN, 1, UT_HOUR, "23.99"}, {UT_HOUR_SPIN, 97, UT_HOUR, "0.00"},
      {LT_HOUR_SPIN, 2, LT_HOUR, "23.75"},
  };
  DialogScript script;
  for (const Case& c : cases)
    script.scroll(c.spin_id, c.position).inspect([c](dlg::Dialog& d) {
      // Latitude is (901 - position) / 10, so 1801 gives -90.0. Hours are (97 - position) / 4, so
      // position 2 gives 23.75; position 1 would be 24 and is held at 23.99.
      EXPECT_EQ(text(d, c.box), c.shown) << "spin " << c.spin_id << " at " << c.position;
    });
  // Checks the stored numbers after the last scroll. Longitude was left at 0, where UT and LT are
  // equal.
  script.inspect([](dlg::Dialog&) {
    EXPECT_FLOAT_EQ(SETTINGS.XLONG, 0.0f);
    EXPECT_FLOAT_EQ(SETTINGS.fixedHEIGHT, 1.0f);
    EXPECT_FLOAT_EQ(SETTINGS.UTHOUR, 23.75f);  // from LT 23.75 at longitude 0
  });
  answer_dialog(101, script.press(EXIT));
  test::run_dialog1(memories);
}

// Three topic groups share the dialog, and at least one stays checked. What happens to the others
// depends on whether a group box or a list item raised the event, so the same combination can be
// reset by one and accepted by the other.
TEST_F(Dialog1Live, TopicGroupRules) {
  answer_dialog(
      101,
      DialogScript()
          // unchecking the only group checks the next one (1 to 2, 2 to 3, 3 to 1)
          .click(TOPIC_BOX1)
          .inspect([](dlg::Dialog& d) {
            EXPECT_TRUE(checked(d, TOPIC_BOX2));
            EXPECT_TRUE(enabled(d, TOPIC_LIST2));
            EXPECT_FALSE(enabled(d, TOPIC_LIST1));
            // TOPIC_TYPE holds 0 for a group that is off and the number of the selected item for
            // one that is on.
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(1), 0);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(2), 1);
          })
          .click(TOPIC_BOX2)
          .inspect([](dlg::Dialog& d) { EXPECT_TRUE(checked(d, TOPIC_BOX3)); })
          .click(TOPIC_BOX3)
          .inspect([](dlg::Dialog& d) {
            EXPECT_TRUE(checked(d, TOPIC_BOX1));
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(1), 1);
          })
          // a tilt item combines with the temperatures ...
          .choose(TOPIC_LIST1, topic1::TILT_ZENITH)
          .click(TOPIC_BOX2)
          .inspect([](dlg::Dialog& d) {
            // ... but checking group 2 resets group 1's item above 2 to item 1
            EXPECT_EQ(selection(d, TOPIC_LIST1), 1);
            // Group 2 itself starts with its first item, so its type is 1.
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(2), 1);
          })
          .choose(TOPIC_LIST1, topic1::TILT_AZIMUTH)
          .inspect([](dlg::Dialog& d) { EXPECT_TRUE(checked(d, TOPIC_BOX2)); })  // no switch-off
          // a single layer parameter switches the other groups off
          .choose(TOPIC_LIST1, topic1::FOF2)
          .inspect([](dlg::Dialog& d) {
            EXPECT_FALSE(checked(d, TOPIC_BOX2));
            EXPECT_FALSE(enabled(d, TOPIC_LIST2));
            // The list of a group that was switched off goes back to item 1, even though it is
            // disabled, so an old choice does not return when the group is checked again.
            EXPECT_EQ(selection(d, TOPIC_LIST2), 1);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(1), 3);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(2), 0);
          })
          // "Any parameters???" of group 2 switches groups 1 and 3 off
          .click(TOPIC_BOX3)
          .click(TOPIC_BOX2)
          .choose(TOPIC_LIST2, topic2::ANY)
          .inspect([](dlg::Dialog& d) {
            // The clicks before checked groups 2 and 3 next to group 1, so this shows two groups
            // being switched off at once by a list choice.
            EXPECT_FALSE(checked(d, TOPIC_BOX1));
            EXPECT_FALSE(checked(d, TOPIC_BOX3));
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(1), 0);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(2), 5);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(3), 0);
          })
          // checking group 3 resets group 2's item 5
          .click(TOPIC_BOX3)
          .inspect([](dlg::Dialog& d) {
            // Here the box decides: item 5 cannot stand beside another group, so group 2 stays on
            // but falls back to its first item.
            EXPECT_EQ(selection(d, TOPIC_LIST2), 1);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(2), 1);
            EXPECT_EQ(SETTINGS.TOPIC_TYPE(3), 1);
          })
          .press(EXIT));
  test::run_dialog1(memories);
}

// PLOT_TYPE is 0 for a single point, 1 for one variable and 2 for a contour. Clicking an unchecked
// box selects that kind; clicking the checked one moves to the next, so one kind is in force after
// each click.
TEST_F(Dialog1Live, KindOfRunCyclesAndSinglePointHasNoTable) {
  answer_dialog(101, DialogScript()
                         // a click on the checked box moves the choice on: 1 -> 2 -> 0 -> 1
                         .click(ONE_VARIABLE)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(SETTINGS.PLOT_TYPE, 2);
                           EXPECT_TRUE(checked(d, CONTOUR));
                           EXPECT_FALSE(checked(d, ONE_VARIABLE));
                           EXPECT_EQ(title(d, VAR2_LABEL), "Variable 2:");
                           EXPECT_TRUE(enabled(d, VAR2));
                           // The second variable has no choice yet and shows the same prompt as
                           // the first.
                           EXPECT_EQ(text(d, VAR2), "Options listed below:");
                         })
                         .click(CONTOUR)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(SETTINGS.PLOT_TYPE, 0);
                           EXPECT_TRUE(checked(d, ONE_POINT));
                           EXPECT_FALSE(checked(d, CONTOUR));
                           // A single point has nothing to vary, so the variable box is disabled
                           // and its label is blanked.
                           EXPECT_FALSE(enabled(d, VAR1));
                           EXPECT_EQ(title(d, VAR1_LABEL), "");
                         })
                         .click(TABULATED)
                         .inspect([](dlg::Dialog& d) {
                           // A single point refuses the table switch: the click is undone and the
                           // graph choice stays.
                           EXPECT_FALSE(checked(d, TABULATED));
                           EXPECT_TRUE(checked(d, PLOTTED));
                         })
                         .click(ONE_POINT)
                         .inspect([](dlg::Dialog& d) {
                           // The clicked box was already checked, so the cycle goes from 0 to 1,
                           // and the label and the prompt return.
                           EXPECT_EQ(SETTINGS.PLOT_TYPE, 1);
                           EXPECT_TRUE(checked(d, ONE_VARIABLE));
                           EXPECT_EQ(title(d, VAR1_LABEL), "Variable:");
                           EXPECT_EQ(text(d, VAR1), "Options listed below:");
                         })
                         // from one variable straight to a contour
                         .click(CONTOUR)
                         .inspect([](dlg::Dialog& d) {
                           // Here the contour box was unchecked, so it is selected directly
                           // instead of moving a checked choice on.
                           EXPECT_EQ(SETTINGS.PLOT_TYPE, 2);
                           EXPECT_FALSE(checked(d, ONE_VARIABLE));
                         })
                         // graphs off turns tables on: one of the two stays on
                         .click(PLOTTED)
                         .inspect([](dlg::Dialog& d) {
                           // Both switches may not be off together. The step list is enabled with
                           // the tables, as a table needs a step.
                           EXPECT_TRUE(checked(d, TABULATED));
                           EXPECT_TRUE(enabled(d, V1_STEP));
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// Follows the lists from topic to variable to range. Topic, kind of run and position as variable 1
// or 2 each change what is offered, and the order of events decides whether a step is selected.
TEST_F(Dialog1Live, VariablesOfferedAndTheirRangeLists) {
  answer_dialog(
      101,
      DialogScript()
          .click(ONE_POINT)
          .click(ONE_POINT)  // a topic or kind-of-run event fills the variable list
          .inspect([](dlg::Dialog& d) {
            // The first click selected the single point and the second moved on from it, so the
            // run has one variable again with its list filled. ASSERT leaves just this lambda on
            // failure, before the items are read.
            ASSERT_EQ(num_items(d, VAR1), 6);
            EXPECT_EQ(item(d, VAR1, 1), "ALTITUDE (km)");
            EXPECT_EQ(item(d, VAR1, 6), "LT HOUR (hrs)");
          })
          .choose_text(VAR1, "ALTITUDE (km)")
          .inspect([](dlg::Dialog& d) {
            // The range boxes start with the ends of the usual height range, 50 to 1000 km,
            // without the user choosing them.
            ASSERT_EQ(num_items(d, V1_START), 20);
            EXPECT_EQ(text(d, V1_START), "  50");
            EXPECT_EQ(text(d, V1_END), "1000");
            EXPECT_EQ(num_items(d, V1_STEP), 5);
            EXPECT_EQ(selection(d, V1_STEP), 0);  // tables off: no step
            EXPECT_FALSE(enabled(d, ALT));        // altitude varies
            EXPECT_TRUE(SETTINGS.VAR1NAME == "ALTITUDE (km)");
          })
          // tables on: the step list is enabled, still without a selection
          .click(TABULATED)
          .inspect([](dlg::Dialog& d) {
            EXPECT_TRUE(enabled(d, V1_STEP));
            // Turning tables on does not choose a step by itself; a user who presses OK in this
            // state is refused.
            EXPECT_EQ(selection(d, V1_STEP), 0);
          })
          // with the temperatures on, the altitude list reaches 3000 km
          .click(TOPIC_BOX2)
          .choose_text(VAR1, "ALTITUDE (km)")
          .inspect([](dlg::Dialog& d) {
            EXPECT_EQ(num_items(d, V1_START), 24);
            // The list runs from high to low, so its first item is the largest height.
            EXPECT_EQ(item(d, V1_START, 1), "3000");
            // The variable was chosen with tables already on this time, so refilling the lists
            // also selects the first step.
            EXPECT_EQ(selection(d, V1_STEP), 1);
          })
          // hours: 9 entries as variable 1, 25 as variable 2
          .click(ONE_VARIABLE)
          .choose_text(VAR1, "UT HOUR (hrs)")
          .choose_text(VAR2, "LT HOUR (hrs)")
          .inspect([](dlg::Dialog& d) {
            // One entry fewer than the first variable had: altitude is not offered as variable 2.
            EXPECT_EQ(num_items(d, VAR2), 5);  // latitude to LT hour
            EXPECT_EQ(num_items(d, V1_START), 9);
            EXPECT_EQ(num_items(d, V1_STEP), 3);
            // The finer list has one entry for each hour from 0 to 24, both ends included.
            EXPECT_EQ(num_items(d, V2_START), 25);
            EXPECT_EQ(item(d, V2_STEP, 3), " 2");
            EXPECT_EQ(text(d, V2_START), "   0");
            EXPECT_EQ(text(d, V2_END), "  24");
            // UT hour varies: the hour boxes and the local date are off
            EXPECT_FALSE(enabled(d, UT_HOUR));
            EXPECT_FALSE(enabled(d, LT_HOUR));
            EXPECT_FALSE(enabled(d, UT_YEAR));  // LT hour varies: the UT date is off
            EXPECT_FALSE(enabled(d, LT_YEAR));
          })
          .press(EXIT));
  test::run_dialog1(memories);
}

// A layer parameter has no height to vary, so altitude leaves the variable list and the sunspot
// number joins it. As a variable it takes over the solar mode, and the earlier mode must come back
// afterwards.
TEST_F(Dialog1Live, LayerParameterOffersSunspotNumberWhichTakesTheSolarIndices) {
  answer_dialog(101, DialogScript()
                         .choose(TOPIC_LIST1, topic1::FOF2)
                         .inspect([](dlg::Dialog& d) {
                           // The count is 6 as before, so the first and last names are needed to
                           // show that the contents changed.
                           ASSERT_EQ(num_items(d, VAR1), 6);
                           EXPECT_EQ(item(d, VAR1, 1), "LATITUDE (Deg)");
                           EXPECT_EQ(item(d, VAR1, 6), "SS NUMBER");
                           EXPECT_FALSE(enabled(d, ALT));  // foF2 has no height profile
                           EXPECT_EQ(text(d, ALT), "");
                         })
                         .click(USER_INPUT)
                         .choose_text(VAR1, "SS NUMBER")
                         .inspect([](dlg::Dialog& d) {
                           // The indices now come from the range lists, so the mode choice and the
                           // index box are all disabled.
                           EXPECT_TRUE(SETTINGS.SOLARMODE == "VARIABLE  ");
                           EXPECT_FALSE(enabled(d, OBSERVED));
                           EXPECT_FALSE(enabled(d, USER_INPUT));
                           EXPECT_FALSE(enabled(d, SSN));
                           EXPECT_EQ(num_items(d, V1_START), 11);
                         })
                         .choose_text(VAR1, "LATITUDE (Deg)")
                         .inspect([](dlg::Dialog& d) {
                           // USER_INPUT was clicked beforehand because OBSERVED is the start
                           // value: with it, a reset to the start could not be told from a real
                           // restore.
                           EXPECT_TRUE(SETTINGS.SOLARMODE == "USER-INPUT");  // the previous state
                           EXPECT_TRUE(checked(d, USER_INPUT));
                           EXPECT_TRUE(enabled(d, SSN));
                           EXPECT_FALSE(enabled(d, LAT));
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// The same tilt group is treated differently by the first fill and by a later event, so the test
// sets the topic before the dialog opens and then picks another tilt item.
TEST_F(Dialog1Live, TiltItemBlanksTheAltitudeAfterATopicEvent) {
  S.TOPIC_TYPE(1) = topic1::TILT_ZENITH;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(enabled(d, ALT));  // the first fill leaves it on
                           EXPECT_EQ(text(d, ALT), "280.0");
                         })
                         .choose(TOPIC_LIST1, topic1::TILT_AZIMUTH)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_FALSE(enabled(d, ALT));
                           // The box and its label are cleared together, so no height is left on
                           // screen next to a topic that does not use it.
                           EXPECT_EQ(text(d, ALT), "");
                           EXPECT_EQ(title(d, ALT_LABEL), "");
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

// Latitude does not enter the local time while it is geographic. Once the coordinates are
// geomagnetic, the geographic longitude depends on both numbers, so moving the latitude alone
// shifts the local time at unchanged UT.
TEST_F(Dialog1Live, GeomagneticLatitudeMovesTheLocalTime) {
  // Written by one inspection and read by a later one. Being static, it can be used in both
  // lambdas without a capture.
  static float lt_before = 0.0f;
  answer_dialog(101, DialogScript()
                         .scroll(LAT_SPIN, 901 - 300)  // geographic 30.0 N: the local time stays
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_FLOAT_EQ(SETTINGS.XLAT, 30.0f);
                           EXPECT_NEAR(SETTINGS.LTHOUR, 12.2333f, 1e-3);
                           EXPECT_EQ(text(d, LAT), "30.0");
                         })
                         .click(GEOGRAPHIC)
                         .inspect([this](dlg::Dialog& d) {
                           // The click switches the coordinate system, and the box changes its own
                           // title to name the one in force.
                           EXPECT_EQ(SETTINGS.JMAG, 1);
                           EXPECT_EQ(title(d, GEOGRAPHIC), "Magnetic Latitude / Longitude");
                           EXPECT_EQ(title(d, LAT_LABEL), "Mag. Latitude (-90,90)");
                           // The same 30.0 now means a geomagnetic latitude, so the place on the
                           // globe has changed although the text has not.
                           EXPECT_EQ(text(d, LAT), "30.0");  // the numbers are kept
                           // the local time follows the geographic longitude of the new place
                           float lt = 0.0f;
                           // The expected hour is computed from the geographic longitude the
                           // dialog keeps in memories, not from the longitude box, which now holds
                           // a geomagnetic value.
                           UT_LT_HOUR(memories.UPDATEDIALOG1_MEMORY.GEOG_LON, SETTINGS.UTHOUR, lt);
                           EXPECT_FLOAT_EQ(SETTINGS.LTHOUR, lt);
                           // Makes sure the hour really moved; the comparison above would also
                           // hold if both longitudes were equal.
                           EXPECT_GT(std::fabs(SETTINGS.LTHOUR - 12.2333f), 0.01f);
                           lt_before = SETTINGS.LTHOUR;
                         })
                         .scroll(LAT_SPIN, 901 - 700)  // 70.0 geomagnetic: another geographic place
                         .inspect([](dlg::Dialog&) {
                           EXPECT_FLOAT_EQ(SETTINGS.XLAT, 70.0f);
                           // The longitude box was not touched, so the shift comes from the new
                           // latitude alone.
                           EXPECT_GT(std::fabs(SETTINGS.LTHOUR - lt_before), 0.01f);
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
}

}  // namespace
}  // namespace qor
