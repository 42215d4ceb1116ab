#include "model/model_state.h"

#include <memory>

namespace qor {

void ModelState::reset() {
  // A fresh state built in place: the state is too large for a temporary copy.
  std::destroy_at(this);
  std::construct_at(this);
}

}  // namespace qor
