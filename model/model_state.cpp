#include "model/model_state.h"

#include <memory>

namespace qor {

namespace {
ModelState program_state;  // zero-filled at program start
}  // namespace

ModelState& program_model_state() { return program_state; }

thread_local constinit ModelState* detail::current_model_state = &program_state;

void ModelState::reset() {
  // A fresh state built in place: the state is too large for a temporary copy.
  std::destroy_at(this);
  std::construct_at(this);
}

}  // namespace qor
