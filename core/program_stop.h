// Failures that end the program. A stop unwinds to the top of the program
// routine as a ProgramStop exception, which ends the run in order. The
// program thread alone tells the user through the handler, a program-wide
// binding: the program routine binds it once at start-up (error dialog, then
// an orderly shutdown) and puts the earlier one back when it returns, and no
// other routine of the program binds one; tests bind one they can observe.
// end_program() tells it before it throws. Model code only
// throws (model/stop.h): a stop raised while a worker computes points is
// handed to the program thread with the worker's slice, which tells the
// handler where the stop falls in the run's order.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace qor {

struct StopRequest {
  int message = 0;   // number in the error-message table, 0 for none
  std::string text;  // stop text, empty for none
};

struct ProgramStop : std::runtime_error {
  StopRequest request;
  bool told = false;  // the handler has been told (by end_program)
  explicit ProgramStop(StopRequest r, bool handler_told = false)
      : std::runtime_error(r.text.empty() ? "stop, message " + std::to_string(r.message) : r.text),
        request(std::move(r)),
        told(handler_told) {}
};

using StopHandler = std::function<void(const StopRequest&)>;

// Binds the handler; returns the previous one.
StopHandler set_stop_handler(StopHandler handler);

// Tells the handler (when one is bound), then throws ProgramStop, marked
// as told.
[[noreturn]] void end_program(const StopRequest& request);
[[noreturn]] void end_program(int message, const std::string& text = {});
[[noreturn]] void end_program(const std::string& text);

// Tells the handler of a stop that has not been told yet (a model stop),
// then throws it on; a stop already told is thrown on as it is.
[[noreturn]] void end_program(const ProgramStop& stop);

}  // namespace qor
