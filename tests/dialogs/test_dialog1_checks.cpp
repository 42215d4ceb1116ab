/*
 * Exercises DIALOG1_CHECKS, which validates the first dialog's settings and returns 0 or the
 * number of the first message that applies. The tests start from a set of values that passes,
 * alter or break some of it, and compare the returned number. The check also writes to what it is
 * given: it rewrites settings and fills the dialog memory, so later tests look at those side
 * effects as well. Two tests pin the order of the checks by mending faults one at a time, and the
 * last covers the point count behind the table size.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/dialog1_checks.h"
#include "model/markers.h"

namespace qor {
namespace {

// A contour of latitude (90..-90 by 15) against UT hour (0..24 by 6),
// tabulated, on 15 October 1999, every box enabled: passes every check.
struct Fixture {
  // The check changes both the settings and the memory, so a fixture that has been checked once no
  // longer holds its start values.
  Settings s{};
  Dialog1AtOk box{true, true, true, true, true, true, true, false, false, 1, 1};
  Dialog1Memory m{};
  Fixture() {
    s.TOPIC_TYPE(1) = 1;
    s.PLOT_TYPE = 2;
    s.TABULATED = true;
    s.PLOTTED = true;
    s.XLAT = 42.6f;
    s.XLONG = 288.5f;
    s.fixedHEIGHT = 280.0f;
    s.UTDATE = {{1999, 10, 15, 288}};
    s.LTDATE = {{1999, 10, 15, 288}};
    s.UTHOUR = 17.0f;
    s.LTHOUR = 12.23333f;
    s.SOLARMODE = "OBSEVED   ";
    s.SSNin = NOT_GIVEN;
    s.IGin = NOT_GIVEN;
    s.VAR1NAME = "LATITUDE (Deg)";
    s.V1_START = -90;
    s.V1_END = 90;
    s.V1_STEP = 15;
    s.VAR2NAME = "UT HOUR (hrs)";
    s.V2_START = 0;
    s.V2_END = 24;
    s.V2_STEP = 6;
    // The counts are worked out once, here: 180 / 15 + 1 = 13 latitudes and 24 / 6 + 1 = 5 hours.
    // A test that later changes a start, end or step keeps these counts, so a table-size test has
    // to set n1 and n2 itself.
    box.n1 = tabulation_points(s.V1_START, s.V1_END, s.V1_STEP);
    box.n2 = tabulation_points(s.V2_START, s.V2_END, s.V2_STEP);
  }
  int32_t check() { return DIALOG1_CHECKS(box, s, m); }
};

TEST(Dialog1Checks, ValidContourPasses) {
  Fixture f;
  EXPECT_EQ(f.check(), 0);
  EXPECT_TRUE(f.s.SOLARMODE == "OBSERVED  ");  // the start value becomes the observed mode
}

// One change to a passing fixture and the message number it must lead to; 0 means the changed
// values must still pass.
struct Case {
  const char* what;
  std::function<void(Fixture&)> change;
  int32_t message;
};

TEST(Dialog1Checks, EachCheckGivesItsMessage) {
  // Limits are mostly probed in pairs, one value just outside and one on the limit: longitude
  // 360.1 gives 112 while 360 passes. Hours differ, as 24 itself is refused. The rows on typed
  // indices switch SOLARMODE to USER-INPUT first, because the fixture's observed mode passes with
  // both indices not given.
  const Case cases[] = {
      {"latitude 90.1", [](Fixture& f) { f.s.XLAT = 90.1f; }, 111},
      {"latitude -90", [](Fixture& f) { f.s.XLAT = -90.0f; }, 0},
      {"longitude 360.1", [](Fixture& f) { f.s.XLONG = 360.1f; }, 112},
      {"longitude 360", [](Fixture& f) { f.s.XLONG = 360.0f; }, 0},
      {"altitude 49.9", [](Fixture& f) { f.s.fixedHEIGHT = 49.9f; }, 121},
      {"altitude 3000", [](Fixture& f) { f.s.fixedHEIGHT = 3000.0f; }, 0},
      {"typed indices, sunspot box blank",
       [](Fixture& f) { f.s.SOLARMODE = "USER-INPUT"; f.s.SSNin = 10; f.s.IGin = 5; f.box.ssn_text_blank = true; }, 119},
      {"sunspot number 250.1", [](Fixture& f) { f.s.SOLARMODE = "USER-INPUT"; f.s.SSNin = 250.1f; f.s.IGin = 5; }, 119},
      {"IG 187.5", [](Fixture& f) { f.s.SOLARMODE = "USER-INPUT"; f.s.SSNin = 100; f.s.IGin = 187.5f; }, 120},
      {"IG -12.3", [](Fixture& f) { f.s.SOLARMODE = "USER-INPUT"; f.s.SSNin = 0; f.s.IGin = -12.3f; }, 0},
      {"UT year 2101", [](Fixture& f) { f.s.UTDATE(1) = 2101; }, 113},
      {"UT year 2100", [](Fixture& f) { f.s.UTDATE = {{2100, 10, 15, 288}}; }, 0},
      {"UT month 13", [](Fixture& f) { f.s.UTDATE(2) = 13; }, 114},
      {"UT 31 September", [](Fixture& f) { f.s.UTDATE(2) = 9; f.s.UTDATE(3) = 31; }, 115},
      {"UT day 366 of 1999", [](Fixture& f) { f.s.UTDATE(4) = 366; }, 116},
      {"UT day 366 of 2000", [](Fixture& f) { f.s.UTDATE = {{2000, 12, 31, 366}}; }, 0},
      {"UT hour 24", [](Fixture& f) { f.s.UTHOUR = 24.0f; }, 117},
      {"LT year 1899", [](Fixture& f) { f.s.LTDATE(1) = 1899; }, 113},
      {"LT day of year 0", [](Fixture& f) { f.s.LTDATE(4) = 0; }, 116},
      {"LT hour 24", [](Fixture& f) { f.s.LTHOUR = 24.0f; }, 118},
      {"1 by 1 degree world table",
       [](Fixture& f) { f.box.n1 = 181; f.box.n2 = 361; }, 18},
      {"same table not tabulated",
       [](Fixture& f) { f.box.n1 = 181; f.box.n2 = 361; f.s.TABULATED = false; }, 0},
      {"no topic", [](Fixture& f) { f.s.TOPIC_TYPE(1) = 0; }, 1},
      {"no variable 1", [](Fixture& f) { f.s.VAR1NAME = ""; }, 2},
      {"start = end", [](Fixture& f) { f.s.V1_START = 90; }, 7},
      {"step above span", [](Fixture& f) { f.s.V1_START = 80; f.s.V1_STEP = 15; }, 8},
      {"no step chosen for variable 1", [](Fixture& f) { f.s.V1_STEP = 0; }, 6},
      {"no step, not tabulated", [](Fixture& f) { f.s.V1_STEP = 0; f.s.V2_STEP = 0; f.s.TABULATED = false; }, 0},
      {"contour of Tn, Ti, Te", [](Fixture& f) { f.s.TOPIC_TYPE(2) = 1; }, 15},
      {"contour of all ions", [](Fixture& f) { f.s.TOPIC_TYPE(3) = 1; }, 16},
      {"no variable 2", [](Fixture& f) { f.s.VAR2NAME = ""; }, 3},
      {"same variables", [](Fixture& f) { f.s.VAR2NAME = "LATITUDE (Deg)"; }, 14},
      {"UT against LT", [](Fixture& f) { f.s.VAR1NAME = "LT HOUR (hrs)"; f.s.V1_START = 0; f.s.V1_END = 24; f.s.V1_STEP = 6; }, 17},
      {"two longitude forms",
       [](Fixture& f) { f.s.VAR1NAME = "LONGITUDE (Deg:0~360)"; f.s.V1_START = 0; f.s.V1_END = 360;
                        // Variable 1 keeps step 15 from the fixture, so start, end and step are in
                        // order on both axes and only the pairing of the names can give 17.
                        f.s.VAR2NAME = "LONGITUDE (Deg:-180~180)"; f.s.V2_START = -180; f.s.V2_END = 180; f.s.V2_STEP = 15; }, 17},
      {"LT hour against longitude",
       [](Fixture& f) { f.s.VAR2NAME = "LT HOUR (hrs)"; f.s.VAR1NAME = "LONGITUDE (Deg:-180~180)";
                        // Variable 2 keeps the fixture's 0 to 24 by 6, which fits its new hour
                        // name, so again the pairing alone is at fault.
                        f.s.V1_START = -180; f.s.V1_END = 180; }, 17},
      {"both date rows disabled",
       [](Fixture& f) { f.box.ut_date_enabled = false; f.box.lt_date_enabled = false; }, 17},
      {"variable 2 start = end", [](Fixture& f) { f.s.V2_END = 0; }, 12},
      {"variable 2 step above span", [](Fixture& f) { f.s.V2_END = 3; }, 13},
      {"no step chosen for variable 2", [](Fixture& f) { f.s.V2_STEP = 0; }, 11},
      {"one variable: variable 2 ignored",
       [](Fixture& f) { f.s.PLOT_TYPE = 1; f.s.VAR2NAME = ""; f.s.TOPIC_TYPE(2) = 1; }, 0},
      {"one location: variables ignored",
       [](Fixture& f) { f.s.PLOT_TYPE = 0; f.box.single_point = true; f.s.VAR1NAME = ""; f.s.VAR2NAME = ""; }, 0},
  };
  for (const Case& c : cases) {
    // A new fixture for every row keeps one row's change, and the check's own edits, out of the
    // next.
    Fixture f;
    c.change(f);
    EXPECT_EQ(f.check(), c.message) << c.what;
  }
}

TEST(Dialog1Checks, FirstFailureInTheFixedOrderWins) {
  // every check broken at once, then mended one by one: the messages come
  // in the order of the checks
  Fixture f;
  auto breaks_all = [](Fixture& g) {
    g.s.XLAT = 91; g.s.XLONG = -1; g.s.fixedHEIGHT = 10;
    g.s.SOLARMODE = "USER-INPUT"; g.s.SSNin = 300; g.s.IGin = 300;
    // A zero month, day and day of year under a bad year plant four faults in one date, which the
    // mends below clear singly for UT and together for LT.
    g.s.UTDATE = {{1800, 0, 0, 0}}; g.s.UTHOUR = 25;
    g.s.LTDATE = {{1800, 0, 0, 0}}; g.s.LTHOUR = 25;
    g.box.n1 = 100; g.box.n2 = 100; g.s.TOPIC_TYPE(1) = 0; g.s.VAR1NAME = "";
  };
  breaks_all(f);
  // Entry i clears the fault that order[i] reports, so the two arrays must stay the same length
  // and in step. The dates mend to 29 February 2000, a leap year, where the day of year is 31 + 29
  // = 60.
  const std::function<void(Fixture&)> mend[] = {
      [](Fixture& g) { g.s.XLAT = 0; },          [](Fixture& g) { g.s.XLONG = 0; },
      [](Fixture& g) { g.s.fixedHEIGHT = 100; }, [](Fixture& g) { g.s.SSNin = 100; },
      [](Fixture& g) { g.s.IGin = 100; },        [](Fixture& g) { g.s.UTDATE(1) = 2000; },
      [](Fixture& g) { g.s.UTDATE(2) = 2; },     [](Fixture& g) { g.s.UTDATE(3) = 29; },
      [](Fixture& g) { g.s.UTDATE(4) = 60; },    [](Fixture& g) { g.s.UTHOUR = 1; },
      [](Fixture& g) { g.s.LTDATE = {{2000, 2, 29, 60}}; }, [](Fixture& g) { g.s.LTHOUR = 1; },
      [](Fixture& g) { g.box.n1 = 1; },          [](Fixture& g) { g.s.TOPIC_TYPE(1) = 1; },
      [](Fixture& g) { g.s.VAR1NAME = "LATITUDE (Deg)"; },
  };
  // 113 comes twice, first for the UT year and, once the UT date and hour are mended, for the LT
  // year.
  const int32_t order[] = {111, 112, 121, 119, 120, 113, 114, 115, 116, 117, 113, 118, 18, 1, 2};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    // The check runs on a copy, so what it rewrites in the settings and memory does not reach the
    // next step; only the mends accumulate in f.
    Fixture g = f;
    EXPECT_EQ(g.check(), order[i]) << "step " << i;
    mend[i](f);
  }
  // n2 is still 100 here: bringing n1 down to 1 was enough to clear message 18.
  EXPECT_EQ(f.check(), 0);
}

TEST(Dialog1Checks, VariableChecksComeInTheirFixedOrder) {
  // the checks of the variables and the contour broken at once, mended one
  // by one in the order of their messages
  Fixture f;
  f.s.V1_START = 90;  // 7: start not below end
  f.s.V1_END = 90;
  f.s.TOPIC_TYPE(2) = 1;  // 15
  f.s.TOPIC_TYPE(3) = 1;  // 16
  f.s.VAR2NAME = "";      // 3
  // Some faults cannot exist together, such as start = end and a step above a positive span, so
  // several mends plant the next fault while clearing the current one.
  const std::function<void(Fixture&)> mend[] = {
      [](Fixture& g) { g.s.V1_START = 80; g.s.V1_STEP = 15; },  // now 8: step above span
      [](Fixture& g) { g.s.V1_START = -90; },
      [](Fixture& g) { g.s.TOPIC_TYPE(2) = 2; },
      [](Fixture& g) { g.s.TOPIC_TYPE(3) = 2; },
      [](Fixture& g) { g.s.VAR2NAME = "LATITUDE (Deg)"; },  // now 14: the same variables
      [](Fixture& g) { g.s.VAR2NAME = "LT HOUR (hrs)"; g.s.VAR1NAME = "UT HOUR (hrs)";  // 17
                       g.s.V1_START = 0; g.s.V1_END = 24; g.s.V1_STEP = 6; },
      [](Fixture& g) { g.s.VAR1NAME = "LATITUDE (Deg)"; g.s.V1_START = -90; g.s.V1_END = 90; g.s.V1_STEP = 15;
                       // V2_START is still 0, so this end makes start and end equal. The next
                       // entry widens the span to 3, which the step of 6 exceeds.
                       g.s.V2_END = 0; },                      // now 12
      [](Fixture& g) { g.s.V2_END = 3; },                       // now 13
      [](Fixture& g) { g.s.V2_END = 24; },
  };
  const int32_t order[] = {7, 8, 15, 16, 3, 14, 17, 12, 13};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    Fixture g = f;
    EXPECT_EQ(g.check(), order[i]) << "step " << i;
    mend[i](f);
  }
  EXPECT_EQ(f.check(), 0);
}

TEST(Dialog1Checks, DisabledBoxesBecomeNotGivenAndAreRemembered) {
  Fixture f;
  // The UT date row stays enabled, since disabling both date rows gives message 17.
  f.box.lat_enabled = false;
  f.box.lon_enabled = false;
  f.box.height_enabled = false;
  f.box.lt_date_enabled = false;
  f.box.lt_hour_enabled = false;
  EXPECT_EQ(f.check(), 0);
  EXPECT_EQ(f.s.XLAT, NOT_GIVEN);
  EXPECT_EQ(f.s.XLONG, NOT_GIVEN);
  EXPECT_EQ(f.s.fixedHEIGHT, NOT_GIVEN);
  // A year of 0 would give 113 in an enabled row; with the row disabled the check still returns 0.
  EXPECT_EQ(f.s.LTDATE(1), 0);
  EXPECT_EQ(f.s.LTDATE(2), 10);  // only the year marks the date as not given
  EXPECT_EQ(f.s.LTHOUR, NOT_GIVEN);
  EXPECT_EQ(f.s.UTDATE(1), 1999);
  // The memory holds the values from before they were replaced by NOT_GIVEN, so the remembering
  // has to come first.
  EXPECT_FLOAT_EQ(f.m.LAST_XLAT, 42.6f);
  EXPECT_FLOAT_EQ(f.m.LAST_XLONG, 288.5f);
  EXPECT_FLOAT_EQ(f.m.LAST_HEIGHT, 280.0f);
  EXPECT_EQ(f.m.LAST_LTYEAR, 1999);
  EXPECT_FLOAT_EQ(f.m.LAST_LTHOUR, 12.23333f);
}

TEST(Dialog1Checks, EarlyFailureLeavesLaterMemoryAlone) {
  Fixture f;
  // Differs from the fixture's UTHOUR of 17, so an overwrite would show.
  f.m.LAST_UTHOUR = 5.0f;
  f.s.XLONG = 400;  // fails at 112, before the hours are remembered
  f.box.lat_enabled = false;
  EXPECT_EQ(f.check(), 112);
  // Latitude is handled before longitude, so its replacement stands even though the check then
  // fails.
  EXPECT_EQ(f.s.XLAT, NOT_GIVEN);
  // The refused longitude is remembered too: the value is stored before its range is tested.
  EXPECT_FLOAT_EQ(f.m.LAST_XLONG, 400.0f);
  EXPECT_FLOAT_EQ(f.m.LAST_UTHOUR, 5.0f);
}

TEST(Dialog1Checks, SolarModeFollowsSunspotVariable) {
  Fixture f;
  // With one variable the UT hour settings left in variable 2 are ignored.
  f.s.PLOT_TYPE = 1;
  f.s.VAR1NAME = "SS NUMBER";
  f.s.V1_START = 0;
  f.s.V1_END = 250;
  f.s.V1_STEP = 25;
  EXPECT_EQ(f.check(), 0);
  // The sunspot variable overrides the observed mode that the fixture would otherwise end with.
  EXPECT_TRUE(f.s.SOLARMODE == "VARIABLE  ");
}

TEST(Dialog1Checks, TabulationPoints) {
  EXPECT_EQ(tabulation_points(-90, 90, 1), 181);
  EXPECT_EQ(tabulation_points(0, 360, 15), 25);
  // A last partial step adds no point: 0, 3, 6 and 9 make four.
  EXPECT_EQ(tabulation_points(0, 10, 3), 4);
  // A zero step counts as a single point.
  EXPECT_EQ(tabulation_points(0, 10, 0), 1);
}

}  // namespace
}  // namespace qor
