#include "model/geometry/calendar.h"

#include <cmath>

#include "model/math/wrap.h"

namespace qor {

void LEAPYEAR(int32_t year, int32_t& leap) {
  // Integer division truncates toward zero: divisible when (y / n) * n == y.
  leap = 0;
  if ((year / 4) * 4 == year) leap = 1;
  if ((year / 100) * 100 == year) leap = 0;
  if ((year / 400) * 400 == year) leap = 1;
}

void DAYN_MONTH(int32_t leap, int32_t month, int32_t& days) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return;
  days = kDays[month - 1] + (month == 2 ? leap : 0);
}

void DATE_DAY(int32_t leap, int32_t month, int32_t day, int32_t& doy) {
  if (month > 12 || day <= 0 || month <= 0) return;
  int32_t n = 0;
  DAYN_MONTH(leap, month, n);
  if (day > n) return;
  int32_t sum = day;
  for (int32_t m = 1; m < month; ++m) {
    DAYN_MONTH(leap, m, n);
    sum += n;
  }
  doy = sum;
}

void DAY_DATE(int32_t leap, int32_t& month, int32_t& day, int32_t doy) {
  if (doy <= 0 || doy > 365 + leap) return;
  int32_t rest = doy;
  for (int32_t m = 1; m <= 12; ++m) {
    month = m;
    day = rest;
    int32_t n = 0;
    DAYN_MONTH(leap, m, n);
    rest -= n;
    if (rest <= 0) break;
  }
}

namespace {

constexpr float kHourMin = 0.00001f, kHourMax = 23.99999f;

float clamp_hour(float h) {
  if (h < kHourMin) return kHourMin;
  if (h > kHourMax) return kHourMax;
  return h;
}

// Brings h into [0, 24) by whole days, first down, then up; a non-finite
// hour is left to the clamp.
float wrap_day(float h) { return wrap_up(wrap_down(h, 24.0f), 24.0f); }

int32_t days_in_year(int32_t year) {
  int32_t leap = 0;
  LEAPYEAR(year, leap);
  return 365 + leap;
}

// Shifts a date (year, month, day, doy) one day back (step -1) or ahead (+1).
void shift_one_day(int32_t year, int32_t doy, int32_t step, int32_t& oyear, int32_t& omonth,
                   int32_t& oday, int32_t& odoy) {
  const int32_t d = doy + step;
  if (step < 0 && d == 0) {
    oyear = year - 1;
    omonth = 12;
    oday = 31;
    odoy = days_in_year(year - 1);
  } else if (step > 0 && d > days_in_year(year)) {
    oyear = year + 1;
    omonth = 1;
    oday = 1;
    odoy = 1;
  } else {
    oyear = year;
    odoy = d;
    int32_t leap = 0;
    LEAPYEAR(year, leap);
    DAY_DATE(leap, omonth, oday, odoy);
  }
}

// Offset (h) between the date line of UT and LT, and the hour that decides
// whether the dates differ: west of Greenwich (lon > 180) the UT hour, east
// the LT hour.
void date_offset(float lon, float ut, float lt, float& offset, float& test_hour) {
  if (lon > 180.0f) {
    offset = (360.0f - lon) / 15.0f;
    test_hour = ut;
  } else {
    offset = lon / 15.0f;
    test_hour = lt;
  }
}

// The date of the other clock from a date (year, month, day, doy): the same
// date when the test hour is at or past the date-line offset, else that
// date shifted one day by `step`.
void other_clock_date(float lon, float ut, float lt, int32_t step, int32_t year, int32_t month, int32_t day,
                      int32_t doy, int32_t& oyear, int32_t& omonth, int32_t& oday, int32_t& odoy) {
  float offset = 0.0f, test_hour = 0.0f;
  date_offset(lon, ut, lt, offset, test_hour);
  if (test_hour >= offset) {
    oyear = year;
    omonth = month;
    oday = day;
    odoy = doy;
  } else {
    shift_one_day(year, doy, step, oyear, omonth, oday, odoy);
  }
}

}  // namespace

void UT_LT_HOUR(float lon, float ut, float& lt) {
  const float u = clamp_hour(ut);
  lt = clamp_hour(wrap_day(lon / 15.0f + u));
}

void LT_UT_HOUR(float lon, float& ut, float lt) {
  const float l = clamp_hour(lt);
  // First up, then down: an hour that rounds up to 24 on the way up ends at 0.
  ut = clamp_hour(wrap_down(wrap_up(l - lon / 15.0f, 24.0f), 24.0f));
}

void UT_LT_DATE(float lon, int32_t uyear, int32_t umonth, int32_t uday, int32_t udoy, float ut,
                int32_t& lyear, int32_t& lmonth, int32_t& lday, int32_t& ldoy, float lt) {
  // West: local date one day behind; east: one day ahead.
  other_clock_date(lon, ut, lt, lon > 180.0f ? -1 : +1, uyear, umonth, uday, udoy, lyear, lmonth, lday, ldoy);
}

void LT_UT_DATE(float lon, int32_t& uyear, int32_t& umonth, int32_t& uday, int32_t& udoy, float ut,
                int32_t lyear, int32_t lmonth, int32_t lday, int32_t ldoy, float lt) {
  // East: UT date one day behind the local date; west: one day ahead.
  other_clock_date(lon, ut, lt, lon > 180.0f ? +1 : -1, lyear, lmonth, lday, ldoy, uyear, umonth, uday, udoy);
}

namespace {

// IG(R) = -12.349154 + (1.4683266 - 0.0026769089 R) R, in this order.
float ig_of_r(float r) { return (1.4683266f - 0.0026769089f * r) * r - 12.349154f; }

}  // namespace

void SSN_IG(float& r, float& ig, int32_t dir) {
  if (dir == 1) {
    const float rr = r > 250.0f ? 250.0f : r;
    ig = ig_of_r(rr);
    return;
  }
  float g = ig;
  if (ig > 189.0f) g = 187.4f;
  if (ig < -12.3f) g = -12.3f;
  float lo = 0.0f, hi = 274.0f;
  // IG is monotonic on [0, 274] and g lies in its range, so the halving ends
  // within a dozen steps; the cap only guards a non-finite ig.
  for (int step = 0; step < 64; ++step) {
    r = (hi + lo) * 0.5f;
    const float v = ig_of_r(r);
    if (std::fabs(g - v) < 0.05f) return;
    if (v > g)
      hi = r;
    else
      lo = r;
  }
}

}  // namespace qor
