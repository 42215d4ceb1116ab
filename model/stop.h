// Failures that end the program. Model code never exits and never shows a
// window: it reports the stop here. The handler is a program-wide binding:
// the program routine binds it once at start-up (error dialog, then an
// orderly shutdown) and no other routine of the program does; tests bind one
// they can observe. After the handler returns, the stop unwinds to the top of the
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

// While a scope lasts, stop_program() on the current thread throws its
// ProgramStop without telling the handler: a worker thread that computes
// points hands the stop to the thread that owns the run, which tells it
// (stop_program again) where the stop falls in the run's order.
class DeferredStopScope {
 public:
  DeferredStopScope();
  ~DeferredStopScope();
  DeferredStopScope(const DeferredStopScope&) = delete;
  DeferredStopScope& operator=(const DeferredStopScope&) = delete;

 private:
  bool previous_;
};

// Tells the handler (unless deferred), then throws ProgramStop.
[[noreturn]] void stop_program(int message, const std::string& text = {});
[[noreturn]] void stop_program(const std::string& text);

}  // namespace qor
