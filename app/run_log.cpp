/*
 * Writes the log of a run from its first line to its trailer and, in batch mode, copies the result
 * lines and parts of the header to "TEMP.OUT". The layout is a contract with read_back_log():
 * lines starting with "**" are skipped, three heading lines follow, then result lines are read
 * with DATAFMT until a line does not fit it. The calls therefore have to come in that order, with
 * the rewind after the trailer. A failed statement on a unit ends the program, so callers get no
 * status to test.
 */
#include "app/run_log.h"

#include <string>
#include <vector>

#include "app/io_checks.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/markers.h"
#include "model/files/solar_indices.h"
#include "core/program_stop.h"
#include "model/profile/tec_tilt.h"
#include "platform/io/format.h"

namespace qor {
namespace {

void checked(int unit, const IoStatus& st) { check_io(st, "OUTPUT", unit); }

// One header line to the log and, in batch mode, to "TEMP.OUT".
void both(bool batch_mode, std::string_view format, std::initializer_list<Out> items) {
  // The log comes first: if it refuses the line, the program ends before "TEMP.OUT" is given it.
  checked(LOG_UNIT, write_fmt(LOG_UNIT, format, items));
  if (batch_mode) checked(BATCH_UNIT, write_fmt(BATCH_UNIT, format, items));
}
void log_line(std::string_view format, std::initializer_list<Out> items = {}) {
  both(false, format, items);
}

// The integers of one of lines 12 to 14: a value per quantity, I8 and 2 blanks.
void range_line(const Array1<int32_t, 6>& v) { log_line("('** ',6(I8,2X))", {v}); }

// Line 17 or 19: the variable name (first 26 characters, leading blanks
// removed), start, end, step and loop position.
void variable_line(bool batch_mode, const Text<45>& name, float start, float end, float step,
                   int32_t loop_position) {
  std::string lead = adjust_left(name.view()).substr(0, 26);
  both(batch_mode, "('**  ',A,3F8.2,I4)", {lead, start, end, step, loop_position});
}

}  // namespace

// Replacing the file drops the previous run's log, so a run reads back its own lines only.
void open_log(Text<80>& LOGFILE) {
  LOGFILE = "QORLOG.DAT";
  check_io(open_unit(LOG_UNIT, LOGFILE.trimmed(), {FileStatus::replace}), "OPEN", LOG_UNIT);
  log_line("(A)", {"** QORLOG.DAT"});
}

void write_log_header(const RunValues& rv, bool batch_mode) {
  const Settings& s = SETTINGS;
  std::string names(s.VAR1NAME.trimmed());
  if (s.PLOT_TYPE != 1) names += " and " + std::string(s.VAR2NAME.trimmed());
  log_line("(A,I3,A,A)", {"**  PLOT_TYPE:", s.PLOT_TYPE, " VARIABLE SELECTED: ", names});
  both(batch_mode, "(A,3I3)", {"**  TOPIC_TYPE(1-3) : ", s.TOPIC_TYPE});
  both(batch_mode, "(A,A)", {"**            TOPIC1: ", rv.TOPIC1});
  both(batch_mode, "(A,A)", {"**            TOPIC2: ", rv.TOPIC2});
  both(batch_mode, "(A,A)", {"**            TOPIC3: ", rv.TOPIC3});
  both(batch_mode, "(A)", {"**    YEAR   MONTH    DATE  DAY/YEAR  UT HOUR"});
  both(batch_mode, "('**',4I8,F8.2)", {s.UTDATE, s.UTHOUR});
  both(batch_mode, "(A)", {"**   LYEAR  LMONTH   LDATE LDAY/YEAR  LT HOUR"});
  both(batch_mode, "('**',4I8,F8.2)", {s.LTDATE, s.LTHOUR});
  log_line("(A)", {"** LATITUDE LONGITUDE   UT TIME   LT TIME SS NUMBER  ALTITUDE"});
}

void write_log_ranges(const VariableRanges& r) {
  // Same order as the column titles that end write_log_header(): the start, end and step lines
  // fall under those titles, so a reordering has to be made in both places.
  const Array1<int32_t, 2>* ranges[6] = {&r.LAT_RANGE, &r.LON_RANGE, &r.UT_RANGE,
                                         &r.LT_RANGE,  &r.SSN_RANGE, &r.ALT_RANGE};
  Array1<int32_t, 6> starts{}, ends{};
  for (int q = 1; q <= 6; ++q) {
    starts(q) = (*ranges[q - 1])(1);
    ends(q) = (*ranges[q - 1])(2);
  }
  range_line(starts);
  range_line(ends);
  range_line(r.VAR_STEP);
}

void write_log_total(int32_t NTOTAL) { log_line("(A,I8)", {"**  TOTAL NUMBER OF DATA SETS: ", NTOTAL}); }

void write_log_variables(const RunValues& rv, bool batch_mode) {
  const Settings& s = SETTINGS;
  both(batch_mode, "(A)", {"**  ---VARIABLE 1------------ V1_START V1_END V1_STEP"});
  variable_line(batch_mode, s.VAR1NAME, s.V1_START, s.V1_END, s.V1_STEP, rv.VAR1LOOP);
  both(batch_mode, "(A)", {"**  ---VARIABLE 2------------ V2_START V2_END V2_STEP"});
  variable_line(batch_mode, s.VAR2NAME, s.V2_START, s.V2_END, s.V2_STEP, rv.VAR2LOOP);
  // The three lines are written even when blank, because the read-back reads exactly three after
  // the "**" lines. A title that itself began with "*" would be skipped as header.
  for (int i = 1; i <= 3; ++i) both(batch_mode, "('*',A)", {rv.HEADLINE(i)});
}

// The order of the items is repeated in read_back_log(), and both have to match DATAFMT. With
// PLOT_TYPE 2 and MASK 5 the line holds ten numbers: XVAR1, XVAR2, RESULTS(1) and RESULTS(5) to
// RESULTS(11).
void write_result_line(const RunValues& rv, const Settings& s, const PointOut& point, bool batch_mode) {
  const Array1<float, 11>& r = point.RESULTS;
  const int32_t MASK = rv.MASK;
  // Whole kelvin of the temperatures, -1 for a missing (negative) value.
  Array1<int32_t, 3> t{};
  // The cast drops the fraction, so adding 0.5 rounds: 1234.6 becomes 1235. The sign is tested
  // first, as -0.3 would otherwise come out as 0 instead of -1.
  for (int k = 1; k <= 3; ++k) t(k) = r(k + 1) < 0.0f ? -1 : static_cast<int32_t>(r(k + 1) + 0.5f);

  if (MASK < 1 || MASK > 7) end_program("PROGRAMMING ERROR IN WRITTING UNIT=125!");
  std::vector<Out> items;
  items.reserve(12);
  items.emplace_back(point.XVAR1);
  if (s.PLOT_TYPE == 2) items.emplace_back(point.XVAR2);
  if (MASK & 1) items.emplace_back(r(1));
  if (MASK & 2) items.emplace_back(t);
  if (MASK & 4) items.emplace_back(std::span<const float>(&r(5), 7));
  // Formatted once, written to each unit as write_fmt() would.
  std::string line;
  const IoStatus made = append_records(line, rv.DATAFMT.view(), items);
  const auto write_to = [&](int unit) {
    IoStatus st = made;
    if (made.code != iostat::bad_format) {  // nothing is written under a bad format
      IoStatus written = write_text(unit, line);
      // After any other formatting error the text made so far is still written, and the formatting
      // status, not that of the write, ends the program.
      if (made.ok()) st = std::move(written);
    }
    checked(unit, st);
  };
  write_to(LOG_UNIT);
  if (batch_mode) write_to(BATCH_UNIT);
}

// The lines start with "*" and words where DATAFMT expects a number, which is how the read-back
// finds the end of the results.
void write_trailer(const RunValues& rv, const Settings& s, const ModelContext& m) {
  if (s.PLOT_TYPE > 0) {
    std::vector<Out> mins{"*  VALUE MIN: "}, maxs{"*  VALUE MAX: "};
    for (int t = 1; t <= 3; ++t) {
      // A topic that is off leaves no gap: with topics 1 and 3 on, each line has two numbers, the
      // second for topic 3.
      if (s.TOPIC_TYPE(t) <= 0) continue;
      mins.emplace_back(rv.VMIN(t));
      maxs.emplace_back(rv.VMAX(t));
    }
    checked(LOG_UNIT, write_fmt(LOG_UNIT, "(A,3E12.3)", mins));
    checked(LOG_UNIT, write_fmt(LOG_UNIT, "(A,3E12.3)", maxs));
  }
  const SolarIndex& si = m.point.SOLAR_INDEX;
  if (!(si.SSN_STATUS == INDEX_STATUS.VARIABLE)) {
    std::string label = "*  SMOOTHED SUNSPOT NUMBER FOR THE MONTH (" + std::string(si.SSN_STATUS.trimmed()) + "): ";
    log_line("(A,F6.1)", {label, si.RZAR(1)});
  }
  if (s.PLOT_TYPE == 1 && (s.TOPIC_TYPE(1) == topic1::NE || s.TOPIC_TYPE(1) == topic1::FN)) {
    // With the model state of the last grid point.
    float total = 0, top = 0, bottom = 0, running = 0;
    // Topside option 3 takes the total from CAL_VORTEC(), labelled as having no upper limit; other
    // options use CAL_TEC() up to 1000 km.
    if (m.run.MODEL_OPTIONS.LAYER_OPT(slot::TOPSIDE) == 3) {
      CAL_VORTEC(m, total, top, bottom);
      log_line("(A,F6.1)", {"*  TEC-TOTAL(0~infnit)=", total});
    } else {
      float end = 1000.0f;
      CAL_TEC(m, 50.0f, end, total, top, bottom, running);
      log_line("(A,F6.1)", {"*  TEC-TOTAL(0~1000km)=", total});
    }
  }
}

// Has to follow the last write of the run, since reading then starts from the first line.
void rewind_log() { checked(LOG_UNIT, rewind_unit(LOG_UNIT)); }

// The file stays on disk. Completed and abandoned runs both close it here, before the next
// open_log() uses the unit again.
void close_log() { checked(LOG_UNIT, close_unit(LOG_UNIT, CloseStatus::keep)); }

}  // namespace qor
