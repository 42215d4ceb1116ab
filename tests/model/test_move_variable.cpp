// Constants and the per-run copy of the settings into the model's blocks.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

// Checks that SET_CONST fills the constant and preset blocks, and that MOVE_VARIABLE turns the
// typed settings into integer ranges, grid steps, solar indices and options. The tests fill the
// global SETTINGS, call the function and read the result back through references into the
// fixture's st. The SetUp of MoveVariable resets SETTINGS but not st, so within one test the
// blocks keep what the previous call wrote. Several tests call repeatedly on purpose, to see which
// values a later call replaces and which it leaves.
class SetConst : public test::ModelTest {
 protected:
  VariableRanges& var_ranges = st.run.VARIABLE_RANGES;
  ModelOptions& options = st.run.MODEL_OPTIONS;
};

TEST_F(SetConst, ConstantsAndPresets) {
  SET_CONST(st.fixed, st.point);
  EXPECT_EQ(st.fixed.EXP_LIMIT.EXP_ARG_MAX, 88.0f);
  // The angle factors are rounded quotients, hence the float tolerance: pi / 180, pi / 12 per hour
  // and 2 pi / 365 per day, a year of 365 days and not 365.25.
  EXPECT_FLOAT_EQ(st.fixed.MODEL_CONSTANTS.DEG_TO_RAD, 0.017453292f);
  EXPECT_FLOAT_EQ(st.fixed.MODEL_CONSTANTS.HOUR_TO_RAD, 0.2617994f);
  EXPECT_FLOAT_EQ(st.fixed.MODEL_CONSTANTS.DAY_TO_RAD, 0.017214206f);
  EXPECT_EQ(st.fixed.MODEL_CONSTANTS.LN_2, 0.6931472f);
  EXPECT_EQ(st.fixed.MODEL_CONSTANTS.LN_100, 4.6051702f);
  EXPECT_EQ(st.point.TE_PROFILE.AHH(1), 120.0f);
  EXPECT_EQ(st.point.TE_PROFILE.AHH(7), 3000.0f);
  EXPECT_EQ(st.point.TE_PROFILE.TE_WIDTH(3), 10.0f);
  EXPECT_EQ(st.point.TI_PROFILE.TI_WIDTH(4), 20.0f);
  EXPECT_EQ(st.point.ION_PARAMS.OPLUS_WIDTH(1), 9);
  EXPECT_EQ(st.point.ION_PARAMS.OPLUS_WIDTH(4), 25);
  EXPECT_EQ(st.point.ION_PARAMS.O2PLUS_WIDTH(2), 5);
  EXPECT_EQ(st.fixed.ALT_LIMITS.NE_HMIN, 65.0f);
  EXPECT_EQ(st.fixed.ALT_LIMITS.TEMP_HMAX, 3000.0f);
  EXPECT_EQ(st.fixed.ALT_LIMITS.ION_HMIN, 100.0f);
}

class MoveVariable : public test::ModelTest {
 protected:
  VariableRanges& var_ranges = st.run.VARIABLE_RANGES;
  ModelOptions& options = st.run.MODEL_OPTIONS;
  void SetUp() override {
    SETTINGS = Settings{};
    // A zero entry switches its group off, so the tests start with the first group on and the
    // other two off.
    SETTINGS.TOPIC_TYPE = {{1, 0, 0}};
    SETTINGS.SOLARMODE = "OBSEVED   ";
    SETTINGS.PLOTTED = true;
  }
  // Plot variable 1 (and optionally 2) with their typed steps.
  static void var1(const char* name, float start, float end, float step) {
    SETTINGS.VAR1NAME = name;
    SETTINGS.V1_START = start;
    SETTINGS.V1_END = end;
    SETTINGS.V1_STEP = step;
  }
  // Leaves variable 1 as it is; a test that does not call this keeps the second variable at the
  // defaults of Settings.
  static void var2(const char* name, float start, float end, float step) {
    SETTINGS.VAR2NAME = name;
    SETTINGS.V2_START = start;
    SETTINGS.V2_END = end;
    SETTINGS.V2_STEP = step;
  }
};

TEST_F(MoveVariable, StepsFromSpansAndTypedSteps) {
  struct Case {
    const char* name;
    float start, end, step;
    bool plotted, tabulated;
    int var;                 // VAR_STEP index
    // Expected ends and step in integer grid units: tenths of a degree, hundredths of an hour,
    // whole kilometres and whole sunspot numbers. So 90 degrees is 900 and 24 hours is 2400.
    int32_t lo, hi, grid_step;
  };
  // Plots take the step from the span, tables alone from the typed step, except for altitude,
  // which stays at 1 km. With both on, the step can be finer than either: UT over 24 hours gives
  // 30 for the plot and a typed hour is 100, yet the result is 10, which divides 100 where 30 does
  // not.
  const Case cases[] = {
      {"LATITUDE (Deg)", -90, 90, 5, true, false, 1, -900, 900, 25},
      {"LATITUDE (Deg)", -90, 90, 1, true, true, 1, -900, 900, 10},
      {"LATITUDE (Deg)", -90, 90, 1, true, false, 1, -900, 900, 25},  // s = 1 without tables: span rule
      {"LATITUDE (Deg)", 0, 45, 1, true, false, 1, 0, 450, 5},        // span 450 is not above 450
      {"LATITUDE (Deg)", 0, 15, 1, true, true, 1, 0, 150, 2},
      {"LATITUDE (Deg)", -90, 90, 2.5, false, true, 1, -900, 900, 25},
      {"LONGITUDE (Deg:0~360)", 0, 360, 10, true, false, 2, 0, 3600, 50},
      {"LONGITUDE (Deg:-180~180)", -180, 180, 1, true, true, 2, -1800, 1800, 10},
      {"LONGITUDE (Deg:0~360)", 0, 180, 10, true, false, 2, 0, 1800, 25},
      {"UT HOUR (hrs)", 0, 24, 1, true, false, 3, 0, 2400, 30},
      {"UT HOUR (hrs)", 0, 24, 1, true, true, 3, 0, 2400, 10},
      {"UT HOUR (hrs)", 0, 3, 1, true, true, 3, 0, 300, 5},
      {"UT HOUR (hrs)", 0, 24, 0.5, false, true, 3, 0, 2400, 50},
      {"LT HOUR (hrs)", 0, 12, 2, true, false, 4, 0, 1200, 20},
      {"LT HOUR (hrs)", 0, 7, 2, true, false, 4, 0, 700, 20},
      {"ALTITUDE (km)", 50, 1000, 10, true, false, 6, 50, 1000, 5},
      {"ALTITUDE (km)", 50, 1000, 1, true, false, 6, 50, 1000, 1},
      {"ALTITUDE (km)", 50, 300, 10, true, true, 6, 50, 300, 1},   // span 250 is not above 250
      {"ALTITUDE (km)", 50, 1000, 50, false, true, 6, 50, 1000, 1},
      {"SS NUMBER", 0, 250, 25, true, false, 5, 0, 250, 5},
      {"SS NUMBER", 0, 250, 1, true, true, 5, 0, 250, 5},
      {"SS NUMBER", 0, 100, 25, true, false, 5, 0, 100, 2},
      {"SS NUMBER", 0, 250, 25, false, true, 5, 0, 250, 25},
  };
  for (const Case& c : cases) {
    // Drops the previous row's settings. The blocks in st are not reset, so the first longitude
    // row also proves that the call clears the latitude range left by the row before.
    SetUp();
    var1(c.name, c.start, c.end, c.step);
    SETTINGS.PLOTTED = c.plotted;
    SETTINGS.TABULATED = c.tabulated;
    MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
    // The order must follow the VAR_STEP index, with sunspot number 5 before altitude 6; the null
    // entry fills slot 0 because the indices start at 1.
    const Array1<int32_t, 2>* ranges[] = {
        nullptr, &var_ranges.LAT_RANGE, &var_ranges.LON_RANGE, &var_ranges.UT_RANGE,
        &var_ranges.LT_RANGE, &var_ranges.SSN_RANGE, &var_ranges.ALT_RANGE};
    EXPECT_EQ((*ranges[c.var])(1), c.lo) << c.name << " " << c.end;
    EXPECT_EQ((*ranges[c.var])(2), c.hi) << c.name << " " << c.end;
    EXPECT_EQ(var_ranges.VAR_STEP(c.var), c.grid_step) << c.name << " " << c.end << " " << c.step;
    for (int v = 1; v <= 6; ++v) {
      if (v == c.var) continue;
      EXPECT_EQ((*ranges[v])(1), NOT_VARYING);
      EXPECT_EQ((*ranges[v])(2), NOT_VARYING);
      EXPECT_EQ(var_ranges.VAR_STEP(v), 1) << c.name << " var " << v;
    }
  }
}

TEST_F(MoveVariable, SecondVariableUsesItsOwnStep) {
  var1("LATITUDE (Deg)", -90, 90, 10);
  var2("LONGITUDE (Deg:0~360)", 0, 360, 30);
  // SetUp turned plotting on; with it off the typed steps count, 10 degrees giving 100 and 30
  // degrees giving 300.
  SETTINGS.PLOTTED = false;
  SETTINGS.TABULATED = true;
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(var_ranges.VAR_STEP(1), 100);
  EXPECT_EQ(var_ranges.VAR_STEP(2), 300);
  EXPECT_EQ(var_ranges.LON_RANGE(2), 3600);
}

TEST_F(MoveVariable, TruncationTowardZeroAndEqualEnds) {
  // In tenths these are -0.5 and 0.9, and both become 0; rounding down would give -1 and rounding
  // to nearest would give 1 for the upper end. The span of 0 still gets a plot step of 2.
  var1("LATITUDE (Deg)", -0.05f, 0.09f, 1);
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(var_ranges.LAT_RANGE(1), 0);
  EXPECT_EQ(var_ranges.LAT_RANGE(2), 0);
  EXPECT_EQ(var_ranges.VAR_STEP(1), 2);
  var1("UT HOUR (hrs)", 1.239f, 2.999f, 1);
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(var_ranges.UT_RANGE(1), 123);
  EXPECT_EQ(var_ranges.UT_RANGE(2), 299);
  // No SetUp came between the two calls, so the latitude range of the first must have been cleared
  // by the second.
  EXPECT_EQ(var_ranges.LAT_RANGE(1), NOT_VARYING);
}

TEST_F(MoveVariable, StepsBelowOneGridUnitBecomeOneUnit) {
  SETTINGS.PLOTTED = false;
  SETTINGS.TABULATED = true;
  // Each step is below one unit after scaling, such as 0.05 degrees = 0.5 tenths, which truncates
  // to 0 and must be raised to 1.
  const struct { const char* name; float step; int var; } cases[] = {
      {"LATITUDE (Deg)", 0.05f, 1}, {"LONGITUDE (Deg:0~360)", 0.0f, 2}, {"UT HOUR (hrs)", 0.005f, 3},
      {"LT HOUR (hrs)", 0.0f, 4},   {"SS NUMBER", 0.5f, 5}};
  for (const auto& c : cases) {
    var1(c.name, 0, 10, c.step);
    MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
    EXPECT_EQ(var_ranges.VAR_STEP(c.var), 1) << c.name;
  }
  var1("LATITUDE (Deg)", 0, 10, -2.0f);  // a negative step is taken by its magnitude
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(var_ranges.VAR_STEP(1), 20);
}

TEST_F(MoveVariable, OtherNamesSetNoRange) {
  for (const char* name : {"", "TIME (hrs)", "NONE"}) {
    var1(name, 0, 100, 10);
    MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
    for (auto* r : {&var_ranges.LAT_RANGE, &var_ranges.LON_RANGE, &var_ranges.UT_RANGE,
                    &var_ranges.LT_RANGE, &var_ranges.SSN_RANGE, &var_ranges.ALT_RANGE})
      EXPECT_EQ((*r)(1), NOT_VARYING) << name;
    // The typed step of 10 has no effect under an unrecognised name.
    for (int v = 1; v <= 6; ++v) EXPECT_EQ(var_ranges.VAR_STEP(v), 1);
  }
}

TEST_F(MoveVariable, SolarModeAndTypedIndices) {
  const struct { const char* mode; float ssn, ig; } cases[] = {
      {"USER-INPUT", 120.0f, 95.0f}, {"USER-INPUT", NOT_GIVEN, NOT_GIVEN},
      {"OBSEVED   ", NOT_GIVEN, NOT_GIVEN}, {"VARIABLE  ", NOT_GIVEN, NOT_GIVEN},
      {"OBSERVED  ", NOT_GIVEN, NOT_GIVEN}};
  for (const auto& c : cases) {
    SETTINGS.SOLARMODE = c.mode;
    // Indices are typed for every mode, but the expected values show that they pass through under
    // USER-INPUT and are replaced by NOT_GIVEN under the others.
    SETTINGS.SSNin = 120.0f;
    SETTINGS.IGin = 95.0f;
    // The string_view makes this compare characters; two plain const char pointers would compare
    // addresses.
    if (c.ssn == NOT_GIVEN && std::string_view(c.mode) == "USER-INPUT") SETTINGS.SSNin = SETTINGS.IGin = NOT_GIVEN;
    MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
    EXPECT_EQ(st.point.SOLAR_INDEX.SSN_STATUS, c.mode);
    EXPECT_EQ(st.point.SOLAR_INDEX.IG_STATUS, c.mode);
    EXPECT_EQ(st.point.SOLAR_INDEX.SSN_USER, c.ssn) << c.mode;
    EXPECT_EQ(st.point.SOLAR_INDEX.IG_USER, c.ig) << c.mode;
  }
}

TEST_F(MoveVariable, OptionsOfGroupsThatAreOnAndGivenDates) {
  // A different value in each slot makes a shifted copy show up.
  for (int k = 1; k <= 12; ++k) SETTINGS.MODELOPT(k) = k;
  SETTINGS.TYPED_FOF2 = 7.5f;
  SETTINGS.TYPED_HME = 110.0f;
  SETTINGS.TEMPMODEL = "Related to User-input Ne";
  SETTINGS.TYPED_NE300 = 1e6f;
  SETTINGS.TYPED_NE600 = 2e5f;
  SETTINGS.IONMODEL = "Danilov-Yaichnikov-Smirnova";
  // Year, month, day and day of the year: 1 March 2001 is day 31 + 28 + 1 = 60.
  SETTINGS.UTDATE = {{2001, 3, 1, 60}};
  SETTINGS.LTDATE = {{0, 0, 0, 0}};
  // A marker value, so that a field left alone can be told from one overwritten with the zero
  // year. The 7s below serve the same purpose, as the models tested here give 1 or 2.
  st.point.TIME_SEASON.LYEAR = 1234;
  options.TEMP_OPT = 7;
  options.ION_OPT = 7;
  SETTINGS.TOPIC_TYPE = {{1, 0, 0}};
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(options.LAYER_OPT(12), 12);
  EXPECT_EQ(options.FOF2_USER, 7.5f);
  EXPECT_EQ(options.HME_USER, 110.0f);
  EXPECT_EQ(options.TEMP_OPT, 7);  // groups that are off keep their options
  EXPECT_EQ(options.ION_OPT, 7);
  EXPECT_EQ(st.point.TIME_SEASON.IYEAR, 2001);
  EXPECT_EQ(st.point.TIME_SEASON.IDAY_YEAR, 60);
  EXPECT_EQ(st.point.TIME_SEASON.LYEAR, 1234);  // local date not given: left for the driver

  // Now the first group is off and the other two are on, so the model names set above take effect.
  SETTINGS.TOPIC_TYPE = {{0, 2, 3}};
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(options.TEMP_OPT, 2);
  EXPECT_EQ(options.NE_USER(1), 1e6f);
  // The density typed for 600 goes to slot 3, not to slot 2.
  EXPECT_EQ(options.NE_USER(3), 2e5f);
  EXPECT_EQ(options.ION_OPT, 2);
  // The options hold 2 from the previous call, so reading 1 afterwards shows that the standard
  // models are written too and not merely left as a default.
  SETTINGS.TEMPMODEL = "Standard";
  SETTINGS.IONMODEL = "Standard";
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(options.TEMP_OPT, 1);
  EXPECT_EQ(options.ION_OPT, 1);
}

}  // namespace
}  // namespace qor
