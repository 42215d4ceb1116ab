// Sun position, night flag, season and month weighting.
#include <gtest/gtest.h>

#include "model/set_const.h"
#include "model/geometry/sun.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

// Checks the sun's position, the night flag, the season and the month weighting against reference
// numbers. The fixture holds references into the shared state, so a test writes its date and local
// time into ts, calls a model function and reads the results back from ts or sun. SET_CONST runs
// before each test body to prepare the constants that SOCO and CAL_ZENITH take. Cases looped
// within one test reuse the same state, so each one sets its inputs again before the call.
class Sun : public test::ModelTest {
 protected:
  ModelConstants& consts = st.fixed.MODEL_CONSTANTS;
  TimeSeason& ts = st.point.TIME_SEASON;
  SunGeometry& sun = st.point.SUN_GEOMETRY;
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(Sun, SocoValues) {
  const struct { int32_t doy; float lt, lat, lon, decl, zenith, rise, set; } cases[] = {
      {172, 12.0f, 0.0f, 0.0f, 23.377f, 23.380f, 5.968f, 18.088f},
      {288, 12.2333f, 42.6f, 288.5f, -8.824f, 51.827f, 6.233f, 17.292f},
  };
  for (const auto& c : cases) {
    float decl, zen, rise, set;
    SOCO(consts, c.doy, c.lt, c.lat, c.lon, decl, zen, rise, set);
    EXPECT_NEAR(decl, c.decl, 1e-3f) << c.doy;
    EXPECT_NEAR(zen, c.zenith, 1e-3f) << c.doy;
    EXPECT_NEAR(rise, c.rise, 1e-3f) << c.doy;
    EXPECT_NEAR(set, c.set, 1e-3f) << c.doy;
  }
}

TEST_F(Sun, PolarDayAndNight) {
  // The marker replaces all three hours: 99 where the sun stays up, -99 where it stays down. At 3
  // h an ordinary day would be dark, so the 80 N case shows that the marker, not the clock,
  // decides the flag.
  const struct { float lat, marker; bool night; } cases[] = {{80.0f, 99.0f, false}, {-80.0f, -99.0f, true}};
  for (const auto& c : cases) {
    ts.LDAY_YEAR = 172;
    ts.LT = 3.0f;
    // CAL_ZENITH can write the latitude back, so it gets a copy rather than the const case.
    float lat = c.lat;
    CAL_ZENITH(consts, ts, sun, lat, 0.0f);
    EXPECT_EQ(sun.SAX, c.marker);
    EXPECT_EQ(sun.SUX, c.marker);
    EXPECT_EQ(sun.SAX_NOON, c.marker);
    EXPECT_EQ(sun.NIGHT_TIME, c.night) << c.lat;
  }
}

TEST_F(Sun, CalZenithClampsLatitudeAndSetsNightBetweenSunsetAndSunrise) {
  ts.LDAY_YEAR = 80;
  ts.LT = 12.0f;
  float lat = 90.0f;
  CAL_ZENITH(consts, ts, sun, lat, 0.0f);
  EXPECT_EQ(lat, 89.9999f);
  lat = -95.0f;
  CAL_ZENITH(consts, ts, sun, lat, 0.0f);
  EXPECT_EQ(lat, -89.9999f);

  // Equator, day 172: sunrise 5.968, sunset 18.088 local hours.
  const struct { float lt; bool night; } cases[] = {{12.0f, false}, {3.0f, true}, {20.0f, true}, {6.5f, false}};
  for (const auto& c : cases) {
    ts.LDAY_YEAR = 172;
    ts.LT = c.lt;
    float l = 0.0f;
    CAL_ZENITH(consts, ts, sun, l, 0.0f);
    EXPECT_EQ(sun.NIGHT_TIME, c.night) << c.lt;
    // The noon angle must not depend on LT: all four local times give the value SOCO finds at 12
    // h.
    EXPECT_NEAR(sun.XHINON, 23.380f, 1e-3f);
  }
  // A local time equal to sunrise or sunset counts as day.
  ts.LDAY_YEAR = 172;
  float l = 0.0f;
  ts.LT = 12.0f;
  CAL_ZENITH(consts, ts, sun, l, 0.0f);
  // Copied by value because the calls below write SAX and SUX again. Using the computed floats,
  // not rounded literals such as 5.968, makes LT hit the boundary exactly.
  const float rise = sun.SAX, set = sun.SUX;
  ts.LT = rise;  // a local time equal to sunrise counts as day
  CAL_ZENITH(consts, ts, sun, l, 0.0f);
  EXPECT_FALSE(sun.NIGHT_TIME);
  ts.LT = set;
  CAL_ZENITH(consts, ts, sun, l, 0.0f);
  EXPECT_FALSE(sun.NIGHT_TIME);
}

TEST_F(Sun, NightOnlyBetweenSunsetAndSunriseWhenSunsetComesFirstOnTheClock) {
  // Late October near 75 S: the sun sets about 23.5 h local time and rises
  // again before midnight, so sunset is the earlier hour on the local clock.
  const struct { float lt; bool night; } cases[] = {{23.0f, false}, {23.7f, true}, {23.95f, false}};
  for (const auto& c : cases) {
    ts.LDAY_YEAR = 303;
    ts.LT = c.lt;
    float lat = -74.7f;
    CAL_ZENITH(consts, ts, sun, lat, 0.0f);
    // Rules out the 99 marker of a polar day; a night marker would fail the next check, since both
    // hours would then be equal.
    ASSERT_LT(sun.SAX, 25.0f) << c.lt;
    ASSERT_GT(sun.SAX, sun.SUX) << c.lt;
    // Night here is the span from sunset to sunrise. A test for "before sunrise or after sunset"
    // would wrongly make 23.0 h night, as it lies before the late sunrise.
    EXPECT_EQ(sun.NIGHT_TIME, c.night) << c.lt;
  }
}

// Inputs come first, then the expected results. The day of year and the calendar date are stored
// separately and must agree, leap day included.
struct SeasonCase {
  int32_t iday_year, lyear, lmonth, lday;
  float glat;
  int32_t season, season_north, seaday;
  float seamon;
};

// South of the equator the season moves by two, the month by six and the day by 182, or 183 in a
// leap year, wrapping at the year's end: day 349 becomes 349 + 182 - 365 = 166. The fraction still
// uses the length of the actual month, so 15 December gives 6 + 14/31. SEASON_NORTH stays
// unshifted.
TEST_F(Sun, SeasonFractionalMonthAndSeasonalDay) {
  const SeasonCase cases[] = {
      {46, 1999, 2, 15, 10.0f, 4, 4, 46, 2.0f + 14.0f / 28.0f},
      {47, 1999, 2, 16, 10.0f, 1, 1, 47, 2.0f + 15.0f / 28.0f},
      {323, 1999, 11, 19, 10.0f, 4, 4, 323, 11.0f + 18.0f / 30.0f},
      {366, 2000, 12, 31, 10.0f, 4, 4, 366, 12.0f + 30.0f / 31.0f},
      {47, 1999, 2, 16, -10.0f, 3, 1, 47 + 182, 8.0f + 15.0f / 28.0f},
      {182, 1999, 7, 1, 10.0f, 2, 2, 182, 7.0f},
      {182, 1999, 7, 1, -10.0f, 4, 2, 364, 1.0f},
      {349, 1999, 12, 15, -10.0f, 2, 4, 349 + 182 - 365, 6.451613f},
      {300, 1999, 10, 27, -10.0f, 1, 3, 117, 4.0f + 26.0f / 31.0f},
      {300, 2000, 10, 26, -10.0f, 1, 3, 300 + 183 - 366, 4.0f + 25.0f / 31.0f},
  };
  for (const auto& c : cases) {
    ts.IDAY_YEAR = c.iday_year;
    ts.LYEAR = c.lyear;
    ts.LMONTH = c.lmonth;
    ts.LDAY_MON = c.lday;
    st.point.GEOMAG_COORDS.GLATI = c.glat;
    CAL_SEASON(st.point.GEOMAG_COORDS, ts);
    EXPECT_EQ(ts.SEASON, c.season) << c.iday_year << " " << c.glat;
    EXPECT_EQ(ts.SEASON_NORTH, c.season_north) << c.iday_year;
    EXPECT_EQ(ts.SEADAY, c.seaday) << c.iday_year << " " << c.glat;
    EXPECT_FLOAT_EQ(ts.SEAMON, c.seamon) << c.iday_year << " " << c.glat;
  }
}

// Fills the UT date, separate from the local date fields that the season test sets. The caller
// must pass a day of year that matches the month and day.
void set_ut_date(TimeSeason& t, int32_t year, int32_t month, int32_t day, int32_t doy) {
  t.IYEAR = year;
  t.MONTH = month;
  t.IDAY_MON = day;
  t.IDAY_YEAR = doy;
}

// The weight is the days since the last mid-month divided by the gap between the two mid-months
// around the date. The middle is the 15th, or the 14th in February: 1 March 1999 is 15 days after
// 14 February in a gap of 14 + 15 = 29. On a middle day the count restarts at 0.
TEST_F(Sun, MonthWeight) {
  st.point.SOLAR_INDEX.SSN_STATUS = "";  // blank: always recompute
  const struct { int32_t year, month, day, doy; float ttt; } cases[] = {
      {1999, 3, 15, 74, 0.0f},
      {1999, 2, 14, 45, 0.0f},
      {1999, 3, 1, 60, 15.0f / 29.0f},         // 0.51724 of March against February
      {2000, 3, 1, 61, 16.0f / 30.0f},         // leap February
      {1999, 12, 31, 365, 16.0f / 31.0f},      // 0.51613 toward January
      {2000, 1, 1, 1, 17.0f / 31.0f},          // 0.54839 of January against December 1999
      {1999, 2, 1, 32, 17.0f / 30.0f},         // previous month January, February's middle is the 14th
      {1999, 1, 31, 31, 16.0f / (31.0f + 14.0f - 15.0f)},  // next month February
      {1999, 2, 28, 59, 14.0f / (28.0f + 15.0f - 14.0f)},
  };
  for (const auto& c : cases) {
    set_ut_date(ts, c.year, c.month, c.day, c.doy);
    CAL_FACTORTTT(st.point.SOLAR_INDEX, ts, st.caches.month_weight_key);
    EXPECT_FLOAT_EQ(ts.ttt, c.ttt) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(Sun, MonthWeightCachedByUtDateUnlessStatusBlank) {
  st.point.SOLAR_INDEX.SSN_STATUS = "OBSERVED  ";
  set_ut_date(ts, 1999, 3, 1, 60);
  CAL_FACTORTTT(st.point.SOLAR_INDEX, ts, st.caches.month_weight_key);
  ASSERT_FLOAT_EQ(ts.ttt, 15.0f / 29.0f);
  // The weight is never negative, so -1 can survive only if the call skips the calculation.
  ts.ttt = -1.0f;  // a second call on the same date keeps the value
  CAL_FACTORTTT(st.point.SOLAR_INDEX, ts, st.caches.month_weight_key);
  EXPECT_EQ(ts.ttt, -1.0f);
  st.point.SOLAR_INDEX.SSN_STATUS = "";  // blank status recomputes
  CAL_FACTORTTT(st.point.SOLAR_INDEX, ts, st.caches.month_weight_key);
  EXPECT_FLOAT_EQ(ts.ttt, 15.0f / 29.0f);
  // Restored so that the new date alone, not a blank status, accounts for the recalculation.
  st.point.SOLAR_INDEX.SSN_STATUS = "OBSERVED  ";
  set_ut_date(ts, 1999, 3, 15, 74);  // a new date recomputes
  CAL_FACTORTTT(st.point.SOLAR_INDEX, ts, st.caches.month_weight_key);
  EXPECT_EQ(ts.ttt, 0.0f);
}

}  // namespace
}  // namespace qor
