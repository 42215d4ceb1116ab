// The checks of the main input dialog at OK, in their fixed order. They work
// on SETTINGS as the change callback and the read-back left it, and on the
// enabled state of the boxes at OK: a disabled box turns its value into
// NOT_GIVEN (a disabled date: year 0), each value first remembered in
// DIALOG1_MEMORY just before its own check.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "dialogs/dialog1_memory.h"

namespace qor {

// The state of the dialog at OK that the checks need besides SETTINGS.
struct Dialog1AtOk {
  bool lat_enabled;       // 1041
  bool lon_enabled;       // 1043
  bool height_enabled;    // 1187
  bool ut_date_enabled;   // 1045
  bool ut_hour_enabled;   // 1054
  bool lt_date_enabled;   // 1046
  bool lt_hour_enabled;   // 1056
  bool ssn_text_blank;    // text of 1190
  bool single_point;      // 1177 checked
  int32_t n1 = 1, n2 = 1;  // point counts of the tabulated variables
};

// Point count of a tabulated variable: INT((end - start) / step + 1) for a
// positive step, else 1.
int32_t tabulation_points(float start, float end, float step);

// Runs the checks; returns the message number of the first that fails, 0
// when every check passes.
int32_t DIALOG1_CHECKS(const Dialog1AtOk& box, Settings& s, Dialog1Memory& m);

}  // namespace qor
