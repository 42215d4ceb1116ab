// Copy-in of the user's choices for one run.
#pragma once

namespace qor {

// Copies SETTINGS into MODEL_OPTIONS, the dates of TIME_SEASON and the
// statuses and typed indices of SOLAR_INDEX, and builds VARIABLE_RANGES
// (latitude, longitude in 0.1 deg, UT, LT in 0.01 h, sunspot number,
// altitude in km; NOT_VARYING for a fixed quantity) with the grid steps.
// Every step it leaves is at least 1.
void MOVE_VARIABLE();

}  // namespace qor
