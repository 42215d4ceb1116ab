// Progress display of a run in the message window: the topics and the
// variables in a framed box, the waiting text, and the bar with its
// percentage that every grid point advances.
#pragma once

#include <cstdint>

#include "app/run_values.h"

namespace qor {

// Clears the message window and draws the topics, variables and the empty
// frame of the progress bar.
void show_progress_display();
// One grid point done (NDONE of NTOTAL): bar and percentage, as `marks`
// say they were last drawn.
void advance_progress(ProgressMarks& marks, int32_t NDONE, int32_t NTOTAL);
// The last percentage back to 0, for the next run.
void reset_progress(ProgressMarks& marks);

}  // namespace qor
