// The grid of a contour run as PLOT2 needs it (display/contour.h): which
// plot variable runs fastest, by the loop nest latitude, longitude, UT, LT,
// sunspot number, altitude (the later a quantity, the faster it runs), and
// the last value of each plot variable the grid reaches, start + k x step,
// which lies short of the range end when the step does not divide the span.
#pragma once

#include <cstdint>

#include "app/run_values.h"
#include "display/contour.h"
#include "model/block_types.h"

namespace qor {

// From two loop positions (1 latitude .. 6 altitude) and the integer grid
// of the run's ranges.
ContourGrid contour_grid(const VariableRanges& ranges, int32_t var1_loop, int32_t var2_loop);

// Of the current run: VAR1LOOP, VAR2LOOP as the run's set-up left them.
ContourGrid contour_grid_of_run(const RunValues& rv, const VariableRanges& ranges);

}  // namespace qor
