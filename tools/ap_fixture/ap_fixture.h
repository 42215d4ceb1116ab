// Small "ap.dat" files with chosen values for tests: gap-free daily records
// from 1 January 1960, each exactly 39 bytes (38 characters and "\n"):
// year modulo 100, month, day (3I3), the eight three-hourly ap values of
// 00-03 .. 21-24 UT (8I3) and their mean as the daily Ap (F5.1). Years
// divisible by 4 have 366 days, as the reader counts them.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/common/atomic_file.h"

namespace qor::ap_fixture {

struct Date {
  int year, month, day;
};

// Calendar date of record n (1 = 1 January 1960).
inline Date record_date(int n) {
  static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Date d{1960, 1, 1};
  int rest = n;
  for (;;) {
    const int len = d.year % 4 == 0 ? 366 : 365;
    if (rest <= len) break;
    rest -= len;
    ++d.year;
  }
  for (d.month = 1; d.month <= 12; ++d.month) {
    const int len = kMonthDays[d.month - 1] + (d.month == 2 && d.year % 4 == 0 ? 1 : 0);
    if (rest <= len) break;
    rest -= len;
  }
  d.day = rest;
  return d;
}

// One 39-byte record of day n with the given values.
inline std::string record(int n, const std::array<int, 8>& ap) {
  const Date d = record_date(n);
  float sum = 0.0f;
  for (int v : ap) sum += static_cast<float>(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%5.1f\n", d.year % 100, d.month,
                d.day, ap[0], ap[1], ap[2], ap[3], ap[4], ap[5], ap[6], ap[7], sum / 8.0f);
  return buf;
}

// ap value of record n (1-based day) and interval i (1..8).
using ApValue = std::function<int(int n, int i)>;

// Writes `days` records from 1 January 1960; true when the file was written.
inline bool write_file(const std::string& path, int days, const ApValue& value) {
  qor::tools::AtomicFile file(path);
  std::FILE* out = file.open("wb");
  if (!out) return false;
  for (int n = 1; n <= days; ++n) {
    std::array<int, 8> ap{};
    for (int i = 1; i <= 8; ++i) ap[i - 1] = value(n, i);
    const std::string rec = record(n, ap);
    if (std::fwrite(rec.data(), 1, rec.size(), out) != rec.size()) return false;
  }
  std::string error;
  return file.commit(error);
}

// Value that tells record and interval apart: 10 (n mod 10) + i, within I3
// and distinct within any 13 consecutive intervals.
inline int tagged(int n, int i) { return 10 * (n % 10) + i; }

}  // namespace qor::ap_fixture
