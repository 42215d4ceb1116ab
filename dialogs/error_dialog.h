// The error dialog: a small modal box captioned "ERROR" (resource 116) that
// shows the fixed text of a message number and returns when the user closes
// it. It only informs; the caller decides what follows. A number the table
// does not list ends the program after its box is closed.
#pragma once

#include <cstdint>

#include "platform/io/fixed_text.h"

namespace qor {

// The text the box showed last, kept from one call to the next for the
// program run (blank at start-up); its owner is the program's
// DialogMemories (dialogs/dialog_memories.h).
using MessageBuffer = Text<256>;

// Shows message `number` (ERROR_MESSAGES) and keeps its text in
// MESSAGE_BUFFER; a number below 1 returns at once. 502 shows the kept text
// again. An unlisted number shows the "to be completed" text and then ends
// the program (stop_program).
void DODIALOG3(int32_t number, MessageBuffer& MESSAGE_BUFFER);

}  // namespace qor
