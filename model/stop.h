// Failures of the model that end the program. Model code never exits, never
// shows a window and tells no one: it throws ProgramStop (core/program_stop.h),
// which unwinds to the thread that evaluates points. The program thread
// tells the program's stop handler (end_program) where the stop falls in the
// run's order; a worker hands the stop back with its slice.
#pragma once

#include <string>

#include "core/program_stop.h"

namespace qor {

// Throws ProgramStop with the message number or the stop text.
[[noreturn]] inline void stop_program(int message, const std::string& text = {}) {
  throw ProgramStop(StopRequest{message, text});
}
[[noreturn]] inline void stop_program(const std::string& text) { stop_program(0, text); }

}  // namespace qor
