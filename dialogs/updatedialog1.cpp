/*
 * Turns one control event of the main input dialog into settings and brings the other controls
 * into line. The event passes through numbered stages: the control's own value goes into SETTINGS,
 * then the linked hours and dates, the variable rows and the offered lists follow, and last the
 * boxes are shown or blanked. Typed text that cannot be read ends the call after stage 2, so
 * nothing is derived from a half-typed number. The stages share SETTINGS and the Update1Memory
 * record, and their order matters, because later ones read the geographic longitude, the topic
 * types and the control states that earlier ones set.
 */
#include "dialogs/updatedialog1.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/controls.h"
#include "dialogs/correct_text.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog1_rows.h"
#include "dialogs/number_text.h"
#include "dialogs/spin_maps.h"
#include "model/geometry/calendar.h"
#include "model/geometry/geomag.h"
#include "model/markers.h"

namespace qor {

using namespace id101;
using dlg::Dialog;

namespace {

Settings& S = SETTINGS;

bool is_one_of(int c, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), c) != ids.end(); }
bool in_range(int c, int lo, int hi) { return c >= lo && c <= hi; }

// GEOG_LAT, GEOG_LON from XLAT, XLONG in the JMAG system.
void renew_geographic(Update1Memory& M, const ModelConstants& constants) {
  // JMAG 0 means XLAT and XLONG are already geographic; otherwise they are magnetic and GGM
  // converts them. Time conversions use the resulting GEOG_LON and not XLONG, so this must run
  // after each change of position or system.
  if (S.JMAG == 0) {
    M.GEOG_LAT = S.XLAT;
    M.GEOG_LON = S.XLONG;
  } else {
    // GGM gets copies, so the position held in the settings stays as entered.
    float mlat = S.XLAT, mlon = S.XLONG;
    GGM(constants, 1, M.GEOG_LAT, M.GEOG_LON, mlat, mlon);
  }
}

// Rounds to one decimal, the precision the index boxes show: 63.27 becomes 632.7, then 633, then
// 63.3.
float round_tenth(float v) { return float(nint(10.0f * v)) / 10.0f; }

// ---------------------------------------------------------------------------
// Stage 1: a typed number keeps `decimals` decimals. The first "." whose
// (decimals + 1)-th following character is neither blank nor "0" cuts the
// text there; the shortened text goes back into the box.
void trim_decimals(Dialog& d, int box, int decimals) {
  Text<40> t = ctl::text40(d, box);
  // The bound keeps the cut position inside the 40 characters. With one decimal, "12.39" has its
  // point at 2 and is cut at 4, giving "12.3": digits are dropped, not rounded.
  for (std::size_t i = 0; i + std::size_t(decimals) + 1 < t.size(); ++i) {
    if (t[i] != '.') continue;
    const std::size_t cut = i + std::size_t(decimals) + 1;
    // A zero at the cut position leaves the text alone, so "12.304" stays as typed when one
    // decimal is asked for.
    if (t[cut] == ' ' || t[cut] == '0') continue;
    for (std::size_t k = cut; k < t.size(); ++k) t[k] = ' ';
    ctl::set_text(d, box, t.trimmed());
    return;
  }
}

// A typed real: normalised by CORRECT_TEXT and read Fw.d. false for a blank
// text or one that does not read as a number.
bool read_typed(Dialog& d, int box, int w, int decimals, float& v) {
  Text<40> t = ctl::text40(d, box);
  if (t.blank()) return false;
  // The correction works on the local copy; the box keeps what the user typed.
  CORRECT_TEXT(t);
  return read_f(t.view(), w, decimals, v);
}

// ---------------------------------------------------------------------------
// Stage 2, check boxes.

void show_indices_typed(Dialog& d) {
  ctl::enable(d, SSN, true);
  ctl::enable(d, IG, true);
  // Until an index has been given the boxes are opened but their text is left as it is.
  if (S.SSNin != NOT_GIVEN) {
    ctl::set_text(d, SSN, format_f(S.SSNin, 5, 1));
    ctl::set_text(d, IG, format_f(S.IGin, 5, 1));
  }
}

// The two solar boxes exclude each other. The caller names the box that was not clicked and the
// state it must take, since the clicked box already shows its new state. The mode text is padded
// to ten characters, like the other two modes.
void indices_observed(Dialog& d, int other_box, bool other_state) {
  S.SOLARMODE = "OBSERVED  ";
  ctl::check(d, other_box, other_state);
  ctl::blank_disable(d, SSN);
  ctl::blank_disable(d, IG);
}

// Counterpart of indices_observed: the same pairing of boxes, but the index boxes are opened and
// filled from the settings instead of being blanked.
void indices_typed(Dialog& d, int other_box, bool other_state) {
  S.SOLARMODE = "USER-INPUT";
  ctl::check(d, other_box, other_state);
  show_indices_typed(d);
}

void enable_step_lists(Dialog& d) {
  ctl::enable(d, V1_STEP, true);
  // The second step list opens only while the second variable row is in use.
  if (ctl::enabled(d, VAR2)) ctl::enable(d, V2_STEP, true);
}

constexpr int TOPIC_BOX[3] = {TOPIC_BOX1, TOPIC_BOX2, TOPIC_BOX3};
constexpr int TOPIC_LIST[3] = {TOPIC_LIST1, TOPIC_LIST2, TOPIC_LIST3};

// Selects item 1 of group g's list when its item is `reset_when`.
template <typename Pred>
void reset_item_if(Dialog& d, int g, Pred reset_when) {
  if (reset_when(ctl::selection(d, TOPIC_LIST[g - 1]))) ctl::select(d, TOPIC_LIST[g - 1], 1);
}

void topic_box_clicked(Dialog& d, int g) {
  // one group is always on: the next group takes over (1 to 2, 2 to 3, 3 to 1)
  if (!ctl::checked(d, TOPIC_BOX1) && !ctl::checked(d, TOPIC_BOX2) && !ctl::checked(d, TOPIC_BOX3)) {
    // The sum wraps round: group 1 gives 2, group 2 gives 3, and group 3 gives 3 % 3 + 1 = 1.
    const int next = g % 3 + 1;
    ctl::check(d, TOPIC_BOX[next - 1], true);
    ctl::enable(d, TOPIC_LIST[next - 1], true);
  }
  // If the clicked group was the last one on, its box is still unchecked here, so the else branch
  // puts its list back to item 1 and disables it while the next group takes over.
  if (ctl::checked(d, TOPIC_BOX[g - 1])) {
    ctl::enable(d, TOPIC_LIST[g - 1], true);
    // reset the other groups' items that cannot be combined with this group
    auto layer_param = [](int i) { return i > 2; };         // group 1 beyond Ne and fN
    // The lambdas name list items by position, so they must be kept in step with the order of the
    // items in the three topic lists.
    auto any_temperature = [](int i) { return i == 5; };    // group 2 "Any parameters???"
    auto single_ion = [](int i) { return i > 1; };          // group 3 beyond all ions
    if (g == 1) {
      reset_item_if(d, 2, any_temperature);
      reset_item_if(d, 3, single_ion);
    } else if (g == 2) {
      reset_item_if(d, 1, layer_param);
      reset_item_if(d, 3, single_ion);
    } else {
      reset_item_if(d, 1, layer_param);
      reset_item_if(d, 2, any_temperature);
    }
  } else {
    ctl::select(d, TOPIC_LIST[g - 1], 1);
    ctl::enable(d, TOPIC_LIST[g - 1], false);
  }
}

// A topic item that stands alone switches the other two groups off.
void topic_list_changed(Dialog& d, int g) {
  const int item = ctl::selection(d, TOPIC_LIST[g - 1]);
  // Only these items push the other groups out; any other item leaves the boxes as they are. Group
  // 1 has a whole range of them, from FOF2 to TEC_0H, besides ANY_MORE.
  const bool alone = (g == 1 && ((item >= topic1::FOF2 && item <= topic1::TEC_0H) || item == topic1::ANY_MORE)) ||
                     (g == 2 && item == topic2::ANY) || (g == 3 && item == topic3::ANY);
  if (!alone) return;
  for (int other = 1; other <= 3; ++other) {
    if (other == g) continue;
    ctl::check(d, TOPIC_BOX[other - 1], false);
    ctl::select(d, TOPIC_LIST[other - 1], 1);
    ctl::enable(d, TOPIC_LIST[other - 1], false);
  }
}

// The three kind-of-run boxes act as one choice; a click on the checked one
// moves the choice on (0 to 1 to 2 to 0).
void kind_of_run_clicked(Dialog& d, int c, const Update1Memory& M) {
  // One entry changes one other box and never the clicked one, which is enough to leave a single
  // box checked. Example: clicking 1178 when the kind was 0 unchecks ONE_POINT and gives kind 1;
  // clicking it when the kind was already 1 checks CONTOUR and gives kind 2.
  struct Move {
    int box;       // box to set
    bool state;
    int32_t kind;  // new PLOT_TYPE
  };
  // [clicked box - 1177][previous kind]
  static constexpr Move table[3][3] = {
      {{ONE_VARIABLE, true, 1}, {ONE_VARIABLE, false, 0}, {CONTOUR, false, 0}},     // 1177
      {{ONE_POINT, false, 1}, {CONTOUR, true, 2}, {CONTOUR, false, 1}},             // 1178
      {{ONE_POINT, false, 2}, {ONE_VARIABLE, false, 2}, {ONE_POINT, true, 0}},      // 1179
  };
  // The clamp keeps the table index valid whatever the memory holds. The previous kind is the one
  // saved in stage 0, before PLOT_TYPE is overwritten below.
  const int prev = std::clamp(int(M.PREV_PLOT_TYPE), 0, 2);
  const Move& m = table[c - ONE_POINT][prev];
  ctl::check(d, m.box, m.state);
  S.PLOT_TYPE = m.kind;
}

// ---------------------------------------------------------------------------
// Stage 2, typed values and spins. Each returns false when the call ends.

void after_lat_change(Dialog& d, Update1Memory& M, const ModelConstants& constants) {
  // Latitude 45.5 gives spin position 901 - 455 = 446. The geographic position is renewed as well,
  // because in the magnetic system a new latitude can also move the geographic longitude.
  ctl::set_position(d, LAT_SPIN, spin::lat_position(S.XLAT));
  renew_geographic(M, constants);
}

// Reads the box that raised the event, stores the value and moves the matching spin. A false
// result makes UPDATEDIALOG1 return at once, leaving the settings and the linked fields at their
// last readable values. Controls without a case here give true, so that the later stages still run
// for them.
bool typed_value(Dialog& d, int c, Update1Memory& M, const ModelConstants& constants) {
  float v = 0.0f;
  int32_t n = 0;
  // A DateRow holds the control numbers of one row together with pointers to its date and hour in
  // the settings, so one piece of code serves both UT and local time.
  auto row_of = [](int box) -> const DateRow& {
    return is_one_of(box, {UT_YEAR, UT_MONTH, UT_DAY, UT_DOY, UT_HOUR}) ? UT_ROW : LT_ROW;
  };
  switch (c) {
    case LAT: {
      const Text<40> typed = ctl::text40(d, LAT);
      const std::string_view t = trim(typed.view());
      // A lone minus sign or point is the start of a number still being typed, so the last
      // latitude is kept.
      if (t.empty() || t == "-" || t == ".") return false;
      if (!read_typed(d, LAT, 5, 1, v)) return false;
      S.XLAT = v;
      after_lat_change(d, M, constants);
      return true;
    }
    case LON:
      if (!read_typed(d, LON, 5, 1, v)) return false;
      S.XLONG = v;
      ctl::set_position(d, LON_SPIN, spin::lon_position(S.XLONG));
      renew_geographic(M, constants);
      return true;
    case ALT:
      if (!read_typed(d, ALT, 6, 1, v)) return false;
      S.fixedHEIGHT = v;
      ctl::set_position(d, ALT_SPIN, spin::alt_position(S.fixedHEIGHT));
      return true;
    case SSN:
      if (!read_typed(d, SSN, 5, 1, v)) return false;
      S.SSNin = v;
      // The last argument gives the direction: 1 derives the IG index from the sunspot number, and
      // 2, used for the IG box, derives the sunspot number from the index. The derived value is
      // rounded before it is stored, so box and setting agree.
      SSN_IG(S.SSNin, S.IGin, 1);
      S.IGin = round_tenth(S.IGin);
      ctl::set_text(d, IG, format_f_left(S.IGin, 5, 1));
      return true;
    case IG:
      if (!read_typed(d, IG, 5, 1, v)) return false;
      S.IGin = v;
      SSN_IG(S.SSNin, S.IGin, 2);
      S.SSNin = round_tenth(S.SSNin);
      ctl::set_text(d, SSN, format_f_left(S.SSNin, 5, 1));
      return true;
    case UT_HOUR:
    case LT_HOUR: {
      const DateRow& row = row_of(c);
      if (!read_typed(d, c, 5, 2, v)) return false;
      float& hour = S.*row.hour_value;
      hour = v;
      // Hours stay from 0 up to 23.99: -1 becomes 0.00 and 24 becomes 23.99. The box is rewritten
      // along with the setting so that both hold the same hour.
      if (hour < 0.0f) {
        hour = 0.0f;
        ctl::set_text(d, c, "0.00");
      } else if (hour >= 24.0f) {
        hour = 23.99f;
        ctl::set_text(d, c, "23.99");
      }
      set_hour_spin(d, row);
      return true;
    }
    case UT_YEAR:
    case LT_YEAR: {
      const DateRow& row = row_of(c);
      if (!read_i(ctl::text40(d, c).view(), 4, n)) return false;
      (S.*row.date)(1) = n;
      // The spin covers 1900 to 2100 only, for example 2024 at position 2101 - 2024 = 77. A year
      // outside that span is still stored, but the spin stays where it was.
      if (n >= 1900 && n <= 2100) ctl::set_position(d, row.year_spin, spin::year_position(n));
      return true;
    }
    case UT_MONTH:
    case LT_MONTH: {
      const DateRow& row = row_of(c);
      if (!read_i(ctl::text40(d, c).view(), 2, n)) return false;
      // The month is forced into 1 to 12 before it is stored, because the day counts worked out
      // later depend on it.
      if (n <= 0) {
        n = 1;
        ctl::set_text(d, c, "1");
      } else if (n > 12) {
        n = 12;
        ctl::set_text(d, c, "12");
      }
      (S.*row.date)(2) = n;
      ctl::set_position(d, row.month_spin, spin::month_position(n));
      return true;
    }
    case UT_DAY:
    case LT_DAY: {
      const DateRow& row = row_of(c);
      // The day is not limited to the month's length here. Day 31 in a month of 30 gives position
      // 0 for the moment; link_day_of_year in stage 3 then cuts the day to 30 and sets position 1.
      if (ctl::text_blank(d, c) || !read_i(ctl::text40(d, c).view(), 2, n)) return false;
      Array1<int32_t, 4>& date = S.*row.date;
      date(3) = n;
      ctl::set_position(d, row.day_spin, spin::day_position(days_of_month(date(1), date(2)), n));
      return true;
    }
    case UT_DOY:
    case LT_DOY: {
      const DateRow& row = row_of(c);
      if (ctl::text_blank(d, c) || !read_i(ctl::text40(d, c).view(), 3, n)) return false;
      Array1<int32_t, 4>& date = S.*row.date;
      // The upper limit follows the stored year, so 366 is kept in a leap year and becomes 365 in
      // any other.
      const int32_t n_doy = days_of_year(date(1));
      if (n <= 0) {
        n = 1;
        ctl::set_text(d, c, "1");
      } else if (n > n_doy) {
        n = n_doy;
        ctl::set_text(d, c, format_i_left(n, 3));
      }
      date(4) = n;
      // The range is set before the position, since both the number of positions and the position
      // of a given day change with the leap year. Day 1 of a 365-day year is position 365.
      ctl::set_range(d, row.doy_spin, n_doy);
      ctl::set_position(d, row.doy_spin, spin::day_position(n_doy, n));
      return true;
    }
    default:
      return true;
  }
}

// The reverse of typed_value: the spin's position gives the value, which goes into the setting and
// then into the box as text. It has no failure result, so the later stages always follow a spin
// event.
void spin_moved(Dialog& d, int c, Update1Memory& M, const ModelConstants& constants) {
  const int p = ctl::position(d, c);
  auto row_of = [](int spin_id) -> const DateRow& {
    return is_one_of(spin_id, {UT_YEAR_SPIN, UT_MONTH_SPIN, UT_DAY_SPIN, UT_DOY_SPIN, UT_HOUR_SPIN}) ? UT_ROW
                                                                                                      : LT_ROW;
  };
  switch (c) {
    case LAT_SPIN:
      // Position 1 is the top: it gives latitude 90.0, position 901 gives 0.0 and position 1801
      // gives -90.0.
      S.XLAT = spin::lat_value(p);
      ctl::set_text(d, LAT, format_f_left(S.XLAT, 5, 1));
      renew_geographic(M, constants);
      break;
    case LON_SPIN:
      S.XLONG = spin::lon_value(p);
      ctl::set_text(d, LON, format_f_left(S.XLONG, 5, 1));
      renew_geographic(M, constants);
      break;
    case ALT_SPIN:
      S.fixedHEIGHT = spin::alt_value(p);
      ctl::set_text(d, ALT, format_f_left(S.fixedHEIGHT, 6, 1));
      break;
    case UT_YEAR_SPIN:
    case LT_YEAR_SPIN: {
      const DateRow& row = row_of(c);
      (S.*row.date)(1) = spin::year_value(p);
      ctl::set_text(d, row.year, format_i_left((S.*row.date)(1), 4));
      break;
    }
    case UT_MONTH_SPIN:
    case LT_MONTH_SPIN: {
      const DateRow& row = row_of(c);
      (S.*row.date)(2) = spin::month_value(p);
      ctl::set_text(d, row.month, format_i_left((S.*row.date)(2), 2));
      break;
    }
    case UT_DAY_SPIN:
    case LT_DAY_SPIN: {
      const DateRow& row = row_of(c);
      Array1<int32_t, 4>& date = S.*row.date;
      // The stored year and month decide what a position means: in a month of 31 days position 1
      // is day 31 and position 31 is day 1.
      date(3) = spin::day_value(days_of_month(date(1), date(2)), p);
      ctl::set_text(d, row.day, format_i_left(date(3), 2));
      break;
    }
    case UT_DOY_SPIN:
    case LT_DOY_SPIN: {
      const DateRow& row = row_of(c);
      Array1<int32_t, 4>& date = S.*row.date;
      date(4) = spin::day_value(days_of_year(date(1)), p);
      ctl::set_text(d, row.doy, format_i_left(date(4), 3));
      break;
    }
    case UT_HOUR_SPIN:
    case LT_HOUR_SPIN: {
      const DateRow& row = row_of(c);
      // Position 50 gives 47 / 4 = 11.75 hours; position 1 would give 24 and is stored as 23.99,
      // the same top value that typed hours are held to.
      S.*row.hour_value = spin::hour_value(p);
      ctl::set_text(d, row.hour, format_f_left(S.*row.hour_value, 5, 2));
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Stage 3, linked fields within a row.

// The hour of `to` from the hour of `from` at GEOG_LON; shown when its box
// is enabled; its spin follows.
void link_hours(Dialog& d, const DateRow& to, const Update1Memory& M) {
  // The direction is found by comparing addresses, so callers must pass UT_ROW or LT_ROW itself
  // and not a copy.
  if (&to == &LT_ROW) UT_LT_HOUR(M.GEOG_LON, S.UTHOUR, S.LTHOUR);
  else LT_UT_HOUR(M.GEOG_LON, S.UTHOUR, S.LTHOUR);
  // A disabled hour box belongs to a run variable and stays blank, but the setting and the spin
  // follow all the same.
  if (ctl::enabled(d, to.hour)) show_hour(d, to);
  set_hour_spin(d, to);
}

// Year, month or day changed: the day is kept within the month and the day
// of year follows.
void link_day_of_year(Dialog& d, const DateRow& row) {
  // Example: 31 January 2023 with the month changed to 2. The month has 28 days, so the day
  // becomes 28 at spin position 1, the day of year becomes 59 and its spin goes to 365 - 59 + 1 =
  // 307.
  Array1<int32_t, 4>& date = S.*row.date;
  int32_t leap = 0;
  LEAPYEAR(date(1), leap);
  const int32_t n = days_of_month(date(1), date(2));
  ctl::set_range(d, row.day_spin, n);
  ctl::set_range(d, row.doy_spin, 365 + leap);
  if (date(3) > n) {
    date(3) = n;
    ctl::set_text(d, row.day, format_i_left(n, 2));
    ctl::set_position(d, row.day_spin, 1);
  } else {
    ctl::set_position(d, row.day_spin, spin::day_position(n, date(3)));
  }
  // This must follow the cut of the day above, or the day of year would be counted from a day the
  // month does not have.
  DATE_DAY(leap, date(2), date(3), date(4));
  ctl::set_text(d, row.doy, format_i_left(date(4), 3));
  ctl::set_position(d, row.doy_spin, spin::day_position(365 + leap, date(4)));
}

// Day of year changed: month and day follow.
void link_month_day(Dialog& d, const DateRow& row) {
  Array1<int32_t, 4>& date = S.*row.date;
  int32_t leap = 0;
  LEAPYEAR(date(1), leap);
  // Month and day are both results here, taken from the leap flag and the day of year: day 60 is
  // 29 February in a leap year and 1 March otherwise.
  DAY_DATE(leap, date(2), date(3), date(4));
  ctl::set_position(d, row.month_spin, spin::month_position(date(2)));
  ctl::set_text(d, row.month, format_i_left(date(2), 2));
  // The month's length is asked for only now, because DAY_DATE may have changed the month.
  const int32_t n = days_of_month(date(1), date(2));
  ctl::set_range(d, row.day_spin, n);
  ctl::set_position(d, row.day_spin, spin::day_position(n, date(3)));
  ctl::set_text(d, row.day, format_i_left(date(3), 2));
}

void linked_fields(Dialog& d, int c, const Update1Memory& M) {
  // A new longitude, a new coordinate system or a new UT hour keeps UT and moves local time.
  // Latitude counts only in the magnetic system, where it helps to fix the geographic longitude.
  if (is_one_of(c, {GEOGRAPHIC, LON, LON_SPIN, UT_HOUR, UT_HOUR_SPIN}) ||
      (S.JMAG == 1 && is_one_of(c, {LAT, LAT_SPIN})))
    link_hours(d, LT_ROW, M);
  // A changed local hour works the other way and moves UT, with the location kept.
  if (is_one_of(c, {LT_HOUR, LT_HOUR_SPIN})) link_hours(d, UT_ROW, M);
  for (const DateRow* row : {&UT_ROW, &LT_ROW}) {
    if (is_one_of(c, {row->year, row->month, row->day, row->year_spin, row->month_spin, row->day_spin}))
      link_day_of_year(d, *row);
    if (is_one_of(c, {row->doy, row->doy_spin})) link_month_day(d, *row);
  }
}

// ---------------------------------------------------------------------------
// Stage 4, the date of the other row.

void dates_across_rows(Dialog& d, int c, const Update1Memory& M) {
  // The changed side is the source and the other row is the result; a change of location counts as
  // the UT side, so UT is held. The range test covers the location spins and the UT spins by their
  // neighbouring numbers.
  const bool ut_side = is_one_of(c, {GEOGRAPHIC, LAT, LON, UT_YEAR, UT_MONTH, UT_DAY, UT_DOY, UT_HOUR}) ||
                       in_range(c, LAT_SPIN, UT_HOUR_SPIN);
  const bool lt_side = is_one_of(c, {LT_YEAR, LT_MONTH, LT_DAY, LT_DOY, LT_HOUR, LT_HOUR_SPIN}) ||
                       in_range(c, LT_YEAR_SPIN, LT_DOY_SPIN);
  // Controls that touch neither time nor position leave both dates alone.
  if (!ut_side && !lt_side) return;
  Array1<int32_t, 4>& u = S.UTDATE;
  Array1<int32_t, 4>& l = S.LTDATE;
  if (ut_side)
    UT_LT_DATE(M.GEOG_LON, u(1), u(2), u(3), u(4), S.UTHOUR, l(1), l(2), l(3), l(4), S.LTHOUR);
  else
    LT_UT_DATE(M.GEOG_LON, u(1), u(2), u(3), u(4), S.UTHOUR, l(1), l(2), l(3), l(4), S.LTHOUR);
  // The whole date is passed on, since the conversion can cross midnight: 23.00 UT at 30 degrees
  // east is 1.00 local time on the next day. Disabled boxes stay blank while their spins still
  // follow.
  const DateRow& other = ut_side ? LT_ROW : UT_ROW;
  if (ctl::enabled(d, other.year)) show_date(d, other);
  set_date_spins(d, other);
  if (ctl::enabled(d, other.hour)) show_hour(d, other);
  set_hour_spin(d, other);
}

// ---------------------------------------------------------------------------
// Stages 5 to 8: variable rows.

struct VarRow {
  // Control numbers of one variable row, so that the same helpers can serve both rows.
  int label, var, start, end, step;
};
constexpr VarRow ROW1{VAR1_LABEL, VAR1, V1_START, V1_END, V1_STEP};
constexpr VarRow ROW2{VAR2_LABEL, VAR2, V2_START, V2_END, V2_STEP};

void empty_lists(Dialog& d, const VarRow& r) {
  ctl::empty_list(d, r.start);
  ctl::empty_list(d, r.end);
  ctl::empty_list(d, r.step);
}

void enable_row(Dialog& d, const VarRow& r, bool on) {
  for (int id : {r.var, r.start, r.end, r.step}) ctl::enable(d, id, on);
}

// An enabled row without a variable shows "Options listed below:" and
// empty lists.
void blank_row_offers(Dialog& d, const VarRow& r) {
  if (ctl::enabled(d, r.var) && ctl::text_blank(d, r.var)) {
    ctl::set_text(d, r.var, NO_VARIABLE_TEXT);
    empty_lists(d, r);
  }
}

// Sets up the two variable rows for the kind of run: none for a single location, the first for one
// variable, both for a contour. It runs after stage 2, so it sees the PLOT_TYPE and the output
// boxes already settled by the click.
void kind_of_run_rows(Dialog& d) {
  switch (S.PLOT_TYPE) {
    case 0:  // a single location gives graphs only
      ctl::check(d, PLOTTED, true);
      ctl::check(d, TABULATED, false);
      for (const VarRow* r : {&ROW1, &ROW2}) {
        ctl::set_title(d, r->label, "");
        ctl::set_text(d, r->var, "");
        empty_lists(d, *r);
        enable_row(d, *r, false);
      }
      break;
    case 1:
      ctl::set_title(d, VAR1_LABEL, "Variable:");
      ctl::set_title(d, VAR2_LABEL, "");
      enable_row(d, ROW1, true);
      blank_row_offers(d, ROW1);
      // A step matters only for tabulated output. The selection is cleared as well as the list
      // disabled, so no old step stays selected.
      if (!ctl::checked(d, TABULATED)) {
        ctl::clear_selection(d, V1_STEP);
        ctl::enable(d, V1_STEP, false);
      }
      // A second row that is already disabled was emptied before and needs no work.
      if (ctl::enabled(d, VAR2)) {
        ctl::set_text(d, VAR2, "");
        empty_lists(d, ROW2);
        enable_row(d, ROW2, false);
      }
      break;
    default:
      ctl::set_title(d, VAR1_LABEL, "Variable 1:");
      ctl::set_title(d, VAR2_LABEL, "Variable 2:");
      enable_row(d, ROW1, true);
      enable_row(d, ROW2, true);
      blank_row_offers(d, ROW1);
      blank_row_offers(d, ROW2);
      if (!ctl::checked(d, TABULATED)) {
        ctl::clear_selection(d, V1_STEP);
        ctl::clear_selection(d, V2_STEP);
        ctl::enable(d, V1_STEP, false);
        ctl::enable(d, V2_STEP, false);
      }
      break;
  }
}

// Refilling a variable list clears its selection and the text it shows, so
// that a variable the new topics may not offer is not kept: the row then
// shows "Options listed below:" with empty lists (stage 7).
void fill_variable_list(Dialog& d, int list, const VariableListShape& shape) {
  ctl::set_items_count(d, list, shape.count);
  // The offered variables are a run of consecutive numbers beginning at shape.first, so item i is
  // variable first + i - 1.
  for (int i = 1; i <= shape.count; ++i) ctl::set_item(d, list, i, plot_variable_name(shape.first + i - 1).view());
  ctl::clear_selection(d, list);
  ctl::set_text(d, list, "");
}

void variable_lists(Dialog& d, Update1Memory& M) {
  if (S.PLOT_TYPE <= 0) return;
  // A list is refilled only when the offer differs from what was last put in, so that unrelated
  // events do not wipe the chosen variable. Stage 6 empties the remembered shapes to force a
  // refill.
  if (!(M.offered.var1 == M.VAR1_LIST_SHAPE)) {
    fill_variable_list(d, VAR1, M.offered.var1);
    M.VAR1_LIST_SHAPE = M.offered.var1;
  }
  blank_row_offers(d, ROW1);
  if (S.PLOT_TYPE != 2) return;
  if (!(M.offered.var2 == M.VAR2_LIST_SHAPE)) {
    fill_variable_list(d, VAR2, M.offered.var2);
    M.VAR2_LIST_SHAPE = M.offered.var2;
  }
  blank_row_offers(d, ROW2);
}

// Fills the start, end and step lists for the variable shown in the row. Text that names no
// variable, such as the "Options listed below:" line, gives 0 and leaves the lists as they are.
// The default selections rely on RANGE_LISTS giving its values from largest to smallest.
void variable_chosen(Dialog& d, const VarRow& r, int row_number) {
  const int v = plot_variable_number(ctl::text40(d, r.var).view());
  if (v == 0) return;
  const RangeList list = RANGE_LISTS(v, row_number, ctl::enabled(d, TOPIC_LIST2), ctl::enabled(d, TOPIC_LIST3));
  for (int id : {r.start, r.end}) {
    ctl::set_items_count(d, id, list.count);
    for (int i = 1; i <= list.count; ++i)
      ctl::set_item(d, id, i, range_entry_text(list.values[std::size_t(i - 1)]).view());
  }
  ctl::select(d, r.start, list.count);  // default start: the smallest value
  ctl::select(d, r.end, 1);             // default end: the largest
  ctl::set_items_count(d, r.step, list.step_count);
  for (int i = 1; i <= list.step_count; ++i) ctl::set_item(d, r.step, i, list.steps[std::size_t(i - 1)]);
  // For latitude in row 1 the output box decides whether a step is preselected; in the other cases
  // the step list being enabled does.
  const bool select_step = (row_number == 1 && v == plotvar::LATITUDE) ? ctl::checked(d, TABULATED)
                                                                       : ctl::enabled(d, r.step);
  if (select_step) ctl::select(d, r.step, 1);
  else ctl::clear_selection(d, r.step);
}

// ---------------------------------------------------------------------------
// Stage 9: refresh of the location, time and solar boxes.

constexpr int LOCAL_BOXES[] = {LT_YEAR, LT_MONTH, LT_DAY, LT_DOY, LT_HOUR};

// Works in two passes: all location and time boxes are first enabled and filled from the settings,
// then those that the chosen variables or topics make meaningless are blanked. With this order a
// box comes back by itself once its reason for being blank has gone.
void refresh_boxes(Dialog& d) {
  const bool geo = S.JMAG == 0;
  ctl::set_title(d, LAT_LABEL, geo ? "Geo. Latitude (-90,90)" : "Mag. Latitude (-90,90)");
  ctl::enable(d, LAT, true);
  ctl::set_text(d, LAT, format_f_left(S.XLAT, 5, 1));
  ctl::set_title(d, LON_LABEL, geo ? "Geo. Longitude (0,360)" : "Mag. Longitude (0,360)");
  ctl::enable(d, LON, true);
  ctl::set_text(d, LON, format_f_left(S.XLONG, 5, 1));
  ctl::set_title(d, ALT_LABEL, "Altitude (km)");
  ctl::enable(d, ALT, true);
  ctl::set_text(d, ALT, format_f_left(S.fixedHEIGHT, 6, 1));
  for (const DateRow* row : {&UT_ROW, &LT_ROW}) {
    for (int id : {row->year, row->month, row->day, row->doy, row->hour}) ctl::enable(d, id, true);
    show_date(d, *row);
    show_hour(d, *row);
  }

  // A disabled row counts as having no name, so an old variable cannot blank any box.
  S.VAR1NAME = ctl::enabled(d, VAR1) ? ctl::text40(d, VAR1).view() : std::string_view{};
  S.VAR2NAME = ctl::enabled(d, VAR2) ? ctl::text40(d, VAR2).view() : std::string_view{};
  auto named = [](int v) {
    return S.VAR1NAME == PLOT_VARIABLES[std::size_t(v - 1)] || S.VAR2NAME == PLOT_VARIABLES[std::size_t(v - 1)];
  };
  auto blank_local = [&d] {
    for (int id : LOCAL_BOXES) ctl::blank_disable(d, id);
  };
  if (named(plotvar::ALTITUDE)) {
    ctl::set_title(d, ALT_LABEL, "");
    ctl::blank_disable(d, ALT);
  }
  if (named(plotvar::LATITUDE)) {
    ctl::set_title(d, LAT_LABEL, "");
    ctl::blank_disable(d, LAT);
    // Along a magnetic latitude scan the geographic longitude can change, so there is no single
    // local time to show.
    if (S.JMAG == 1) blank_local();
  }
  if (named(plotvar::LONGITUDE_360) || named(plotvar::LONGITUDE_180)) {
    ctl::set_title(d, LON_LABEL, "");
    ctl::blank_disable(d, LON);
    // With longitude as the variable, local time differs from point to point while UT stays fixed.
    blank_local();
  }
  if (named(plotvar::UT_HOUR)) {
    ctl::blank_disable(d, UT_HOUR);
    blank_local();
  }
  if (named(plotvar::LT_HOUR)) {
    // Here the local date stays open as the fixed input; the local hour is the variable, and the
    // UT date and hour follow from it point by point.
    for (int id : {UT_YEAR, UT_MONTH, UT_DAY, UT_DOY, UT_HOUR, LT_HOUR}) ctl::blank_disable(d, id);
  }

  // solar index
  if (!named(plotvar::SS_NUMBER)) {
    ctl::enable(d, OBSERVED, true);
    ctl::enable(d, USER_INPUT, true);
    // The check box itself is the record of the choice. The mode is applied again because a run
    // over sunspot number may have set it to "VARIABLE  " and disabled the boxes.
    if (ctl::checked(d, USER_INPUT)) {
      indices_typed(d, OBSERVED, false);
      ctl::check(d, USER_INPUT, true);
    } else {
      indices_observed(d, OBSERVED, true);
      ctl::check(d, USER_INPUT, false);
    }
  } else {
    S.SOLARMODE = "VARIABLE  ";
    ctl::enable(d, OBSERVED, false);
    ctl::enable(d, USER_INPUT, false);
    ctl::blank_disable(d, SSN);
    ctl::blank_disable(d, IG);
  }

  // altitude by topic (the tilt items included)
  if (S.TOPIC_TYPE(3) >= topic3::ANY || S.TOPIC_TYPE(1) > topic1::FN || S.TOPIC_TYPE(2) >= topic2::ANY) {
    ctl::set_title(d, ALT_LABEL, "");
    ctl::blank_disable(d, ALT);
  }
}

}  // namespace

void UPDATEDIALOG1(Dialog& d, int c, int /*event*/, Update1Memory& M, const ModelConstants& constants) {
  // Stage 0
  renew_geographic(M, constants);
  if (c == GEOGRAPHIC) {
    const bool geo = ctl::checked(d, GEOGRAPHIC);
    // The numbers in the position boxes stay the same and are now read in the other system, which
    // is why the geographic position is worked out a second time below.
    S.JMAG = geo ? 0 : 1;
    ctl::set_title(d, GEOGRAPHIC, geo ? "Geographic Latitude / Longitude" : "Magnetic Latitude / Longitude");
    if (ctl::enabled(d, LAT)) ctl::set_title(d, LAT_LABEL, geo ? "Geo. Latitude (-90,90)" : "Mag. Latitude (-90,90)");
    if (ctl::enabled(d, LON)) ctl::set_title(d, LON_LABEL, geo ? "Geo. Longitude (0,360)" : "Mag. Longitude (0,360)");
    renew_geographic(M, constants);
  }
  // Saved before stage 2 changes PLOT_TYPE; kind_of_run_clicked needs the old kind to tell a first
  // click from a click on the checked box.
  if (in_range(c, ONE_POINT, CONTOUR)) M.PREV_PLOT_TYPE = S.PLOT_TYPE;

  // Stage 1, every call: the typed-number boxes keep one decimal, the hours
  // two, whichever control raised the event
  for (int box : {LAT, LON, ALT, SSN, IG}) trim_decimals(d, box, 1);
  for (int box : {UT_HOUR, LT_HOUR}) trim_decimals(d, box, 2);

  // Stage 2: the control itself
  switch (c) {
    case OBSERVED:
      if (ctl::checked(d, OBSERVED)) indices_observed(d, USER_INPUT, false);
      else indices_typed(d, USER_INPUT, true);
      break;
    case USER_INPUT:
      if (ctl::checked(d, USER_INPUT)) indices_typed(d, OBSERVED, false);
      else indices_observed(d, OBSERVED, true);
      break;
    case PLOTTED:
      // At least one output must stay on, so switching off the only one turns the table on, and a
      // table needs its step lists.
      if (!ctl::checked(d, PLOTTED) && !ctl::checked(d, TABULATED)) {
        ctl::check(d, TABULATED, true);
        enable_step_lists(d);
      }
      break;
    case TABULATED:
      // A click on the table box always leaves the plot on, whichever way the table goes. Stage 5
      // then disables the step lists if the table is off.
      ctl::check(d, PLOTTED, true);
      if (ctl::checked(d, TABULATED)) {
        enable_step_lists(d);
      } else {
        ctl::clear_selection(d, V1_STEP);
        ctl::clear_selection(d, V2_STEP);
      }
      break;
    case TOPIC_BOX1:
    case TOPIC_BOX2:
    case TOPIC_BOX3:
      topic_box_clicked(d, c - TOPIC_BOX1 + 1);
      break;
    case TOPIC_LIST1:
    case TOPIC_LIST2:
    case TOPIC_LIST3:
      topic_list_changed(d, c - TOPIC_LIST1 + 1);
      break;
    case ONE_POINT:
    case ONE_VARIABLE:
    case CONTOUR:
      kind_of_run_clicked(d, c, M);
      break;
    case LAT_SPIN: case LON_SPIN: case ALT_SPIN:
    case UT_YEAR_SPIN: case UT_MONTH_SPIN: case UT_DAY_SPIN: case UT_DOY_SPIN: case UT_HOUR_SPIN:
    case LT_YEAR_SPIN: case LT_MONTH_SPIN: case LT_DAY_SPIN: case LT_DOY_SPIN: case LT_HOUR_SPIN:
      spin_moved(d, c, M, constants);
      break;
    default:
      // Also reached by controls that have no value to type, such as the coordinate box and the
      // variable lists; they pass through to the later stages.
      if (!typed_value(d, c, M, constants)) return;
      break;
  }

  // Stages 3 and 4: linked fields and dates
  linked_fields(d, c, M);
  dates_across_rows(d, c, M);

  // Stage 5: kind of run and output switches
  if (in_range(c, PLOTTED, CONTOUR)) kind_of_run_rows(d);

  // Stage 6: topics and offered variables
  const bool topic_event = in_range(c, TOPIC_BOX1, TOPIC_BOX3) || in_range(c, TOPIC_LIST1, TOPIC_LIST3) ||
                           in_range(c, ONE_POINT, CONTOUR);
  if (topic_event) {
    // A group that is off is stored as 0, so it meets none of the topic tests in stage 9.
    for (int g = 1; g <= 3; ++g)
      S.TOPIC_TYPE(g) = ctl::checked(d, TOPIC_BOX[g - 1]) ? ctl::selection(d, TOPIC_LIST[g - 1]) : 0;
    M.offered = OFFERED_VARIABLES(S.TOPIC_TYPE, S.PLOT_TYPE);
    // An offer always has at least five variables, so an empty shape never equals it and stage 7
    // refills the lists even when the offer has not changed.
    M.VAR1_LIST_SHAPE = {};
    M.VAR2_LIST_SHAPE = {};
  }

  // Stage 7: variable lists
  variable_lists(d, M);

  // Stage 8: a variable chosen
  if (c == VAR1) variable_chosen(d, ROW1, 1);
  if (c == VAR2) variable_chosen(d, ROW2, 2);

  // Stage 9: refresh
  if (in_range(c, TOPIC_BOX1, GEOGRAPHIC) || c == VAR1 || c == VAR2 || topic_event) refresh_boxes(d);
}

}  // namespace qor
