// The display state of the graph tests: one for the test program, as the
// program routine keeps one for its run, and the graph routines called on it
// with the plot axes of SETTINGS, as the output stage calls them.
#pragma once

#include <memory>

#include "core/settings.h"
#include "display/display_state.h"

namespace qor::test {

inline DisplayState& display() {
  static const auto state = std::make_unique<DisplayState>();
  return *state;
}

}  // namespace qor::test
