// Failures of the run's own files and windows end the program, as the
// framework's run-time error would: the stop text names the unit and what
// went wrong.
#pragma once

#include <string>

#include "core/program_stop.h"
#include "platform/io/io_status.h"

namespace qor {

// A failed statement on `unit` ("OPEN", "OUTPUT", "READ") ends the program.
inline void check_io(const IoStatus& st, const char* what, int unit) {
  if (st.error()) end_program(std::string(what) + " ERROR ON UNIT=" + std::to_string(unit) + ": " + st.message);
}

}  // namespace qor
