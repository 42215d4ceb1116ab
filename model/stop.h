// Failures that end the program. Model code never exits and never shows a
// window: it reports the stop here. The application binds a handler at
// start-up (error dialog, then an orderly shutdown); tests bind one they can
// observe. After the handler returns, the stop unwinds to the top of the
// program routine as a ProgramStop exception, which ends the run in order.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace qor {

struct StopRequest {
  int message = 0;   // number in the error-message table, 0 for none
  std::string text;  // stop text, empty for none
};

// Thrown by stop_program() after the handler has been told.
struct ProgramStop : std::runtime_error {
  StopRequest request;
  explicit ProgramStop(StopRequest r)
      : std::runtime_error(r.text.empty() ? "stop, message " + std::to_string(r.message) : r.text),
        request(std::move(r)) {}
};

using StopHandler = std::function<void(const StopRequest&)>;

// Binds the handler; returns the previous one.
StopHandler set_stop_handler(StopHandler handler);

// Tells the handler, then throws ProgramStop.
[[noreturn]] void stop_program(int message, const std::string& text = {});
[[noreturn]] void stop_program(const std::string& text);

}  // namespace qor
