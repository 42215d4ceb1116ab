// Dialog1Memory: what the main input dialog keeps from one call to the next
// for the whole program run (zeros and blanks at start-up); the program's
// DialogMemories (dialogs/dialog_memories.h) holds it as DIALOG1_MEMORY.
#pragma once

#include <cstdint>

#include "platform/io/fixed_text.h"

namespace qor {

struct Dialog1Memory {
  // XLAT, XLONG, fixedHEIGHT (deg, deg, km) as they were at the last OK,
  // before a disabled box turned them into NOT_GIVEN
  float LAST_XLAT, LAST_XLONG, LAST_HEIGHT;
  // years of UTDATE and LTDATE at the last OK, before a disabled date made them 0
  int32_t LAST_UTYEAR, LAST_LTYEAR;
  float LAST_UTHOUR, LAST_LTHOUR;  // hours at the last OK
  Text<40> V1NAME_TEXT, V2NAME_TEXT;  // what the variable boxes show at the next fill
  Text<40> V1START_TEXT, V1END_TEXT, V2START_TEXT, V2END_TEXT;  // list entry texts, blank = none
  Text<40> V1STEP_TEXT, V2STEP_TEXT;                            // step entry texts, blank = none
};

}  // namespace qor
