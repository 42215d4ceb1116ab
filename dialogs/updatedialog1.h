// UPDATEDIALOG1: the change callback of the main input dialog. Keeps the
// controls consistent with each event (spins with their boxes, UT with local
// time and date, day of month with day of year, sunspot number with IG
// index, geomagnetic with geographic position), enforces the rules between
// topic groups, kind of run and output switches, offers the plot variables
// that suit the topics and fills the start, end and step lists of a chosen
// variable. Every location, date, time and index value goes into SETTINGS
// as soon as it changes.
#pragma once

#include <cstdint>

#include "core/vocabulary.h"
#include "dialogs/vocabulary.h"
#include "model/block_types.h"
#include "platform/gui/dialog.h"

namespace qor {

// The callback's memory, kept for the whole program run (zeros at start);
// its owner is the program's DialogMemories (dialogs/dialog_memories.h).
struct Update1Memory {
  float GEOG_LAT, GEOG_LON;  // geographic position of the dialog's location, deg
  int32_t PREV_PLOT_TYPE;    // PLOT_TYPE before a kind-of-run click
  VariableListShape VAR1_LIST_SHAPE, VAR2_LIST_SHAPE;  // last put into 1022 / 1068
  OfferedShapes offered;     // OFFERED_VARIABLES at the last topic or kind-of-run event
};

// The event kind is not used: the control's number decides everything.
// DODIALOG1 registers it bound to the program's memory and model constants
// (the geomagnetic conversion of a magnetic location).
void UPDATEDIALOG1(dlg::Dialog& dialog, int control, int event, Update1Memory& memory,
                   const ModelConstants& constants);

}  // namespace qor
