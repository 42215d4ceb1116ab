// The model's data files (coefficient maps, solar indices, ap values) are
// read through numbered units of the process-wide unit table. Threads that
// compute points each with a model state of their own take turns at them:
// a read holds this lock from the opening of its unit to the closing.
#pragma once

#include <mutex>

namespace qor {

inline std::recursive_mutex& model_file_lock() {
  static std::recursive_mutex m;
  return m;
}

}  // namespace qor
