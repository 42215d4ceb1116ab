// The three-hourly ap index file "ap.dat": direct-access text records of
// 39 bytes, record n the day n counted from 1 January 1960 (record 1);
// years divisible by 4 have 366 days. Record layout (38 characters and the
// line end): year, month, day (3I3, not checked), the eight ap values of
// 00-03 .. 21-24 UT (8I3), the daily Ap (F5.1, not used).
#pragma once

#include <cstdint>

#include "model/model_caches.h"
#include "platform/io/array1.h"

namespace qor {

inline constexpr const char* AP_FILE = "ap.dat";
inline constexpr int AP_UNIT = 13;
inline constexpr int AP_RECORD_BYTES = 39;
inline constexpr int AP_FIRST_YEAR = 1960;

// The 13 three-hourly ap values ending with the interval that contains ut
// (hours), oldest first. All -1 when there is no file; ap(1) = -5 when the
// date cannot be served: silently for a year before 1960, less than 13
// intervals of history from 1 January 1960 or a record past the end; with
// one line a run on the message window (told once: `memo`) that names the
// file and the record when the file is there but cannot be opened as a
// file to read, holds no record, or a record needed does not read or holds
// an ap outside 0 to 400.
void APF(int32_t year, int32_t month, int32_t day, float ut, ApFileMemo& memo, Array1<int32_t, 13>& ap);

}  // namespace qor
