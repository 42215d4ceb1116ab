// The tabulation grid of the data tables: the result lines read back from
// the log that lie on the grid of the typed tabulation steps, counted from
// the start values, in the order the log's lines come.
#pragma once

#include <cstdint>

namespace qor {

struct TabGrid {
  float TABNEXT1 = 0.0f;  // next value of plot variable 1 on the grid
  float TABNEXT2 = 0.0f;  // next value of plot variable 2 on the grid

  // To the grid's start: (V1_START, V2_START) of SETTINGS.
  void start();
  // Exact comparison of single-precision values; with one plot variable
  // both of the second pair hold 9999.0.
  bool on_grid(float XVAR1, float XVAR2) const { return XVAR1 == TABNEXT1 && XVAR2 == TABNEXT2; }
  // One step along the grid by the typed steps: plot variable 2 moves first
  // when its loop is inside that of variable 1 (VAR2LOOP > VAR1LOOP, the
  // loop places of the run), otherwise variable 1. A sum that exceeds its
  // end restarts that variable and steps the other.
  void advance(int32_t VAR1LOOP, int32_t VAR2LOOP);
};

}  // namespace qor
