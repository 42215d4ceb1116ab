/*
 * Turns a stored date and hour into what one row of date controls shows, with the same functions
 * serving UT and LT. The row tables name the controls and point into SETTINGS, so the functions
 * work on the values current at the call. Boxes and spins are set from the same array, and nothing
 * is kept between calls.
 */
#include "dialogs/dialog1_rows.h"

#include "dialogs/controls.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/number_text.h"
#include "dialogs/spin_maps.h"
#include "model/geometry/calendar.h"

namespace qor {

using namespace id101;

const DateRow UT_ROW{UT_YEAR,      UT_MONTH,      UT_DAY,      UT_DOY,      UT_HOUR,
                     UT_YEAR_SPIN, UT_MONTH_SPIN, UT_DAY_SPIN, UT_DOY_SPIN, UT_HOUR_SPIN,
                     &Settings::UTDATE, &Settings::UTHOUR};
const DateRow LT_ROW{LT_YEAR,      LT_MONTH,      LT_DAY,      LT_DOY,      LT_HOUR,
                     LT_YEAR_SPIN, LT_MONTH_SPIN, LT_DAY_SPIN, LT_DOY_SPIN, LT_HOUR_SPIN,
                     &Settings::LTDATE, &Settings::LTHOUR};

int32_t days_of_month(int32_t year, int32_t month) {
  // The leap flag has to be found first because it goes into the month's length: February has 28
  // days with flag 0 and 29 with flag 1.
  int32_t leap = 0, days = 31;
  LEAPYEAR(year, leap);
  DAYN_MONTH(leap, month, days);
  return days;
}

int32_t days_of_year(int32_t year) {
  int32_t leap = 0;
  LEAPYEAR(year, leap);
  return 365 + leap;
}

void show_date(dlg::Dialog& d, const DateRow& row) {
  const Array1<int32_t, 4>& date = SETTINGS.*row.date;
  ctl::set_text(d, row.year, format_i_left(date(1), 4));
  ctl::set_text(d, row.month, format_i_left(date(2), 2));
  ctl::set_text(d, row.day, format_i_left(date(3), 2));
  ctl::set_text(d, row.doy, format_i_left(date(4), 3));
}

void set_date_spins(dlg::Dialog& d, const DateRow& row) {
  const Array1<int32_t, 4>& date = SETTINGS.*row.date;
  ctl::set_position(d, row.year_spin, spin::year_position(date(1)));
  ctl::set_position(d, row.month_spin, spin::month_position(date(2)));
  // Range before position, since the position is worked out from the same day count: going from
  // March to April shrinks it from 31 to 30.
  const int32_t n_days = days_of_month(date(1), date(2));
  ctl::set_range(d, row.day_spin, n_days);
  ctl::set_position(d, row.day_spin, spin::day_position(n_days, date(3)));
  const int32_t n_doy = days_of_year(date(1));
  ctl::set_range(d, row.doy_spin, n_doy);
  ctl::set_position(d, row.doy_spin, spin::day_position(n_doy, date(4)));
}

void show_hour(dlg::Dialog& d, const DateRow& row) {
  ctl::set_text(d, row.hour, format_f_left(SETTINGS.*row.hour_value, 9, 6));
}

void set_hour_spin(dlg::Dialog& d, const DateRow& row) {
  ctl::set_position(d, row.hour_spin, spin::hour_position(SETTINGS.*row.hour_value));
}

}  // namespace qor
