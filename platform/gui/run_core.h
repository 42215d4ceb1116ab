// One program run with a fresh Core (internal): the program thread runs
// `routine` while the calling thread runs the event loop.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/runner.h"

namespace qor::gui {

enum class RunEnd { returned, frame_closed, stopped };
struct RunResult {
  RunEnd end = RunEnd::returned;
  std::string what;  // what() of the exception that stopped it
};

RunResult run_with_core(const std::function<void()>& routine, const RunOptions& options, bool scripted);

}  // namespace qor::gui
