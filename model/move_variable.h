// Copy-in of the user's choices for one run.
#pragma once

#include "core/settings.h"
#include "model/model_state.h"

namespace qor {

// Makes the run's inputs from the user's choices S: MODEL_OPTIONS,
// VARIABLE_RANGES (latitude, longitude in 0.1 deg, UT, LT in 0.01 h,
// sunspot number, altitude in km; NOT_VARYING for a fixed quantity) with
// the grid steps, and the layer markers. Seeds the point blocks: the dates
// of TIME_SEASON, the statuses and typed indices of SOLAR_INDEX and, when
// the layer chain runs, the marker slots of PEAK_PARAMS. Every step it
// leaves is at least 1.
void MOVE_VARIABLE(const Settings& S, RunInputs& run, PointBlocks& point);

}  // namespace qor
