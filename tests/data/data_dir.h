// Where the delivered input data lies (data/ of the source tree) and small
// helpers of the data checks.
#pragma once

#include <unistd.h>

#include <string>

#ifndef QOR_DATA_DIR
#error "QOR_DATA_DIR must name the delivered data folder"
#endif

namespace qor {

inline std::string current_dir() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

}  // namespace qor
