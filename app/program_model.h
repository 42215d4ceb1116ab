// The model state of the program's run: one owner for the whole run of the
// program, so that the index memo, the map caches and what one run leaves
// for the next carry over. Model routines are handed its parts; the grid
// evaluation seeds each worker from it and takes back the state of the
// run's last slice.
#pragma once

#include <memory>

#include "model/model_state.h"

namespace qor {

inline ModelState& program_model() {
  static const std::unique_ptr<ModelState> state = std::make_unique<ModelState>();  // zero-filled at start
  return *state;
}

}  // namespace qor
