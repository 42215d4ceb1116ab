// Spin buttons of the main input dialog: positions 1 to N, position 1 at the
// top holding the largest value. value(p) and position(v) for each kind.
// Rounding is to the nearest whole number, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

namespace qor::spin {

inline int32_t round_half_away(float v) { return int32_t(std::lround(v)); }

// latitude 1142: 1801 positions, 0.1 degree a position
inline constexpr int LAT_N = 1801;
inline float lat_value(int p) { return float(901 - p) / 10.0f; }
inline int lat_position(float v) { return 901 - round_half_away(10.0f * v); }

// longitude 1143: 3601 positions, 0.1 degree a position
inline constexpr int LON_N = 3601;
inline float lon_value(int p) { return float(3601 - p) / 10.0f; }
inline int lon_position(float v) { return 3601 - round_half_away(10.0f * v); }

// altitude 1185: 3000 positions, 1 km a position (down to 1 km)
inline constexpr int ALT_N = 3000;
inline float alt_value(int p) { return float(3001 - p); }
inline int alt_position(float v) { return 3001 - round_half_away(v); }

// years 1144, 1160: 1900 to 2100
inline constexpr int YEAR_N = 201;
inline int32_t year_value(int p) { return 2101 - p; }
inline int year_position(int32_t v) { return 2101 - v; }

// months 1145, 1161
inline constexpr int MONTH_N = 12;
inline int32_t month_value(int p) { return 13 - p; }
inline int month_position(int32_t v) { return 13 - v; }

// days of month 1146, 1162 (n = days of the month) and days of year 1147,
// 1163 (n = 365 + leap-year flag)
inline int32_t day_value(int n, int p) { return n - p + 1; }
inline int day_position(int n, int32_t v) { return n - v + 1; }

// hours 1148, 1149: 97 positions, a quarter of an hour a position; the top
// (24) becomes 23.99
inline constexpr int HOUR_N = 97;
inline float hour_value(int p) {
  const float h = float(97 - p) / 4.0f;
  return h >= 24.0f ? 23.99f : h;
}
inline int hour_position(float v) { return 97 - int(4.0f * v); }

}  // namespace qor::spin
