// One grid point by topic: the solar indices of a sunspot-number pass, the
// layer chain of the topic-1 item, and at each altitude the topic-1 value
// (TEC, tilt, density, plasma frequency), the temperatures and the ion
// composition, into the thread's point values; then the program thread's
// value ranges. Each routine evaluates with the model `m` of its thread and
// reads the run's choices `s` (the plan's).
#pragma once

#include <cstdint>
#include <string_view>

#include "app/debug_trace.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "model/model_state.h"

namespace qor {

// Value of a quantity at its loop counter: the fixed setting when its range
// is NOT_VARYING, else the counter times the size of a grid unit (0.1 deg,
// 0.01 h, 1 km).
float grid_value(int32_t counter, float fixed, float unit);

// Records a value of plot variable 1 or 2 when `code` names it.
void record_plot_value(const RunValues& rv, PointOut& point, std::string_view code, float value);

// Solar indices of one pass of the sunspot-number loop. Returns 0, or the
// message of an index error (-1 for an error without one).
int32_t solar_indices(const ModelContext& m, const RunValues& rv, PointOut& point, DebugTrace& trace, int32_t counter);

// The layer chain of the point for the selected topic-1 item, traced.
// Returns 0, or the number of the failed check.
int32_t layer_chain(const ModelContext& m, const Settings& s, PointOut& point, DebugTrace& trace);

// The height-dependent values of one altitude pass at `height` (the
// altitude loop's value) into point.RESULTS; a result that is not a
// number becomes NO_RESULT. The TEC to the fixed height integrates to the
// fixed height of `s`, capped at 1500 km in a copy (keep_tec_end() caps the
// run's).
void altitude_values(const ModelContext& m, const RunValues& rv, const Settings& s, PointOut& point,
                     DebugTrace& trace, const int32_t counters[6], float height);

// The fixed height as the TEC to the fixed height leaves it once a point
// has integrated to it: capped at 1500 km.
void keep_tec_end(float& fixed_height);

// The value ranges VMIN, VMAX widened by the results of rv.POINTOUT.
void update_ranges(RunValues& rv);

}  // namespace qor
