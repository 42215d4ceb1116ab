// DialogMemories: what the input dialogs keep from one call to the next for
// the whole program run, so that each dialog shows the previous choices. The
// program routine owns one (ProgramState) and hands it to the dialogs; a
// test makes its own for a fresh program.
#pragma once

#include "dialogs/dialog1_memory.h"
#include "dialogs/error_dialog.h"
#include "dialogs/updatedialog1.h"

namespace qor {

struct DialogMemories {
  Dialog1Memory DIALOG1_MEMORY{};        // the main dialog's remembered values
  Update1Memory UPDATEDIALOG1_MEMORY{};  // the memory of its change callback
  MessageBuffer MESSAGE_BUFFER{};        // the error dialog's last text
};

}  // namespace qor
