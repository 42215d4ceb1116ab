// One run of the model, as the main loop starts it after the dialogs and
// MOVE_VARIABLE: set-up (debug trace of the inputs, log header, plot
// variables in run form, heading lines, progress display), grid evaluation
// (one result line per point, trailer, log rewound) and the read-back of the
// log into the data-table pages. The run reads SETTINGS as the dialogs and
// MOVE_VARIABLE left them and rewrites its plot-variable members into run
// form (display names, run order, exchanged steps).
#pragma once

#include <cstdint>

#include "app/program_state.h"

namespace qor {

enum class RunOutcome {
  completed,  // log written and read back; the main loop goes on to the end of the run
  abandoned,  // a failed check (messages 130 to 134, 503, 504) was shown; back to the restart point
};

// batch_mode: the result lines and parts of the header also go to
// "TEMP.OUT" (unit 126, opened by the main routine at start-up).
// Abandoned or completed, the next run starts from the same state: the log
// closed and rewritten from its first line, blank heading lines, progress 0.
RunOutcome run_model(ProgramState& program, bool batch_mode);

// Opens "QORDEBUG.DAT" on unit 120 when Idebug > 0; once, at start-up,
// after Idebug is set. The traces of all runs follow one another in it.
void open_debug_trace(int32_t Idebug);

}  // namespace qor
