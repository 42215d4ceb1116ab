/*
 * Each overload ends in a throw; the handler runs first unless the stop is already marked told, so
 * it hears of a stop once.
 */
#include "core/program_stop.h"

#include <utility>

namespace qor {

namespace {
// The program-wide binding (see program_stop.h).
StopHandler& handler() {
  static StopHandler h;
  return h;
}
}  // namespace

StopHandler set_stop_handler(StopHandler h) { return std::exchange(handler(), std::move(h)); }

void end_program(const StopRequest& request) {
  if (handler()) handler()(request);
  throw ProgramStop(request, true);
}

void end_program(const ProgramStop& stop) {
  // This call throws, so the line below sees only told stops.
  if (!stop.told) end_program(stop.request);
  throw stop;
}

void end_program(int message, const std::string& text) { end_program(StopRequest{message, text}); }

void end_program(const std::string& text) { end_program(0, text); }

}  // namespace qor
