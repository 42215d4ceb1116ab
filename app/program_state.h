// ProgramState: everything the program keeps from one pass of its main loop
// to the next, in one object that the program routine MAIN_QOR_WIN makes at
// its start and hands, part by part, to the routines that read or write it.
// Nothing of it lives at namespace scope, so a test makes a fresh program
// by making a fresh object.
#pragma once

#include <cstdint>

#include "app/readback.h"
#include "app/run_values.h"
#include "archive/input_from_qtf.h"
#include "dialogs/dialog_memories.h"
#include "display/display_state.h"
#include "model/model_state.h"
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

struct ProgramState {
  ProgramState() = default;
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  MainState MAIN_STATE{};
  RunValues run;              // the run's values, rewritten by every run
  GraphOutput graph_output;   // what the output stage draws (tests put their own)
  DisplayState display;       // the screen, the graph windows' state, the map raster
  DialogMemories dialogs;     // the dialogs' remembered choices and the error box's last text
  // The model's state for the program's run: the fixed blocks SET_CONST
  // sets at start-up, the run inputs each MOVE_VARIABLE makes, and the point
  // blocks and caches that carry over from run to run (the index memo, the
  // map caches). Model routines are handed its parts; the grid evaluation
  // seeds each worker from it and takes back the state of the run's last
  // slice.
  ModelState model;
  ArchiveImport archive;      // the batch import's record, counts and format texts
};

}  // namespace qor
