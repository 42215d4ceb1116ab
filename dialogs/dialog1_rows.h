// The two date-and-time rows of the main input dialog (UT and LT) as data,
// and the showing of a row's values in its boxes and spins, shared by the
// dialog's fill and its change callback.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "platform/gui/dialog.h"

namespace qor {

struct DateRow {
  int year, month, day, doy, hour;                          // edit boxes
  int year_spin, month_spin, day_spin, doy_spin, hour_spin;  // their spins
  Array1<int32_t, 4> Settings::*date;                       // UTDATE or LTDATE
  float Settings::*hour_value;                              // UTHOUR or LTHOUR
};

extern const DateRow UT_ROW, LT_ROW;

// Days of the month (28 to 31; 31 for a month outside 1..12) and of the year.
int32_t days_of_month(int32_t year, int32_t month);
int32_t days_of_year(int32_t year);

// Year (I4), month (I2), day (I2) and day of year (I3), left-adjusted, in
// the row's four date boxes.
void show_date(dlg::Dialog& d, const DateRow& row);
// Positions of the year and month spins; range (days of the month) and
// position of the day spin; range (365 + leap flag) and position of the
// day-of-year spin.
void set_date_spins(dlg::Dialog& d, const DateRow& row);
// The hour with six decimals (F9.6), left-adjusted, in the row's hour box.
void show_hour(dlg::Dialog& d, const DateRow& row);
// Position of the hour spin from the hour.
void set_hour_spin(dlg::Dialog& d, const DateRow& row);

}  // namespace qor
