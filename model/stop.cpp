/*
 * Ends work by exception: stop_program first calls the installed handler, unless this thread
 * defers stops, then throws ProgramStop.
 */
#include "model/stop.h"

#include <utility>

namespace qor {

namespace {
StopHandler& handler() {
  static StopHandler h;
  return h;
}
thread_local bool stop_deferred = false;
}  // namespace

// Keeps the earlier flag, so leaving a nested scope does not end the outer scope's deferral.
DeferredStopScope::DeferredStopScope() : previous_(stop_deferred) { stop_deferred = true; }
DeferredStopScope::~DeferredStopScope() { stop_deferred = previous_; }

StopHandler set_stop_handler(StopHandler h) { return std::exchange(handler(), std::move(h)); }

void stop_program(int message, const std::string& text) {
  StopRequest r{message, text};
  if (handler() && !stop_deferred) handler()(r);
  throw ProgramStop(std::move(r));
}

void stop_program(const std::string& text) { stop_program(0, text); }

}  // namespace qor
