/*
 * Runs the main input dialog as a loop: fill the controls, wait for the user, read the controls
 * back, run the checks, and start over after a failure. One dialog object serves the whole loop,
 * so a repeat refills the same controls. Filling has a fixed order: settings are restored and
 * texts prepared first, ranges and lists come before positions and selections, and the date rules
 * come late because they look at enabled states. Reading back covers topics, run kind, switches,
 * variables and coordinate system, and hands the enabled states to the checks.
 */
#include "dialogs/dodialog1.h"

#include <initializer_list>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/controls.h"
#include "dialogs/dialog1_checks.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog1_rows.h"
#include "dialogs/error_dialog.h"
#include "dialogs/number_text.h"
#include "dialogs/resources.h"
#include "dialogs/spin_maps.h"
#include "dialogs/updatedialog1.h"
#include "dialogs/vocabulary.h"
#include "model/markers.h"

namespace qor {

using namespace id101;
using dlg::Dialog;

namespace {

Settings& S = SETTINGS;

// Step 2: what the last OK marked as not given takes its remembered value.
void restore_not_given(const Dialog1Memory& M) {
  // The comparison is exact, so a value is replaced only when it holds the NOT_GIVEN mark and a
  // real entry passes through. This undoes the marks left by the checks, both on a new call and
  // when the dialog is shown again after a failed check.
  auto restore = [](float& v, float last) {
    if (v == NOT_GIVEN) v = last;
  };
  restore(S.XLAT, M.LAST_XLAT);
  restore(S.XLONG, M.LAST_XLONG);
  restore(S.fixedHEIGHT, M.LAST_HEIGHT);
  restore(S.UTHOUR, M.LAST_UTHOUR);
  restore(S.LTHOUR, M.LAST_LTHOUR);
  // A date is marked through its year alone, so the year is all that has to come back; month, day
  // and day of year stay as they stand in the array.
  if (S.UTDATE(1) == 0) S.UTDATE(1) = M.LAST_UTYEAR;
  if (S.LTDATE(1) == 0) S.LTDATE(1) = M.LAST_LTYEAR;
}

// Step 3: the remembered texts of one variable row from its name and range.
struct RowTexts {
  // Held as references, so prepare_row changes SETTINGS and DIALOG1_MEMORY in place and works
  // alike for both rows.
  Text<45>& name;
  float &start, &end, &step;
  Text<40> &name_text, &start_text, &end_text, &step_text;
};

void prepare_row(const RowTexts& r) {
  if (r.name.blank()) {
    r.name_text = NO_VARIABLE_TEXT;
    r.start_text = r.end_text = r.step_text = "";
    return;
  }
  // The general longitude name is replaced in SETTINGS itself by one of two table entries, chosen
  // by the sign of the start: a start of 0 takes LONGITUDE_360, a start of -180 takes
  // LONGITUDE_180. named() compares with those entries, so the general name would not be
  // recognised there.
  if (r.name == "LONGITUDE (Deg)")
    r.name = r.start >= 0.0f ? PLOT_VARIABLES[plotvar::LONGITUDE_360 - 1] : PLOT_VARIABLES[plotvar::LONGITUDE_180 - 1];
  r.name_text = r.name.view().substr(0, 40);
  r.start_text = format_i(int32_t(r.start), 4);
  r.end_text = format_i(int32_t(r.end), 4);
  r.step_text = "";
  // The step text stays blank unless output is tabulated, in line with fill_row, which disables
  // the step list in that case.
  if (S.TABULATED) r.step_text = format_i(int32_t(r.step), r.name == "ALTITUDE (km)" ? 3 : 2);
}

void prepare_texts(Dialog1Memory& M) {
  const RowTexts row1{S.VAR1NAME, S.V1_START, S.V1_END, S.V1_STEP, M.V1NAME_TEXT, M.V1START_TEXT, M.V1END_TEXT,
                      M.V1STEP_TEXT};
  const RowTexts row2{S.VAR2NAME, S.V2_START, S.V2_END, S.V2_STEP, M.V2NAME_TEXT, M.V2START_TEXT, M.V2END_TEXT,
                      M.V2STEP_TEXT};
  // For a single point the step texts are emptied, while the remembered name, start and end texts
  // are left alone.
  if (S.PLOT_TYPE == 0) {
    S.VAR1NAME = "TIME (hrs)";
    M.V1STEP_TEXT = "";
    M.V2STEP_TEXT = "";
    return;
  }
  // This name turns a plot run into a single point. The new PLOT_TYPE is seen by the row 2 test
  // below and by the row test in fill(), so neither row is filled.
  if (S.VAR1NAME == "TIME (hrs)") {
    M.V1NAME_TEXT = "";
    S.PLOT_TYPE = 0;
  } else {
    prepare_row(row1);
  }
  if (S.PLOT_TYPE == 2) prepare_row(row2);
}

// Step 4: topic lists.
void fill_topics(Dialog& d) {
  constexpr int boxes[3] = {TOPIC_BOX1, TOPIC_BOX2, TOPIC_BOX3};
  constexpr int lists[3] = {TOPIC_LIST1, TOPIC_LIST2, TOPIC_LIST3};
  for (int g = 1; g <= 3; ++g) {
    const int list = lists[g - 1];
    // Every list gets its entries and a selection even while its group is off, so a list that is
    // enabled later already has entry 1 chosen.
    ctl::set_items_count(d, list, TOPIC_ITEM_COUNT(g));
    for (int i = 1; i <= TOPIC_ITEM_COUNT(g); ++i) ctl::set_item(d, list, i, TOPIC_ITEMS(g, i).trimmed());
    ctl::select(d, list, 1);
    ctl::check(d, boxes[g - 1], false);
    ctl::enable(d, list, false);
  }
  // Second pass, over the defaults just set: TOPIC_TYPE 0 means the group is off, another value is
  // the entry's number counted from 1.
  for (int g = 1; g <= 3; ++g) {
    if (S.TOPIC_TYPE(g) == 0) continue;
    ctl::check(d, boxes[g - 1], true);
    ctl::enable(d, lists[g - 1], true);
    ctl::select(d, lists[g - 1], S.TOPIC_TYPE(g));
  }
}

// Step 6: spin ranges and steps.
void set_spins(Dialog& d) {
  for (int id : {LAT_SPIN, LON_SPIN, ALT_SPIN}) ctl::enable(d, id, true);
  // The day and day-of-year spins are absent here because their range depends on the date;
  // set_date_spins supplies it. These ranges must be in place before fill_location and fill_dates
  // set positions.
  const std::pair<int, int> ranges[] = {
      {LAT_SPIN, spin::LAT_N},        {LON_SPIN, spin::LON_N},        {ALT_SPIN, spin::ALT_N},
      {UT_YEAR_SPIN, spin::YEAR_N},   {LT_YEAR_SPIN, spin::YEAR_N},   {UT_MONTH_SPIN, spin::MONTH_N},
      {LT_MONTH_SPIN, spin::MONTH_N}, {UT_HOUR_SPIN, spin::HOUR_N},   {LT_HOUR_SPIN, spin::HOUR_N},
  };
  for (auto [id, n] : ranges) ctl::set_range(d, id, n);
  for (int id : {LAT_SPIN, LON_SPIN, ALT_SPIN, UT_YEAR_SPIN, UT_MONTH_SPIN, UT_DAY_SPIN, UT_DOY_SPIN, UT_HOUR_SPIN,
                 LT_YEAR_SPIN, LT_MONTH_SPIN, LT_DAY_SPIN, LT_DOY_SPIN, LT_HOUR_SPIN})
    ctl::set_steps(d, id, 1, 1);
}

// Step 7: one variable row from the remembered texts.
void fill_row(Dialog& d, int var, int start, int end, int step, int row_number, const VariableListShape& offered,
              const Text<40>& name, const Text<40>& start_text, const Text<40>& end_text, const Text<40>& step_text) {
  for (int id : {var, start, end, step}) ctl::enable(d, id, true);
  ctl::set_items_count(d, var, offered.count);
  // The offered variables are a run of consecutive numbers: first 4 with count 3 gives the entries
  // 4, 5 and 6.
  for (int i = 1; i <= offered.count; ++i) ctl::set_item(d, var, i, plot_variable_name(offered.first + i - 1).view());
  const int v = plot_variable_number(name.view());
  // Number 0 means the name is no plot variable, and the range and step lists are then not
  // refilled. Otherwise their entries depend on the variable, the row and whether topic groups 2
  // and 3 are in use.
  if (v != 0) {
    const RangeList list = RANGE_LISTS(v, row_number, S.TOPIC_TYPE(2) != 0, S.TOPIC_TYPE(3) != 0);
    for (int id : {start, end}) {
      ctl::set_items_count(d, id, list.count);
      for (int i = 1; i <= list.count; ++i)
        ctl::set_item(d, id, i, range_entry_text(list.values[std::size_t(i - 1)]).view());
    }
    ctl::set_items_count(d, step, list.step_count);
    for (int i = 1; i <= list.step_count; ++i) ctl::set_item(d, step, i, list.steps[std::size_t(i - 1)]);
  }
  // The remembered texts are selected after the lists are filled, since a selection needs its
  // entry in place.
  ctl::select_text(d, start, start_text.view());
  ctl::select_text(d, end, end_text.view());
  ctl::select_text(d, step, step_text.view());
  ctl::clear_selection(d, var);  // the shown text is the remembered one, not an entry
  ctl::set_text(d, var, trim(name.view()));
  if (!S.TABULATED) ctl::enable(d, step, false);
}

// Step 8: kind of run.
void fill_kind_of_run(Dialog& d) {
  ctl::check(d, ONE_POINT, S.PLOT_TYPE == 0);
  ctl::check(d, ONE_VARIABLE, S.PLOT_TYPE == 1);
  ctl::check(d, CONTOUR, S.PLOT_TYPE == 2);
  // Has to run after fill_row, which enables a whole row. Rows that the run kind does not use are
  // disabled explicitly, because an earlier showing of the same dialog may have left them on. For
  // a contour nothing is enabled here, as fill_row has already done both rows.
  if (S.PLOT_TYPE == 0) {
    ctl::set_title(d, VAR1_LABEL, "");
    ctl::set_title(d, VAR2_LABEL, "");
    for (int id : {VAR1, V1_START, V1_END, V1_STEP, VAR2, V2_START, V2_END, V2_STEP}) ctl::enable(d, id, false);
  } else if (S.PLOT_TYPE == 1) {
    ctl::set_title(d, VAR1_LABEL, "Variable:");
    ctl::set_title(d, VAR2_LABEL, "");
    for (int id : {VAR2, V2_START, V2_END, V2_STEP}) ctl::enable(d, id, false);
  } else {
    ctl::set_title(d, VAR1_LABEL, "Variable 1:");
    ctl::set_title(d, VAR2_LABEL, "Variable 2:");
  }
}

// Tells whether variable v, counted from 1, is on either axis. The location and date steps use it
// to take away the input of a quantity that will vary.
bool named(int v) {
  return S.VAR1NAME == PLOT_VARIABLES[std::size_t(v - 1)] || S.VAR2NAME == PLOT_VARIABLES[std::size_t(v - 1)];
}

// Step 10: location boxes.
void fill_location(Dialog& d) {
  const bool geo = S.JMAG == 0;
  // A quantity on an axis has no fixed value, so its box is disabled. read_back passes that state
  // on, and the checks turn the value into NOT_GIVEN.
  if (!named(plotvar::LATITUDE)) {
    ctl::enable(d, LAT, true);
    ctl::set_text(d, LAT, format_f_left(S.XLAT, 5, 1));
    ctl::set_position(d, LAT_SPIN, spin::lat_position(S.XLAT));
    ctl::set_title(d, LAT_LABEL, geo ? "Geo. Latitude (-90.90)" : "Mag. Latitude (-90.90)");
  } else {
    ctl::set_title(d, LAT_LABEL, "");
    ctl::enable(d, LAT, false);
  }
  if (!named(plotvar::LONGITUDE_360) && !named(plotvar::LONGITUDE_180)) {
    ctl::enable(d, LON, true);
    ctl::set_text(d, LON, format_f_left(S.XLONG, 6, 1));
    ctl::set_position(d, LON_SPIN, spin::lon_position(S.XLONG));
    ctl::set_title(d, LON_LABEL, geo ? "Geo. Longitude (0.360)" : "Mag. Longitude (0.360)");
  } else {
    ctl::set_title(d, LON_LABEL, "");
    ctl::enable(d, LON, false);
  }
  if (!named(plotvar::ALTITUDE)) {
    ctl::enable(d, ALT, true);
    ctl::set_text(d, ALT, format_f_left(S.fixedHEIGHT, 6, 1));
    ctl::set_position(d, ALT_SPIN, spin::alt_position(S.fixedHEIGHT));
  } else {
    ctl::set_title(d, ALT_LABEL, "");
    ctl::enable(d, ALT, false);
  }
  // Comes after the altitude branch above because it overrides it: for these topics the altitude
  // box is emptied and disabled even when altitude is on no axis. In group 1 the topics up to FN
  // and the two tilts keep the box.
  const int32_t t1 = S.TOPIC_TYPE(1);
  if (S.TOPIC_TYPE(3) >= topic3::ANY || S.TOPIC_TYPE(2) >= topic2::ANY ||
      (t1 > topic1::FN && t1 != topic1::TILT_ZENITH && t1 != topic1::TILT_AZIMUTH)) {
    ctl::set_title(d, ALT_LABEL, "");
    ctl::blank_disable(d, ALT);
  }
}

// Step 11: solar index.
void fill_solar(Dialog& d) {
  if (S.SOLARMODE == "VARIABLE  ") {
    // Both buttons are locked in this mode and merely show whether SSNin holds a value.
    ctl::check(d, OBSERVED, S.SSNin == NOT_GIVEN);
    ctl::check(d, USER_INPUT, S.SSNin != NOT_GIVEN);
    ctl::enable(d, OBSERVED, false);
    ctl::enable(d, USER_INPUT, false);
    ctl::blank_disable(d, SSN);
    ctl::blank_disable(d, IG);
  } else if (S.SOLARMODE == "USER-INPUT") {
    ctl::check(d, USER_INPUT, true);
    ctl::check(d, OBSERVED, false);
    ctl::enable(d, SSN, true);
    ctl::enable(d, IG, true);
    // The numbers are written only when both are given. With one missing, both boxes keep their
    // text, so the NOT_GIVEN mark is not shown as a number.
    if (S.SSNin != NOT_GIVEN && S.IGin != NOT_GIVEN) {
      ctl::set_text(d, SSN, format_f_left(S.SSNin, 5, 1));
      ctl::set_text(d, IG, format_f_left(S.IGin, 5, 1));
    }
  } else {
    ctl::check(d, OBSERVED, true);
    ctl::check(d, USER_INPUT, false);
    ctl::blank_disable(d, SSN);
    ctl::blank_disable(d, IG);
  }
}

// Step 12: date and time boxes; the rules add up.
void fill_dates(Dialog& d) {
  auto blank_all = [&d](std::initializer_list<int> ids) {
    for (int id : ids) ctl::blank_disable(d, id);
  };
  const bool lon = named(plotvar::LONGITUDE_360) || named(plotvar::LONGITUDE_180);
  // These rules only take boxes away, so none can undo another. With UT hour as a variable, both
  // hours and the LT date go and the UT date stays; with LT hour it is the UT date that goes; with
  // both on a contour, no date or hour is left.
  if (S.JMAG == 1 && named(plotvar::LATITUDE)) blank_all({LT_YEAR, LT_MONTH, LT_DAY, LT_DOY, LT_HOUR});
  if (named(plotvar::UT_HOUR) || named(plotvar::LT_HOUR)) blank_all({UT_HOUR, LT_HOUR});
  if (lon || named(plotvar::UT_HOUR)) blank_all({LT_YEAR, LT_MONTH, LT_DAY, LT_DOY});
  if (named(plotvar::LT_HOUR)) blank_all({UT_YEAR, UT_MONTH, UT_DAY, UT_DOY});
  if (lon) ctl::enable(d, LT_HOUR, false);
  // The year box stands for its row's whole date, since the rules switch the four date boxes
  // together. Testing the enabled state keeps a box that was just blanked from being filled again.
  for (const DateRow* row : {&UT_ROW, &LT_ROW}) {
    if (ctl::enabled(d, row->year)) {
      show_date(d, *row);
      set_date_spins(d, *row);
    }
  }
  for (const DateRow* row : {&UT_ROW, &LT_ROW}) {
    if (ctl::enabled(d, row->hour)) {
      show_hour(d, *row);
      set_hour_spin(d, *row);
    }
  }
}

// Step 13: the 50 registrations of the change callback.
void register_callback(Dialog& d, Update1Memory& memory, const ModelConstants& constants) {
  // The callback holds references, not copies, so the memory and the constants must outlive the
  // dialog. They do, as both belong to the caller of DODIALOG1, which releases the dialog before
  // it returns.
  const dlg::Callback update = [&memory, &constants](Dialog& dialog, int control, int event) {
    UPDATEDIALOG1(dialog, control, event, memory, constants);
  };
  for (int id : {OBSERVED, USER_INPUT, TOPIC_BOX1, TOPIC_BOX2, TOPIC_BOX3, ONE_POINT, ONE_VARIABLE, CONTOUR, PLOTTED,
                 TABULATED, GEOGRAPHIC})
    dlg::set_callback(d, id, update, dlg::EVENT_CLICKED);
  for (int id : {TOPIC_LIST1, TOPIC_LIST2, TOPIC_LIST3, VAR1, V1_START, V1_END, V1_STEP, VAR2, V2_START, V2_END,
                 V2_STEP})
    dlg::set_callback(d, id, update, dlg::EVENT_SELCHANGE);
  for (int id : {SSN, IG, LAT, LAT_SPIN, LON, LON_SPIN, ALT_SPIN, ALT, UT_YEAR, UT_YEAR_SPIN, UT_MONTH, UT_MONTH_SPIN,
                 UT_DAY, UT_DAY_SPIN, UT_DOY, UT_DOY_SPIN, UT_HOUR, UT_HOUR_SPIN, LT_YEAR, LT_YEAR_SPIN, LT_MONTH,
                 LT_MONTH_SPIN, LT_DAY, LT_DAY_SPIN, LT_DOY, LT_DOY_SPIN, LT_HOUR, LT_HOUR_SPIN})
    dlg::set_callback(d, id, update, dlg::EVENT_CHANGE);
}

// Steps 2 to 13.
void fill(Dialog& d, DialogMemories& memories, const ModelConstants& constants) {
  Dialog1Memory& M = memories.DIALOG1_MEMORY;
  // Must come before everything that shows a value, or the NOT_GIVEN marks and zero years would
  // reach the boxes and spins.
  restore_not_given(M);
  prepare_texts(M);
  fill_topics(d);
  ctl::check(d, PLOTTED, S.PLOTTED);
  ctl::check(d, TABULATED, S.TABULATED);
  set_spins(d);
  // Tested after prepare_texts, which may have set PLOT_TYPE to 0.
  if (S.PLOT_TYPE > 0) {
    const OfferedShapes offered = OFFERED_VARIABLES(S.TOPIC_TYPE, S.PLOT_TYPE);
    fill_row(d, VAR1, V1_START, V1_END, V1_STEP, 1, offered.var1, M.V1NAME_TEXT, M.V1START_TEXT, M.V1END_TEXT,
             M.V1STEP_TEXT);
    if (S.PLOT_TYPE == 2)
      fill_row(d, VAR2, V2_START, V2_END, V2_STEP, 2, offered.var2, M.V2NAME_TEXT, M.V2START_TEXT, M.V2END_TEXT,
               M.V2STEP_TEXT);
  }
  fill_kind_of_run(d);
  const bool geo = S.JMAG == 0;
  ctl::check(d, GEOGRAPHIC, geo);
  ctl::set_title(d, GEOGRAPHIC, geo ? "Geographic Latitude / Longitude" : "Magnetic Latitude / Longitude");
  fill_location(d);
  fill_solar(d);
  fill_dates(d);
  register_callback(d, memories.UPDATEDIALOG1_MEMORY, constants);
}

// A start, end or step list's shown entry read F6.0; no selection reads 0.
float list_number(Dialog& d, int id) {
  float v = 0.0f;
  // Cleared once more after a failed read, so the result is 0 whatever read_f left in v.
  if (!read_f(ctl::text40(d, id).view(), 6, 0, v)) v = 0.0f;
  return v;
}

// Reading back at OK; returns the state the checks need.
Dialog1AtOk read_back(Dialog& d) {
  S.PLOT_TYPE = ctl::checked(d, ONE_POINT) ? 0 : ctl::checked(d, ONE_VARIABLE) ? 1 : 2;
  constexpr int boxes[3] = {TOPIC_BOX1, TOPIC_BOX2, TOPIC_BOX3};
  constexpr int lists[3] = {TOPIC_LIST1, TOPIC_LIST2, TOPIC_LIST3};
  for (int g = 1; g <= 3; ++g) {
    // Each group is reset before its box is looked at, so an unchecked group ends with type 0 and
    // a blank name.
    S.TOPIC_TYPE(g) = 0;
    S.TOPICNAME(g) = "";
    if (!ctl::checked(d, boxes[g - 1])) continue;
    S.TOPIC_TYPE(g) = ctl::selection(d, lists[g - 1]);
    S.TOPICNAME(g) = TOPIC_ITEMS(g, S.TOPIC_TYPE(g));
  }
  S.PLOTTED = ctl::checked(d, PLOTTED);
  S.TABULATED = ctl::checked(d, TABULATED);
  S.VAR1NAME = "";
  S.VAR2NAME = "";
  Dialog1AtOk box{};
  box.n1 = box.n2 = 1;

  auto read_row = [&d](int var, int start, int end, int step, Text<45>& name, float& v_start, float& v_end,
                       float& v_step, int32_t& n) {
    const Text<40> shown = ctl::text40(d, var);
    // The shown text must equal a table entry exactly. If none matches, the name stays blank, the
    // old range is kept and the point count remains 1.
    for (std::string_view pv : PLOT_VARIABLES) {
      if (!shown.equals_exactly(pv)) continue;
      name = pv;
      v_start = list_number(d, start);
      v_end = list_number(d, end);
      v_step = list_number(d, step);
      // From 0 to 24 with step 2 this gives 24 / 2 + 1 = 13 points. A blank step reads as 0 and
      // gives 1.
      n = tabulation_points(v_start, v_end, v_step);
    }
  };
  if (S.PLOT_TYPE > 0) read_row(VAR1, V1_START, V1_END, V1_STEP, S.VAR1NAME, S.V1_START, S.V1_END, S.V1_STEP, box.n1);
  if (S.PLOT_TYPE == 2) read_row(VAR2, V2_START, V2_END, V2_STEP, S.VAR2NAME, S.V2_START, S.V2_END, S.V2_STEP, box.n2);
  S.JMAG = ctl::checked(d, GEOGRAPHIC) ? 0 : 1;

  // Taken after the dialog has closed its run, so boxes that the change callback switched
  // meanwhile count as they stand now.
  box.lat_enabled = ctl::enabled(d, LAT);
  box.lon_enabled = ctl::enabled(d, LON);
  box.height_enabled = ctl::enabled(d, ALT);
  box.ut_date_enabled = ctl::enabled(d, UT_YEAR);
  box.ut_hour_enabled = ctl::enabled(d, UT_HOUR);
  box.lt_date_enabled = ctl::enabled(d, LT_YEAR);
  box.lt_hour_enabled = ctl::enabled(d, LT_HOUR);
  box.ssn_text_blank = ctl::text_blank(d, SSN);
  box.single_point = ctl::checked(d, ONE_POINT);
  return box;
}

}  // namespace

void DODIALOG1(int32_t& result, DialogMemories& memories, const ModelConstants& constants) {
  Dialog d;
  // Nothing was created, so there is nothing to release and result keeps the caller's value.
  if (!dlg::dialog_create(RESOURCE_101.number, d)) return;
  for (;;) {
    fill(d, memories, constants);
    result = dlg::dialog_run_modal(d);
    // Leaves before read_back and the checks. Any result other than EXIT goes on as OK.
    if (result == EXIT) break;
    const Dialog1AtOk box = read_back(d);
    // The checks may already have marked values when one of them fails; the next fill() takes
    // those marks back from the same memory.
    const int32_t message = DIALOG1_CHECKS(box, S, memories.DIALOG1_MEMORY);
    if (message == 0) break;
    DODIALOG3(message, memories.MESSAGE_BUFFER);
  }
  // Both ways out of the loop lead here, so the dialog is released once.
  dlg::dialog_release(d);
}

}  // namespace qor
