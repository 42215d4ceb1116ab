// MAIN$QOR_WIN, the program's main routine and only entry point: the
// windowing framework runs it on its program thread, and its return ends the
// program. Start-up in its fixed order, then the main loop: batch import (in
// batch mode), title screen, the two input dialogs, MOVE_VARIABLE, the run,
// the end of run (tiling, completion texts, the "INSTRUCTION" box, the wait
// for the right mouse button) and the restart.
#pragma once

#include <cstdint>

#include "core/program_stop.h"
#include "platform/gui/window.h"

namespace qor {

// Values the routine keeps for the whole program (they survive every pass).
struct MainState {
  bool QTFMODE;               // batch mode: "TEMP.QTF" opened and records remain
  bool SHOWMSG;               // show the "INSTRUCTION" box at the end of a run
  gui::WindowPlace frame;     // frame place and size recorded at start-up
  bool record_usable;         // set by the archive import for each record
  int32_t result;             // closing button of the last dialog
};

inline MainState MAIN_STATE{};

void MAIN_QOR_WIN();

// The stop handler that MAIN_QOR_WIN binds while it runs: a stop with a
// message number shows it in the error dialog, a stop with a text shows the
// text in a box captioned "ERROR"; the stop then ends the program with a
// non-zero status, the files closed.
void show_program_stop(const StopRequest& stop);

}  // namespace qor
