#include "model/files/solar_indices.h"

#include "model/files/file_reads.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "model/files/file_reads.h"
#include "model/model_caches.h"
#include "model/stop.h"
#include "platform/io/edit_in.h"
#include "platform/io/fixed_text.h"
#include "platform/io/format.h"
#include "platform/io/units.h"

namespace qor {

namespace {

constexpr int kRecordLength = 90;  // only the first 90 characters of a line count
constexpr int kMessageUnit = 0;    // the message window

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An integer field of a record, Iw (an all-blank field reads as 0), read
// straight by its edit descriptor, without a format text.
bool read_int(const std::string& rec, int first_col, int width, int32_t& v) {
  std::int64_t value = 0;
  if (!fmt::read_i(std::string_view(rec).substr(first_col - 1, width), INT32_MIN, INT32_MAX, value).ok()) return false;
  v = static_cast<int32_t>(value);
  return true;
}

// A month field, F6.1 (one implied decimal).
bool read_month(std::string_view field, float& v) { return fmt::read_real(field, 1, 0, v).ok(); }

// The next line of the index file. A line longer than the unit reader
// keeps is still consumed whole, with its first characters kept: only the
// first 90 count.
bool next_line(std::string& line) {
  const IoStatus st = read_line(INDEX_UNIT, line);
  return st.ok() || st.code == iostat::record_overflow;
}

[[noreturn]] void file_fault(const std::string& text) {
  close_unit(INDEX_UNIT);
  stop_program(text);
}

}  // namespace

namespace {

// What a section's parse writes: its facts, the cycle starts and the table
// entries; `made` keeps a note of each as it is written (`fits` is cleared
// when its lines do not fit).
struct SectionOut {
  int32_t& ncycles;
  Array1<int32_t, MAX_CYCLES>& CYCLE_START;
  int32_t& first_year;
  int32_t& nyears;
  IndexTable& table;
  SectionMemo& made;
  bool& fits;
};

// The line, with its line end, added to the memo's text.
void keep_line(SectionOut& out, const std::string& line) {
  SectionMemo& m = out.made;
  if (!out.fits) return;
  if (line.size() + 1 > SectionMemo::TEXT_BYTES - m.text_bytes) {
    out.fits = false;
    return;
  }
  std::memcpy(m.text + m.text_bytes, line.data(), line.size());
  m.text_bytes += static_cast<uint32_t>(line.size());
  m.text[m.text_bytes++] = '\n';
}

// Parses one section from the lines `next` yields, as the file format says;
// structural faults stop the program.
template <typename NextLine>
void parse_section(NextLine next, SectionOut out) {
  int32_t& ncycles = out.ncycles;
  bool in_data = false;
  int32_t previous_year = 0;
  std::string line, rec;  // rec: the line's first 90 characters, blank-padded
  for (;;) {
    if (!next(line)) {
      out.made.at_end = true;
      break;
    }
    keep_line(out, line);
    rec.assign(line, 0, std::min<std::size_t>(line.size(), kRecordLength));
    rec.resize(kRecordLength, ' ');
    if (!is_digit(rec[0])) {
      if (in_data) break;  // the first line after the data ends the section
      continue;            // a header
    }
    // Cycle number (columns 80-83), then year (1-4) and cycle-start month (6-7).
    int32_t cycle = 0;
    if (!read_int(rec, 80, 4, cycle))
      file_fault("File \"IG_SSN.ASC\" constructed wrong. Cycle number unreadable in the line: " +
                 std::string(trim_right(line.substr(0, 83))));
    int32_t year = 0, start_month = 0;
    if (!read_int(rec, 1, 4, year) || !read_int(rec, 6, 2, start_month)) break;
    if (!in_data) {
      in_data = true;
      out.first_year = year;
    } else if (year != previous_year + 1) {
      write_fmt(kMessageUnit, "(A,2I5)", {" iyearpre,iyear=", previous_year, year});
      file_fault("File \"SUNSPT.ASC\" constructed wrong. Data missing.");
    }
    previous_year = year;
    if (ncycles == 0 && cycle != 0) {
      // The first cycle number must fit the cycle-start table (1..MAX_CYCLES).
      if (cycle < 1 || cycle > MAX_CYCLES) {
        write_fmt(kMessageUnit, "(A,2I5)", {" icycle,ncycles=", cycle, ncycles});
        file_fault("File \"SUNSPT.ASC\" constructed wrong. Cycles do not match.");
      }
      ncycles = cycle - 1;
    }

    // Month m in columns 6m+2 .. 6m+7, one implied decimal; six blanks end
    // the year's months.
    const int32_t row = out.nyears + 1;
    int32_t months_read = 0;
    for (int m = 1; m <= 12; ++m) {
      const std::string_view field = std::string_view(rec).substr(6 * m + 1, 6);
      float v = 0.0f;
      if (!read_month(field, v))  // a blank field reads (as 0)
        file_fault("File \"IG_SSN.ASC\" constructed wrong. Month " + std::to_string(m) +
                   " unreadable in the line of year " + std::to_string(year) + ".");
      if (v == 0.0f && field.find_first_not_of(' ') == std::string_view::npos) break;
      if (row <= INDEX_YEARS) {  // years beyond the table stay missing
        out.table(m, row) = v;
        out.made.values(m, row) = v;
        out.made.months[row - 1] = static_cast<uint8_t>(m);
      }
      ++months_read;
    }
    const bool year_complete = months_read == 12;
    // A year whose January is blank is not counted, except on a line that
    // starts a cycle: reading goes on there, and the next year must still
    // land in its own row of the table.
    if (months_read > 0 || start_month != 0) ++out.nyears;

    if (start_month != 0) {
      ++ncycles;
      if (cycle != ncycles) {
        write_fmt(kMessageUnit, "(A,2I5)", {" icycle,ncycles=", cycle, ncycles});
        file_fault("File \"SUNSPT.ASC\" constructed wrong. Cycles do not match.");
      }
      if (ncycles > MAX_CYCLES)
        file_fault("File \"IG_SSN.ASC\" constructed wrong. More than " + std::to_string(MAX_CYCLES) +
                   " solar cycles.");
      out.CYCLE_START(ncycles) = (year - out.first_year) * 12 + start_month;
      out.made.CYCLE_START(ncycles) = out.CYCLE_START(ncycles);
      if (out.made.first_cycle == 0) out.made.first_cycle = ncycles;
    }
    // A year with a blank month ends the section unless it starts a cycle.
    if (!year_complete && start_month == 0) break;
  }
  out.made.ncycles = ncycles;
  out.made.first_year = out.first_year;
  out.made.nyears = out.nyears;
}

}  // namespace

void READSSN(SectionMemo& memo, int32_t kind, int32_t& ncycles, Array1<int32_t, MAX_CYCLES>& CYCLE_START,
             int32_t& first_year, int32_t& nyears, IndexTable& table, int32_t& ierr) {
  ncycles = 0;
  first_year = 0;
  nyears = 0;
  ierr = 0;
  if (kind == 1) {
    if (!open_unit(INDEX_UNIT, INDEX_FILE, {FileStatus::old_file, Access::sequential, 0, Action::read}).ok()) {
      ierr = 1;
      return;
    }
    rewind_unit(INDEX_UNIT);
  }

  // The section is parsed only when its lines differ from those of the
  // last parse of its kind: the same lines make the same section, which is
  // then written from the memo (the file is read anew at every UT date).
  const std::string_view kept(memo.text, memo.valid ? memo.text_bytes : 0);
  std::size_t same = 0;  // bytes of the memo's lines that the file repeats
  std::string line;
  bool pending = false, more = true;  // a line read that differs; lines left
  while (same < kept.size()) {
    const std::size_t end = kept.find('\n', same);
    if (!(more = next_line(line))) break;
    if (line != kept.substr(same, end - same)) {
      pending = true;
      break;
    }
    same = end + 1;
  }
  bool repeated = memo.valid && same == kept.size();
  if (repeated && memo.at_end && (more = next_line(line))) {  // the file went on where it ended
    pending = true;
    repeated = false;
  }
  if (repeated) {
    ncycles = memo.ncycles;
    first_year = memo.first_year;
    nyears = memo.nyears;
    for (int32_t c = memo.first_cycle; c >= 1 && c <= memo.ncycles; ++c) CYCLE_START(c) = memo.CYCLE_START(c);
    for (int32_t row = 1; row <= INDEX_YEARS; ++row)
      for (int m = 1; m <= memo.months[row - 1]; ++m) table(m, row) = memo.values(m, row);
  } else {
    // The lines the file repeats (copied out: the memo is made anew in
    // place), the one that differs, then the rest.
    const std::string again(kept.substr(0, same));
    std::size_t replayed = 0;
    auto next = [&](std::string& out) {
      if (replayed < again.size()) {
        const std::size_t end = again.find('\n', replayed);
        out.assign(again, replayed, end - replayed);
        replayed = end + 1;
        return true;
      }
      if (pending) {
        pending = false;
        out = line;
        return true;
      }
      return more && next_line(out);
    };
    memo.valid = false;  // until the parse has come through
    memo.at_end = false;
    memo.text_bytes = 0;
    memo.first_cycle = 0;
    std::fill(std::begin(memo.months), std::end(memo.months), uint8_t{0});
    bool fits = true;
    parse_section(next, {ncycles, CYCLE_START, first_year, nyears, table, memo, fits});
    memo.valid = fits;
  }
  if (kind == 2) close_unit(INDEX_UNIT);
}

void PRED_INDEX(const float* x, const float* y, int32_t skip, int32_t n, Array1<float, 5>& results) {
  const int32_t ns = skip == 0 ? 7 : skip - 1;
  const float m = static_cast<float>(n - ns);
  float sx = 0.0f, sy = 0.0f, sxy = 0.0f, sxx = 0.0f, syy = 0.0f;
  for (int32_t i = ns + 1; i <= n; ++i) {
    const float xi = x[i - 1], yi = y[i - 1];
    sx += xi;
    sy += yi;
    sxy += xi * yi;
    sxx += xi * xi;
    syy += yi * yi;
  }
  const float x0 = results(3);
  const float xmean = sx / m;
  results(1) = sy / m;
  const float b = (sxy * m - sy * sx) / (sxx * m - sx * sx);
  results(2) = b;
  results(3) = (x0 - xmean) * b + results(1);
  const float vx = (sxx * m - sx * sx) / ((m - 1.0f) * m);
  const float vy = (syy * m - sy * sy) / ((m - 1.0f) * m);
  const float s = std::sqrt(std::fabs((m - 1.0f) * (vy - b * b * vx) / (m - 2.0f)));
  const float q = std::fabs((x0 - xmean) * (x0 - xmean) / ((m - 1.0f) * vx) + 1.0f / m + 1.0f);
  // 1.812: Student's t, one-sided 95 %, 10 degrees of freedom.
  results(4) = 1.812f * s * std::sqrt(q);
  results(5) = 1.812f * s / std::sqrt((m - 1.0f) * std::fabs(vx));
}

namespace {

// Only the marker means missing: a negative IG is an observed value, also
// in the prediction walk.
bool observed(float v) { return v > MISSING_INDEX; }

// Predicts the missing months of the last cycle, walking from its first
// month to December of its twelfth year (from December of the year before
// when the cycle began in December): each missing month from the last
// observed value by regression over the same phase of cycles 8 onward. The
// month to predict is taken at its own distance from the cycle start, also
// when an earlier gap in the cycle was followed by observed months.
void predict_last_cycle(IndexData& d) {
  const int32_t n = d.ncycles;
  // The regression needs cycles 8 .. n-1 and at least three of them.
  if (n < 1 || n - 1 - 7 < 3) return;
  const int32_t s = d.CYCLE_START(n);
  const int32_t ys = d.first_year + s / 12;
  const int32_t last_t = d.month_number(ys + 11, 12);
  float x[MAX_CYCLES], y[MAX_CYCLES];
  bool have_last = false;
  float last = 0.0f;
  int32_t last_offset = 0;
  for (int32_t t = s; t <= last_t; ++t) {
    if (!IndexData::in_table(t)) continue;
    const float v = d.value(t);
    if (observed(v)) {
      last = v;
      last_offset = t - s;
      have_last = true;
      continue;
    }
    if (!have_last) continue;  // nothing to predict from yet: stays missing
    bool usable = true;
    for (int32_t k = 1; k <= n - 1; ++k) {
      x[k - 1] = d.value(d.CYCLE_START(k) + last_offset);
      y[k - 1] = d.value(d.CYCLE_START(k) + (t - s));
      if (k >= 8 && (!observed(x[k - 1]) || !observed(y[k - 1]))) usable = false;
    }
    if (!usable) continue;
    Array1<float, 5> r{};
    r(3) = last;
    PRED_INDEX(x, y, 0, n - 1, r);
    if (!std::isfinite(r(3)) || !std::isfinite(r(4))) continue;
    const int32_t month = (t - 1) % 12 + 1, year = (t - 1) / 12 + 1;
    d.INDEX_TABLE(month, year) = r(3);
    d.PRED_ERR_TABLE(month, year) = r(4);
  }
}

}  // namespace

void CAL_IG_SSN(IndexData& d, int32_t kind, int32_t year, int32_t month, int32_t day, float ttt,
                Array1<float, 3>& values, float& half_width, int32_t& ierr) {
  d.INDEX_TABLE.fill(MISSING_INDEX);
  d.PRED_ERR_TABLE.fill(0.0f);
  values = {{MISSING_INDEX, MISSING_INDEX, MISSING_INDEX}};
  half_width = 0.0f;  // also for the early returns: no stale error of another date
  const int32_t mid = month == 2 ? 14 : 15;

  READSSN(d.sections[kind == 1 ? 0 : 1], kind, d.ncycles, d.CYCLE_START, d.first_year, d.nyears, d.INDEX_TABLE, ierr);
  if (ierr == 1) return;
  if (d.nyears == 0 || year < d.first_year) return;  // no data, or before the section
  const int32_t t = d.month_number(year, month);
  if (year == d.first_year && !observed(d.value(t))) return;

  // The neighbouring month: the previous one before the middle, else the next.
  const int32_t tn = day < mid ? t - 1 : t + 1;
  auto read_pair = [&](float& wm, float& wn) {
    wm = d.value(t);
    wn = tn >= 1 ? d.value(tn) : MISSING_INDEX;
    if (!observed(wn) && year == d.first_year) wn = wm;
  };
  float wm = 0.0f, wn = 0.0f;
  read_pair(wm, wn);
  half_width = 0.0f;
  if (!observed(wm) || !observed(wn)) {
    predict_last_cycle(d);
    read_pair(wm, wn);
    half_width = d.error(t);
  }

  // Only one month with a value (at the end of the prediction walk): that
  // value stands for both, as at the start of the table.
  if (observed(wm) && !observed(wn)) wn = wm;
  if (!observed(wm) && observed(wn)) {
    wm = wn;
    half_width = d.error(tn);
  }
  float wd = MISSING_INDEX;
  if (observed(wm)) wd = day < mid ? (wm - wn) * ttt + wn : (wn - wm) * ttt + wm;
  values = {{wm, wn, wd}};
}

namespace {

// Copies GET_SOLAR_ACTIVITY's result, all but the error code, between the
// block and the memo (both name its parts alike).
template <typename From, typename To>
void copy_activity(const From& from, To& to) {
  to.RZAR = from.RZAR;
  to.ARIG = from.ARIG;
  to.SSN_PRED_ERR = from.SSN_PRED_ERR;
  to.IG_PRED_ERR = from.IG_PRED_ERR;
  to.SSN_STATUS = from.SSN_STATUS;
  to.IG_STATUS = from.IG_STATUS;
}

Text<10> status_of(float day_value, float pred_err) {
  if (day_value == MISSING_INDEX) return Text<10>(INDEX_STATUS.FAILED);
  return Text<10>(pred_err == 0.0f ? INDEX_STATUS.OBSERVED : INDEX_STATUS.PREDICTED);
}

}  // namespace

void GET_SOLAR_ACTIVITY(const TimeSeason& T, SolarIndex& S, IndexData& index_data, ActivityMemo& memo,
                        int32_t& ierr) {
  const float year = static_cast<float>(T.IYEAR), day = static_cast<float>(T.IDAY_YEAR);

  if (!S.SSN_STATUS.blank() && year == memo.year && day == memo.day) {
    copy_activity(memo, S);
    ierr = memo.ierr;
    return;
  }
  memo.year = year;
  memo.day = day;

  ierr = 0;
  // Both index kinds come from one opening of the index unit.
  std::lock_guard<std::recursive_mutex> turn(model_file_lock());
  CAL_IG_SSN(index_data, 1, T.IYEAR, T.MONTH, T.IDAY_MON, T.ttt, S.ARIG, S.IG_PRED_ERR, ierr);
  const bool ig_section_read = index_data.nyears > 0;  // the facts of the section just read
  if (ierr == 0) {
    int32_t ierr2 = 0;
    CAL_IG_SSN(index_data, 2, T.IYEAR, T.MONTH, T.IDAY_MON, T.ttt, S.RZAR, S.SSN_PRED_ERR, ierr2);
    // Not a single year in either section (an empty file, or one of other
    // text): the index file is missing as far as the run goes.
    if (!ig_section_read && index_data.nyears == 0) ierr = 1;
  }
  if (ierr == 0) {
    S.IG_STATUS = status_of(S.ARIG(3), S.IG_PRED_ERR);
    S.SSN_STATUS = status_of(S.RZAR(3), S.SSN_PRED_ERR);
    const bool ig_failed = S.IG_STATUS == INDEX_STATUS.FAILED;
    const bool ssn_failed = S.SSN_STATUS == INDEX_STATUS.FAILED;
    if (ig_failed && ssn_failed) {
      ierr = 2;
    } else if (ig_failed) {
      // IG(R) = -12.349154 + (1.4683266 - 0.0026769089 R) R, without the cap on R.
      for (int i = 1; i <= 3; ++i) {
        const float r = S.RZAR(i);
        S.ARIG(i) = observed(r) ? -12.349154f + (1.4683266f - 0.0026769089f * r) * r : MISSING_INDEX;
      }
      S.IG_STATUS = S.SSN_STATUS;
    } else if (ssn_failed) {
      for (int i = 1; i <= 3; ++i) {
        const float g = S.ARIG(i);
        float r = 33.52f * std::sqrt(std::fabs(g) + 85.12f) - 408.99f;
        if (r < 0.0f) r = 0.0f;
        S.RZAR(i) = observed(g) ? r : MISSING_INDEX;
      }
      S.SSN_STATUS = S.IG_STATUS;
    }
  }

  copy_activity(S, memo);
  memo.ierr = ierr;
}

}  // namespace qor
