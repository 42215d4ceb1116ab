// Solar indices (IG and 12-month smoothed sunspot number R) of the current
// UT date from the index file "IG_SSN.ASC", with the prediction of months
// after the last value by regression over earlier solar cycles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/vocabulary.h"
#include "model/block_types.h"
#include "platform/io/array1.h"

namespace qor {

struct IndexData;  // model/model_caches.h
struct ActivityMemo;

inline constexpr float MISSING_INDEX = -99.0f;  // a month without a value
inline constexpr const char* INDEX_FILE = "IG_SSN.ASC";
inline constexpr int INDEX_UNIT = 12;
inline constexpr int INDEX_YEARS = 352;  // table years: 1749..2100 from 1749
inline constexpr int MAX_CYCLES = 30;

// INDEX_TABLE(month, year): month 1..12, year 1 = the first year of the section.
struct IndexTable {
  float v[INDEX_YEARS][12];
  float& operator()(int month, int year) { return v[year - 1][month - 1]; }
  float operator()(int month, int year) const { return v[year - 1][month - 1]; }
  void fill(float x) { std::fill_n(&v[0][0], INDEX_YEARS * 12, x); }
};

// Pipeline step: fills ARIG, RZAR (month, neighbouring month, day),
// IG_PRED_ERR, SSN_PRED_ERR, IG_STATUS, SSN_STATUS of SOLAR_INDEX for the UT
// date of TIME_SEASON, with the index data and the memo it is handed.
// ierr: 0 available, 1 index file could not be opened or holds not a
// single year of either index (empty, or a file of other text), 2 neither
// index available for the date. Cached by UT year and day of year.
void GET_SOLAR_ACTIVITY(const TimeSeason&, SolarIndex&, IndexData& index_data, ActivityMemo& memo, int32_t& ierr);

// One index for a date: kind 1 IG, 2 sunspot number. values(1..3) := month,
// neighbouring month, day (MISSING_INDEX when not available); half_width :=
// prediction half-width of the month (0 when observed); ierr 1 when the
// file could not be opened.
void CAL_IG_SSN(IndexData& d, int32_t kind, int32_t year, int32_t month, int32_t day, float ttt,
                Array1<float, 3>& values, float& half_width, int32_t& ierr);

// Reads one section of the index file: kind 1 opens the file on INDEX_UNIT
// and reads the IG section; kind 2 continues with the sunspot section and
// closes the file. Structural faults stop the program. ierr 1 when the
// file could not be opened. A section whose lines are those of the last
// section of its kind read is not parsed again: what the parse wrote is
// written again from `memo` (one of IndexData::sections).
struct SectionMemo;  // model/model_caches.h
void READSSN(SectionMemo& memo, int32_t kind, int32_t& ncycles, Array1<int32_t, MAX_CYCLES>& CYCLE_START,
             int32_t& first_year, int32_t& nyears, IndexTable& table, int32_t& ierr);

// Least-squares regression of y on x over the points skip..n (skip 0: points
// 8..n). results(3) holds x0 on entry. Out: 1 mean y, 2 slope, 3 predicted
// y at x0, 4 half-width of the 95 % prediction interval, 5 slope error.
void PRED_INDEX(const float* x, const float* y, int32_t skip, int32_t n, Array1<float, 5>& results);

}  // namespace qor
