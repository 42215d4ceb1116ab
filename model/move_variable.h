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
// leaves is at least 1. Clears APF's memory of the run (`ap_file`), so that
// an unusable "ap.dat" is told again.
void MOVE_VARIABLE(const Settings& S, RunInputs& run, PointBlocks& point, ApFileMemo& ap_file);

// The marker slots of PEAK_PARAMS (foE, hmE, foF2, hmF2, B0, B1, foF1, C1,
// D1F1) set from `markers`; the other members stay. MOVE_VARIABLE does it
// when the layer chain runs, and the program as soon as the model-options
// dialog has written the markers: the point's blocks then show them until
// the next run's grid overwrites them, whether or not that run computes
// the layers.
void seed_layer_markers(const LayerMarkers& markers, PeakParams& PEAK_PARAMS);

}  // namespace qor
