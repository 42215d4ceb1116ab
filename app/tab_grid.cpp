/*
 * Steps two expected values like a counter, one variable running inside the other.
 */
#include "app/tab_grid.h"

#include "core/settings.h"

namespace qor {

void TabGrid::start() {
  TABNEXT1 = SETTINGS.V1_START;
  TABNEXT2 = SETTINGS.V2_START;
}

void TabGrid::advance(int32_t VAR1LOOP, int32_t VAR2LOOP) {
  const Settings& s = SETTINGS;
  if (VAR2LOOP > VAR1LOOP) {
    TABNEXT2 = TABNEXT2 + s.V2_STEP;
    // From 0 to 10 by 5, the sum 15 restarts at 0 and steps variable 1.
    if (TABNEXT2 > s.V2_END) {
      TABNEXT1 = TABNEXT1 + s.V1_STEP;
      TABNEXT2 = s.V2_START;
    }
  } else {
    TABNEXT1 = TABNEXT1 + s.V1_STEP;
    if (TABNEXT1 > s.V1_END) {
      TABNEXT2 = TABNEXT2 + s.V2_STEP;
      TABNEXT1 = s.V1_START;
    }
  }
}

}  // namespace qor
