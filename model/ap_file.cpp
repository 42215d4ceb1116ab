#include "model/ap_file.h"

#include "model/file_reads.h"

#include <algorithm>

#include "platform/io/format.h"
#include "platform/io/units.h"

namespace qor {

namespace {

bool leap_by_four(int32_t year) { return year % 4 == 0; }

// One record of "ap.dat": the eight three-hourly values of day n.
bool read_day(int32_t n, Array1<int32_t, 8>& values) {
  if (n < 1) return false;
  int32_t year = 0, month = 0, day = 0;
  float daily_ap = 0.0f;
  return read_direct(AP_UNIT, n, "(3I3,8I3,F5.1)", {year, month, day, values, daily_ap}).ok();
}

}  // namespace

void APF(int32_t year, int32_t month, int32_t day, float ut, Array1<int32_t, 13>& ap) {
  for (int32_t& v : ap) v = -1;
  std::lock_guard<std::recursive_mutex> turn(model_file_lock());
  if (!open_unit(AP_UNIT, AP_FILE, {FileStatus::old_file, Access::direct, AP_RECORD_BYTES, Action::read}))
    return;  // no file: no storm correction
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

  Array1<int32_t, 8> rec{};
  if (!read_day(n, rec)) return fail();
  for (int k = 1; k <= i; ++k) ap(13 - i + k) = rec(k);  // values 14-i .. 13

  if (!read_day(n - 1, rec)) return fail();
  if (i > 4) {
    for (int k = i - 4; k <= 8; ++k) ap(k - i + 5) = rec(k);  // values 1 .. 13-i
  } else {
    for (int k = 1; k <= 8; ++k) ap(5 - i + k) = rec(k);  // values 6-i .. 13-i
    if (!read_day(n - 2, rec)) return fail();
    for (int k = 4 + i; k <= 8; ++k) ap(k - 3 - i) = rec(k);  // values 1 .. 5-i
  }
  close_unit(AP_UNIT);
}

}  // namespace qor
