// Sun position, season and month weighting of the current grid point.
// SOCO and CAL_ZENITH take MODEL_CONSTANTS (made by SET_CONST).
#pragma once

#include <cstdint>

#include "model/block_types.h"
#include "model/model_caches.h"

namespace qor {

// Solar declination and zenith angle (deg) and sunrise/sunset (local hours)
// for day of year doy, local time lt (h), latitude and east longitude (deg).
// Sunrise = sunset = 99 when the sun never sets, -99 when it never rises
// (zenith angle 90.83 deg at the horizon).
void SOCO(const ModelConstants&, int32_t doy, float lt, float lat, float lon, float& decl, float& zenith, float& sunrise,
          float& sunset);

// Pipeline step: SUN_GEOMETRY at LT and at local noon of LDAY_YEAR and
// NIGHT_TIME. lat is clamped to [-89.9999, 89.9999] in the caller's variable.
void CAL_ZENITH(const ModelConstants&, const TimeSeason&, SunGeometry&, float& lat, float lon);

// SEASON, SEASON_NORTH, SEAMON, SEADAY of TIME_SEASON (southern hemisphere
// shifted by half a year; sign of GLATI).
void CAL_SEASON(const GeomagCoords&, TimeSeason&);

// ttt of TIME_SEASON: the weight between the current and the neighbouring
// month (cached by UT year and day of year; a blank SSN_STATUS recomputes).
// Before the 15th (14th of February): v = v(prev) + (v(cur) - v(prev)) ttt;
// from then on:                       v = v(cur) + (v(next) - v(cur)) ttt.
void CAL_FACTORTTT(const SolarIndex&, TimeSeason&, MonthWeightKey& key);

}  // namespace qor
