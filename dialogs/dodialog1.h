// DODIALOG1: the main input dialog (resource 101). Fills every control from
// SETTINGS and DIALOG1_MEMORY, registers UPDATEDIALOG1 (bound to
// UPDATEDIALOG1_MEMORY) on 50 controls and
// runs the dialog modally; at OK reads the topics, kind of run, output
// switches and plot variables back into SETTINGS and runs the checks, showing
// the first failure in the error dialog and the dialog again.
#pragma once

#include <cstdint>

#include "dialogs/dialog_memories.h"
#include "model/block_types.h"

namespace qor {

// result: 1 "OK" (every check passed), 2 "EXIT" (nothing read back), or the
// number the dialog layer reports for another way of closing (handled as
// OK). Left as it was when the dialog cannot be created. The dialogs'
// memories are the program's, kept from one call to the next; `constants`
// are the program's fixed model constants (the change callback converts a
// magnetic location to geographic with them).
void DODIALOG1(int32_t& result, DialogMemories& memories, const ModelConstants& constants);

}  // namespace qor
