// MAIN$QOR_WIN, the program's main routine and only entry point: the
// windowing framework runs it on its program thread, and its return ends the
// program. Start-up in its fixed order, then the main loop: batch import (in
// batch mode), title screen, the two input dialogs, MOVE_VARIABLE, the run,
// the end of run (tiling, completion texts, the "INSTRUCTION" box, the wait
// for the right mouse button) and the restart.
#pragma once

#include "app/program_state.h"
#include "core/program_stop.h"
#include "dialogs/error_dialog.h"

namespace qor {

// The program's entry: runs the program with a state of its own.
void MAIN_QOR_WIN();
// The same with the caller's state, fresh from its constructor (a test looks
// at it afterwards).
void MAIN_QOR_WIN(ProgramState& program);

// The stop handler that MAIN_QOR_WIN binds while it runs (with the
// program's message buffer): a stop with a message number shows it in the
// error dialog, a stop with a text shows the text in a box captioned
// "ERROR"; the stop then ends the program with a non-zero status, the files
// closed.
void show_program_stop(const StopRequest& stop, MessageBuffer& MESSAGE_BUFFER);

}  // namespace qor
