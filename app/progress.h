// Progress display of a run in the message window: the topics and the
// variables in a framed box, the waiting text, and the bar with its
// percentage that every grid point advances.
#pragma once

namespace qor {

// Clears the message window and draws the topics, variables and the empty
// frame of the progress bar.
void show_progress_display();
// One grid point done (NDONE of NTOTAL): bar and percentage.
void advance_progress();
// The last percentage back to 0, for the next run.
void reset_progress();

}  // namespace qor
