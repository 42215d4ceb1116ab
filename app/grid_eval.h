// Grid evaluation of one run: six nested loops (latitude outermost, then
// longitude, UT, LT, sunspot number, altitude innermost), the model's
// pipeline in its fixed order at each level, one result line a point in the
// log (and in "TEMP.OUT" in batch mode), the value ranges, the progress
// bar, the layer consistency checks, the trailer and the rewind of the log.
#pragma once

#include <cstdint>

#include "app/run_plan.h"
#include "app/run_values.h"
#include "model/model_state.h"

namespace qor {

// 0 when every point was evaluated and the log is rewound for the read-back;
// otherwise the run was abandoned at a failed check, and the result is the
// message number it showed (130 to 134, 503, 504), or -1 for an index error
// without a message.
//
// The points are computed on grid_threads() threads, each with a model
// state of its own; the program thread writes the result lines, the trace
// and the progress display in grid order, so the files are those of a
// single-threaded run. The run's values (`rv`: point values, ranges, counts,
// progress) change as the points are taken in grid order. The grid reads
// the run's plan; the fixed height it limits for later is plan.fixed_height.
// The program thread evaluates with `state` (read-only: its fixed blocks and
// run inputs); its point blocks and caches end as the run's last point left
// them, whichever thread computed it.
int32_t evaluate_grid(RunValues& rv, RunPlan& plan, ModelState& state);

// Threads of a grid evaluation: QOR_THREADS when it holds a whole number of
// at least 1 (1 computes on the program thread alone), else one a hardware
// thread.
int grid_threads();

}  // namespace qor
