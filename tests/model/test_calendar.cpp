// Calendar, UT/LT and sunspot-number/IG conversions.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/geometry/calendar.h"

namespace qor {
namespace {

TEST(Calendar, LeapYearGregorianRule) {
  // Century years are leap only when divisible by 400: 1600 and 2000 are, 1900 and 2100 are not,
  // though 4 divides them too.
  const struct { int32_t year, leap; } cases[] = {
      {1900, 0}, {2000, 1}, {2004, 1}, {2100, 0}, {2001, 0}, {1600, 1}};
  for (const auto& c : cases) {
    int32_t leap = -1;
    LEAPYEAR(c.year, leap);
    EXPECT_EQ(leap, c.leap) << c.year;
  }
}

// The first argument is the leap flag, not a year, so February is asked for twice: 29 days with 1,
// 28 with 0.
TEST(Calendar, DaysOfMonthAndInvalidMonthKeepsOutput) {
  int32_t days = -1;
  DAYN_MONTH(1, 2, days);
  EXPECT_EQ(days, 29);
  DAYN_MONTH(0, 2, days);
  EXPECT_EQ(days, 28);
  DAYN_MONTH(0, 9, days);
  EXPECT_EQ(days, 30);
  // No month has 77 days, so finding 77 afterwards shows that the call left the output alone for
  // months 13 and 0.
  days = 77;
  DAYN_MONTH(0, 13, days);
  EXPECT_EQ(days, 77);
  DAYN_MONTH(0, 0, days);
  EXPECT_EQ(days, 77);
}

// The -5 set before each call must survive an invalid date. 1 March is day 31 + 29 + 1 = 61 in a
// leap year and 60 otherwise; 29 February is day 60 with the leap flag and rejected without it.
TEST(Calendar, DateDayAndInvalidDatesKeepOutput) {
  const struct { int32_t leap, month, day, expected; } cases[] = {
      {1, 3, 1, 61},   {0, 3, 1, 60},    {0, 1, 1, 1},     {0, 12, 31, 365}, {1, 12, 31, 366},
      {0, 13, 1, -5},  {0, 0, 1, -5},    {0, 1, 0, -5},    {0, 2, 30, -5},   {0, 2, 29, -5},
      {1, 2, 29, 60},  {0, -1, 5, -5},
  };
  for (const auto& c : cases) {
    int32_t doy = -5;
    DATE_DAY(c.leap, c.month, c.day, doy);
    EXPECT_EQ(doy, c.expected) << c.leap << " " << c.month << " " << c.day;
  }
}

TEST(Calendar, DayDateAndOutOfRangeKeepsOutput) {
  // An expected -1, -1 means that the outputs keep their starting values. Day 366 exists only with
  // the leap flag, and day 60 is 29 February with it, 1 March without.
  const struct { int32_t leap, doy, month, day; } cases[] = {
      {0, 366, -1, -1}, {1, 366, 12, 31}, {1, 60, 2, 29}, {0, 60, 3, 1},
      {0, 1, 1, 1},     {0, 0, -1, -1},   {0, 365, 12, 31}, {1, 32, 2, 1},
  };
  for (const auto& c : cases) {
    int32_t month = -1, day = -1;
    DAY_DATE(c.leap, month, day, c.doy);
    EXPECT_EQ(month, c.month) << c.leap << " " << c.doy;
    EXPECT_EQ(day, c.day) << c.leap << " " << c.doy;
  }
}

TEST(Calendar, DayDateInvertsDateDayOverBothYearKinds) {
  for (int32_t leap = 0; leap <= 1; ++leap)
    for (int32_t doy = 1; doy <= 365 + leap; ++doy) {
      // Zero is not a valid month or day, so a DAY_DATE that wrote nothing would make DATE_DAY
      // leave back at 0 and fail the match.
      int32_t month = 0, day = 0, back = 0;
      DAY_DATE(leap, month, day, doy);
      DATE_DAY(leap, month, day, back);
      ASSERT_EQ(back, doy);
    }
}

TEST(Calendar, HourConversionsClampAndWrap) {
  // Local time is UT + lon / 15, wrapped to one day: 17 + 19.233334 = 36.233334 gives 12.233334.
  // The input hour is clamped before the offset is added, so UT 25 at longitude 0 ends at
  // 23.99999, not at 1. At 180 degrees, 12 + 12 wraps to 0 and is clamped up to 0.00001.
  const struct { float lon, ut, lt; } ut_to_lt[] = {
      {288.5f, 17.0f, 12.233334f}, {0.0f, 0.0f, 0.00001f}, {0.0f, 24.0f, 23.99999f},
      {0.0f, 25.0f, 23.99999f},    {90.0f, 22.0f, 4.0f},   {180.0f, 12.0f, 0.00001f},
  };
  for (const auto& c : ut_to_lt) {
    float lt = -1.0f;
    UT_LT_HOUR(c.lon, c.ut, lt);
    EXPECT_NEAR(lt, c.lt, 2e-6f) << c.lon << " " << c.ut;
  }
  // The caller's input hour is never changed; UT 0 is taken as 0.00001.
  float ut = 0.0f, lt = 0.0f;
  UT_LT_HOUR(288.5f, ut, lt);
  EXPECT_EQ(ut, 0.0f);
  EXPECT_FLOAT_EQ(lt, 0.00001f + 288.5f / 15.0f);

  // The inverse subtracts the offset: 12.233334 - 19.233334 = -7, which wraps to 17, and 2 - 6 =
  // -4, which wraps to 20.
  float back = -1.0f;
  LT_UT_HOUR(288.5f, back, 12.233334f);
  EXPECT_NEAR(back, 17.0f, 2e-6f);
  LT_UT_HOUR(0.0f, back, 24.0f);
  EXPECT_FLOAT_EQ(back, 23.99999f);
  LT_UT_HOUR(90.0f, back, 2.0f);
  EXPECT_FLOAT_EQ(back, 20.0f);
}

// The hour conversions as they were with day-wrapping loops: the reference
// the fixed-step wrapping must match bit for bit.
float clamp_ref(float h) { return h < 0.00001f ? 0.00001f : h > 23.99999f ? 23.99999f : h; }
float ut_lt_loops(float lon, float ut) {
  float h = lon / 15.0f + clamp_ref(ut);
  // An infinite h would stay in the loops for good. So would a huge finite one, where taking off
  // 24 rounds back to the same float, so the reference may only be called with moderate
  // longitudes.
  if (std::isfinite(h)) {
    while (h >= 24.0f) h -= 24.0f;
    while (h < 0.0f) h += 24.0f;
  }
  return clamp_ref(h);
}
// The loops run in the opposite order to ut_lt_loops, and that shows in the result. A tiny
// negative u plus 24 rounds to 24.0, which the second loop turns into 0 and the clamp into
// 0.00001; in ut_lt_loops the same value stays 24.0 and is clamped to 23.99999.
float lt_ut_loops(float lon, float lt) {
  float u = clamp_ref(lt) - lon / 15.0f;
  if (std::isfinite(u)) {
    while (u < 0.0f) u += 24.0f;
    while (u >= 24.0f) u -= 24.0f;
  }
  return clamp_ref(u);
}

// Counts the (lon, hour) pairs where either conversion differs in any bit.
int differing(float lon, float hour) {
  float lt = 0.0f, ut = 0.0f;
  UT_LT_HOUR(lon, hour, lt);
  LT_UT_HOUR(lon, ut, hour);
  // Comparing bit patterns also tells apart values that == treats as equal, such as 0 and -0. The
  // result is 0, 1 or 2.
  return (std::bit_cast<uint32_t>(lt) != std::bit_cast<uint32_t>(ut_lt_loops(lon, hour))) +
         (std::bit_cast<uint32_t>(ut) != std::bit_cast<uint32_t>(lt_ut_loops(lon, hour)));
}

TEST(Calendar, HourConversionsMatchTheDayLoopsBitForBit) {
  // Every longitude of the dialogs (0 to 360 in tenths) at hours in steps
  // of 0.05 h and at the clamp ends.
  const float edge_hours[] = {0.0f, 0.00001f, 23.99999f, 24.0f, -1.0f, 25.0f};
  // Mismatches are summed and checked once, since the loops cover over 1.7 million pairs and a
  // check on each could flood the output. Integer counters keep rounding errors from building up
  // in the longitudes and hours.
  int bad = 0;
  for (int tenth = 0; tenth <= 3600; ++tenth) {
    const float lon = static_cast<float>(tenth) / 10.0f;
    for (int k = 0; k <= 480; ++k) bad += differing(lon, static_cast<float>(k) * 0.05f);
    for (float h : edge_hours) bad += differing(lon, h);
  }
  EXPECT_EQ(bad, 0);
  // Any number a five-character longitude box holds (-9999 to 99999), and
  // the floats next to whole multiples of 24 h, where the last step rounds.
  for (int i = -99990; i <= 999990; i += 7) {
    const float lon = static_cast<float>(i) / 10.0f;
    for (float h : {0.0f, 0.3f, 12.5f, 23.99999f}) bad += differing(lon, h);
  }
  for (int day = -420; day <= 420; ++day) {
    // 360 degrees per day make lon / 15 a multiple of 24. The inner loop steps through the 40
    // floats below that longitude, and -lon through those above its mirror image; with day running
    // over both signs, both sides of each multiple are covered.
    float lon = static_cast<float>(day) * 360.0f;
    for (int n = 0; n < 40; ++n) {
      lon = std::nextafter(lon, -1e30f);
      bad += differing(lon, 0.0f) + differing(-lon, 0.0f);
    }
  }
  EXPECT_EQ(bad, 0);
}

TEST(Calendar, HourConversionsEndForHugeLongitudes) {
  // At 1e10 degrees the offset is about 6.7e8 hours, where neighbouring floats are 64 apart, so
  // subtracting 24 changes nothing and a day-by-day loop would not end. The exact hour means
  // little here, so only the clamp range is checked.
  for (float lon : {-1e38f, 1e11f, 1e10f, -3.4e38f, std::numeric_limits<float>::max()}) {
    float lt = -1.0f, ut = -1.0f;
    UT_LT_HOUR(lon, 12.0f, lt);
    LT_UT_HOUR(lon, ut, 12.0f);
    EXPECT_GE(lt, 0.00001f) << lon;
    EXPECT_LE(lt, 23.99999f) << lon;
    EXPECT_GE(ut, 0.00001f) << lon;
    EXPECT_LE(ut, 23.99999f) << lon;
  }
}

struct Date {
  int32_t year, month, day, doy;
  // Comparing every field means that a right month and day with a wrong day of year still fails.
  bool operator==(const Date&) const = default;
};

// The caller supplies both hours, and they must belong together: lt is the local hour of ut at
// lon. The -1 fields show up in the comparison if an output is not written.
Date local_of(float lon, Date u, float ut, float lt) {
  Date l{-1, -1, -1, -1};
  UT_LT_DATE(lon, u.year, u.month, u.day, u.doy, ut, l.year, l.month, l.day, l.doy, lt);
  return l;
}

TEST(Calendar, UtToLocalDate) {
  const struct { float lon; Date ut_date; float ut, lt; Date expected; } cases[] = {
      // West, offset 4.76667 h: UT 2.0 on 1 Jan 2001 is still 31 Dec 2000 (leap).
      {288.5f, {2001, 1, 1, 1}, 2.0f, 21.233334f, {2000, 12, 31, 366}},
      {288.5f, {2001, 1, 1, 1}, 5.0f, 0.233333f, {2001, 1, 1, 1}},
      {288.5f, {2001, 3, 1, 60}, 1.0f, 20.233334f, {2001, 2, 28, 59}},
      // East, offset 8 h: LT 3.0 on 31 Dec 1999 UT is 1 Jan 2000 local.
      {120.0f, {1999, 12, 31, 365}, 19.0f, 3.0f, {2000, 1, 1, 1}},
      {120.0f, {2000, 12, 30, 365}, 19.0f, 3.0f, {2000, 12, 31, 366}},
      // 180 E follows the east rule with offset 12 h.
      {180.0f, {1999, 10, 15, 288}, 13.0f, 1.0f, {1999, 10, 16, 289}},
      {180.0f, {1999, 10, 15, 288}, 11.0f, 23.0f, {1999, 10, 15, 288}},
  };
  for (const auto& c : cases) EXPECT_EQ(local_of(c.lon, c.ut_date, c.ut, c.lt), c.expected) << c.lon;
}

TEST(Calendar, LocalToUtDateReturnsTheStartingDate) {
  const float lons[] = {0.0f, 45.0f, 120.0f, 180.0f, 180.5f, 288.5f, 359.9f};
  // The dates sit where a one-day shift is hardest: the end and start of a year and a leap day,
  // with a mid-June date as the plain case.
  const Date dates[] = {{1999, 12, 31, 365}, {2000, 1, 1, 1}, {2000, 2, 29, 60}, {2001, 6, 15, 166}};
  for (float lon : lons)
    for (const Date& u : dates)
      for (float ut = 0.5f; ut < 24.0f; ut += 1.5f) {
        float lt = 0.0f;
        UT_LT_HOUR(lon, ut, lt);
        const Date l = local_of(lon, u, ut, lt);
        Date back{-1, -1, -1, -1};
        LT_UT_DATE(lon, back.year, back.month, back.day, back.doy, ut, l.year, l.month, l.day, l.doy, lt);
        EXPECT_EQ(back, u) << lon << " " << ut << " " << u.year << "-" << u.doy;
      }
}

TEST(Calendar, SunspotNumberToIg) {
  // R 250 and R 300 give the same IG, so the conversion stops rising at 250.
  const struct { float r, ig; } cases[] = {
      {0.0f, -12.349154f}, {100.0f, 107.71442f}, {250.0f, 187.42567f}, {300.0f, 187.42567f}};
  for (const auto& c : cases) {
    float r = c.r, ig = 0.0f;
    SSN_IG(r, ig, 1);
    EXPECT_FLOAT_EQ(ig, c.ig) << c.r;
    EXPECT_EQ(r, c.r);  // R itself is never capped
  }
}

TEST(Calendar, IgToSunspotNumberByBisection) {
  // Each R is a multiple of 274 / 4096 = 0.066894531, the grid left by halving 0 to 274 twelve
  // times: 91.913086 is 1374 steps. IG values at or below about -12.3, the IG of R 0, end on the
  // first step.
  const struct { float ig, r; } cases[] = {
      {200.0f, 249.91797f}, {187.4f, 249.91797f}, {188.0f, 254.73438f}, {189.0f, 271.85938f},
      {100.0f, 91.913086f}, {-20.0f, 0.066894531f}, {-12.3f, 0.066894531f},
  };
  for (const auto& c : cases) {
    float r = -1.0f, ig = c.ig;
    SSN_IG(r, ig, 0);
    EXPECT_EQ(r, c.r) << c.ig;   // bisection values are exact binary fractions
    EXPECT_EQ(ig, c.ig);         // IG is not changed
  }
  // Any direction other than 1 inverts.
  float r = 0.0f, ig = 100.0f;
  SSN_IG(r, ig, 2);
  EXPECT_EQ(r, 91.913086f);
}

TEST(Calendar, IgToSunspotNumberEndsForNonFiniteInput) {
  // Comparisons with NaN are false, so a search that waits for one to come true might not stop.
  // The two range checks would also fail if r itself came back as NaN.
  float r = -1.0f, ig = std::numeric_limits<float>::quiet_NaN();
  SSN_IG(r, ig, 0);
  EXPECT_GE(r, 0.0f);
  EXPECT_LE(r, 274.0f);
}

}  // namespace
}  // namespace qor
