// The model-options dialog (resource 112): the sub-model or a typed value
// for each layer parameter that the selected topic-1 item needs, the
// temperature model (optionally tied to typed densities) and the
// ion-composition model, with an fN-Ne conversion scale. It also writes the
// layer markers of SETTINGS (LAYER_MARKERS) from which each run's PEAK_PARAMS
// starts, telling the grid evaluation which layer routines
// to skip: 0.0 for a needed parameter, NOT_NEEDED for one whose list is
// disabled.
#pragma once

#include <cstdint>

#include "dialogs/error_dialog.h"
#include "platform/gui/dialog.h"

namespace qor {

// result: 1 "OK" (every typed value accepted), 2 "GO BACK" (choices stored,
// no message). Left as it was when the dialog cannot be created. A refused
// value is shown in the error dialog, whose last text MESSAGE_BUFFER keeps.
// True when the dialog wrote LAYER_MARKERS: it was shown with topic group 1
// on, whichever button closed it.
bool DODIALOG2_1(int32_t& result, MessageBuffer& MESSAGE_BUFFER);

// The change callback of dialog 112; the same work whatever the event kind.
void UPDATEDIALOG2_1(dlg::Dialog& dialog, int control, int event);

// Shows the notice of resource 118 ("PROGRAMING TO BE COMPLETED") and
// returns its button; no routine of the program calls it.
void DODIALOG2_2(int32_t& result);

}  // namespace qor
