#include "dialogs/dialog1_checks.h"

#include <string_view>

#include "core/vocabulary.h"
#include "dialogs/vocabulary.h"
#include "model/geometry/calendar.h"
#include "model/markers.h"

namespace qor {

int32_t tabulation_points(float start, float end, float step) {
  if (!(step > 0.0f)) return 1;
  return int32_t((end - start) / step + 1.0f);
}

namespace {

// The four checks of one date row: 113 year, 114 month, 115 day of month,
// 116 day of year; 0 when the date is valid.
int32_t check_date(const Array1<int32_t, 4>& date) {
  const int32_t year = date(1), month = date(2), day = date(3), doy = date(4);
  if (year < 1900 || year > 2100) return 113;
  if (month < 1 || month > 12) return 114;
  int32_t leap = 0, days = 0;
  LEAPYEAR(year, leap);
  DAYN_MONTH(leap, month, days);
  if (day < 1 || day > days) return 115;
  if (doy < 1 || doy > 365 + leap) return 116;
  return 0;
}

bool is_longitude(int var) { return var == plotvar::LONGITUDE_360 || var == plotvar::LONGITUDE_180; }

// True when the two variables of a contour cannot be combined: the two hours,
// the two longitude forms, a longitude with LT hour (either order).
bool meaningless_pair(int a, int b) {
  auto pair_is = [a, b](auto pa, auto pb) { return (pa(a) && pb(b)) || (pa(b) && pb(a)); };
  auto ut = [](int v) { return v == plotvar::UT_HOUR; };
  auto lt = [](int v) { return v == plotvar::LT_HOUR; };
  auto lon360 = [](int v) { return v == plotvar::LONGITUDE_360; };
  auto lon180 = [](int v) { return v == plotvar::LONGITUDE_180; };
  return pair_is(ut, lt) || pair_is(lon360, lon180) || pair_is(is_longitude, lt);
}

}  // namespace

int32_t DIALOG1_CHECKS(const Dialog1AtOk& box, Settings& s, Dialog1Memory& m) {
  // 1-3: location and altitude
  m.LAST_XLAT = s.XLAT;
  if (box.lat_enabled) {
    if (s.XLAT < -90.0f || s.XLAT > 90.0f) return 111;
  } else {
    s.XLAT = NOT_GIVEN;
  }
  m.LAST_XLONG = s.XLONG;
  if (box.lon_enabled) {
    if (s.XLONG < 0.0f || s.XLONG > 360.0f) return 112;
  } else {
    s.XLONG = NOT_GIVEN;
  }
  m.LAST_HEIGHT = s.fixedHEIGHT;
  if (box.height_enabled) {
    if (s.fixedHEIGHT < 50.0f || s.fixedHEIGHT > 3000.0f) return 121;
  } else {
    s.fixedHEIGHT = NOT_GIVEN;
  }

  // 4: solar indices
  if (s.SOLARMODE == "USER-INPUT") {
    if (box.ssn_text_blank || s.SSNin < 0.0f || s.SSNin > 250.0f) return 119;
    if (s.IGin < -12.3f || s.IGin > 187.4f) return 120;
  } else {
    const bool ssn_varies = s.VAR1NAME == PLOT_VARIABLES[plotvar::SS_NUMBER - 1] ||
                            s.VAR2NAME == PLOT_VARIABLES[plotvar::SS_NUMBER - 1];
    s.SOLARMODE = ssn_varies ? "VARIABLE  " : "OBSERVED  ";
  }

  // 5-8: dates and hours
  m.LAST_UTYEAR = s.UTDATE(1);
  if (box.ut_date_enabled) {
    if (int32_t msg = check_date(s.UTDATE)) return msg;
  } else {
    s.UTDATE(1) = 0;
  }
  m.LAST_UTHOUR = s.UTHOUR;
  if (box.ut_hour_enabled) {
    if (s.UTHOUR < 0.0f || s.UTHOUR >= 24.0f) return 117;
  } else {
    s.UTHOUR = NOT_GIVEN;
  }
  m.LAST_LTYEAR = s.LTDATE(1);
  if (box.lt_date_enabled) {
    if (int32_t msg = check_date(s.LTDATE)) return msg;
  } else {
    s.LTDATE(1) = 0;
  }
  m.LAST_LTHOUR = s.LTHOUR;
  if (box.lt_hour_enabled) {
    if (s.LTHOUR < 0.0f || s.LTHOUR >= 24.0f) return 118;
  } else {
    s.LTHOUR = NOT_GIVEN;
  }

  // 9: the data tables cannot list more than 1400 points
  if (s.TABULATED && box.n1 * box.n2 > 1400) return 18;
  // 10: a topic
  if (s.TOPIC_TYPE(1) + s.TOPIC_TYPE(2) + s.TOPIC_TYPE(3) <= 0) return 1;

  // 11: variable 1. A tabulated run also needs a step chosen in the step
  // list: a list left without a selection reads as 0 (message 6).
  if (!box.single_point) {
    if (s.VAR1NAME.blank()) return 2;
    if (!(s.V1_START < s.V1_END)) return 7;
    if (s.TABULATED && s.V1_END - s.V1_START < s.V1_STEP) return 8;
    if (s.TABULATED && !(s.V1_STEP > 0.0f)) return 6;
  }
  // 12: one location or one variable: done
  if (s.PLOT_TYPE != 2) return 0;

  // 13: contour
  if (s.TOPIC_TYPE(2) == topic2::ALL_TEMPERATURES) return 15;
  if (s.TOPIC_TYPE(3) == topic3::ALL_IONS) return 16;
  if (s.VAR2NAME.blank()) return 3;
  if (s.VAR2NAME == s.VAR1NAME) return 14;
  if ((s.UTDATE(1) == 0 && s.LTDATE(1) == 0) ||
      meaningless_pair(plot_variable_number(s.VAR1NAME.view()), plot_variable_number(s.VAR2NAME.view())))
    return 17;
  if (!(s.V2_START < s.V2_END)) return 12;
  if (s.TABULATED && s.V2_END - s.V2_START < s.V2_STEP) return 13;
  if (s.TABULATED && !(s.V2_STEP > 0.0f)) return 11;
  return 0;
}

}  // namespace qor
