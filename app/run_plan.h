// The plan of one run: the user's choices as the run set-up leaves them (in
// run form), one value that everything after the set-up reads (the grid
// evaluation, on the program thread and on the workers, and the output
// stage), never changed while the run lasts; and apart from it, what the
// run changes for later: the fixed height, which the TEC to the fixed
// height limits to 1500 km. That goes back into SETTINGS when the grid
// evaluation ends, completed or abandoned, so that the graphs, the next
// dialog and the restart see it.
#pragma once

#include "core/settings.h"

namespace qor {

struct RunPlan {
  Settings choices;          // read-only for the run
  bool batch_mode = false;   // result lines also to "TEMP.OUT"
  float fixed_height = 0.0f; // fixedHEIGHT as the run leaves it (program thread)
};

inline RunPlan make_run_plan(const Settings& settings, bool batch_mode) {
  return {settings, batch_mode, settings.fixedHEIGHT};
}

// What the run changed for later, into the user's choices.
inline void keep_for_later(const RunPlan& plan, Settings& settings) { settings.fixedHEIGHT = plan.fixed_height; }

}  // namespace qor
