#include "model/files/ap_file.h"

#include "model/files/file_reads.h"

#include <algorithm>
#include <string>

#include "platform/io/format.h"
#include "platform/io/units.h"

namespace qor {

namespace {

bool leap_by_four(int32_t year) { return year % 4 == 0; }

constexpr int32_t AP_MAX = 400;  // ap values lie in 0 .. 400

enum class DayRead { ok, past_end, damaged };

// One record of "ap.dat": the eight three-hourly values of day n (from 1).
// A record that does not read, or holds an ap outside 0 .. 400, is damaged;
// `why` says how.
DayRead read_day(int32_t n, Array1<int32_t, 8>& values, std::string& why) {
  int32_t year = 0, month = 0, day = 0;
  float daily_ap = 0.0f;
  const IoStatus st = read_direct(AP_UNIT, n, "(3I3,8I3,F5.1)", {year, month, day, values, daily_ap});
  if (st.code == iostat::bad_record) return DayRead::past_end;
  if (!st.ok()) {
    why = st.message;
    return DayRead::damaged;
  }
  for (int32_t v : values)
    if (v < 0 || v > AP_MAX) {
      why = "ap value " + std::to_string(v) + " outside 0 to " + std::to_string(AP_MAX);
      return DayRead::damaged;
    }
  return DayRead::ok;
}

// One line a run on the message window (the unit of the storm model's
// messages) about an "ap.dat" that is there but cannot be used.
void tell_once(ApFileMemo& memo, const std::string& fault) {
  if (memo.told) return;
  memo.told = true;
  write_list(kDefaultOutput, {fault + "; no storm correction where it is needed"});
}

std::string record_fault(int32_t n, const std::string& why) {
  return std::string(AP_FILE) + " record " + std::to_string(n) + ": " + why;
}

}  // namespace

void APF(int32_t year, int32_t month, int32_t day, float ut, ApFileMemo& memo, Array1<int32_t, 13>& ap) {
  for (int32_t& v : ap) v = -1;
  std::lock_guard<std::recursive_mutex> turn(model_file_lock());
  const IoStatus opened = open_unit(AP_UNIT, AP_FILE, {FileStatus::old_file, Access::direct, AP_RECORD_BYTES, Action::read});
  if (opened.code == iostat::not_found) return;  // no file: no storm correction
  if (!opened.ok()) {
    tell_once(memo, opened.message);
    ap(1) = -5;
    return;
  }
  auto fail = [&ap] {
    ap(1) = -5;
    close_unit(AP_UNIT);
  };
  if (year < AP_FIRST_YEAR || month < 1 || month > 12) return fail();

  // Record of the day, counted from 1 January 1960.
  static constexpr int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t n = 0;
  for (int32_t y = AP_FIRST_YEAR; y < year; ++y) n += leap_by_four(y) ? 366 : 365;
  for (int32_t m = 1; m < month; ++m) n += kMonthDays[m - 1] + (m == 2 && leap_by_four(year) ? 1 : 0);
  n += day;

  // Interval of the UT: 1 for 00-03 UT .. 8 for 21-24 UT.
  const int32_t i = std::clamp(static_cast<int32_t>(ut / 3.0f) + 1, 1, 8);
  if (8 * n + i < 13) return fail();

  // A record before the first is too little history, one past the end a
  // date the file does not reach, unless the file holds no record at all
  // (or its first does not serve either).
  Array1<int32_t, 8> rec{};
  std::string why;
  auto read = [&](int32_t k) {
    if (k < 1) return false;
    const DayRead r = read_day(k, rec, why);
    if (r == DayRead::ok) return true;
    if (r == DayRead::past_end) {
      Array1<int32_t, 8> first{};
      const DayRead r1 = read_day(1, first, why);
      if (r1 == DayRead::past_end) tell_once(memo, std::string(AP_FILE) + " holds no record");
      if (r1 == DayRead::damaged) tell_once(memo, record_fault(1, why));
    } else {
      tell_once(memo, record_fault(k, why));
    }
    return false;
  };

  if (!read(n)) return fail();
  for (int k = 1; k <= i; ++k) ap(13 - i + k) = rec(k);  // values 14-i .. 13

  if (!read(n - 1)) return fail();
  if (i > 4) {
    for (int k = i - 4; k <= 8; ++k) ap(k - i + 5) = rec(k);  // values 1 .. 13-i
  } else {
    for (int k = 1; k <= 8; ++k) ap(5 - i + k) = rec(k);  // values 6-i .. 13-i
    if (!read(n - 2)) return fail();
    for (int k = 4 + i; k <= 8; ++k) ap(k - 3 - i) = rec(k);  // values 1 .. 5-i
  }
  close_unit(AP_UNIT);
}

}  // namespace qor
