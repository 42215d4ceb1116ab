// The error dialog: a small modal box captioned "ERROR" (resource 116) that
// shows the fixed text of a message number and returns when the user closes
// it. It only informs; the caller decides what follows. A number the table
// does not list ends the program after its box is closed.
#pragma once

#include <cstdint>

namespace qor {

// Shows message `number` (ERROR_MESSAGES); a number below 1 returns at once.
// 502 shows the previous message's text again. An unlisted number shows the
// "to be completed" text and then ends the program (stop_program).
void DODIALOG3(int32_t number);

}  // namespace qor
