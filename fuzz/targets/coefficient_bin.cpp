// The coefficient reader on a ".BIN" file (raw little-endian floats): the
// first byte picks the family (URSI or CCIR), the rest is the file. No
// ".ASC" is beside it, so a URSI file that does not serve ends in the stop.
#include "fuzz/coefficient_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return qor::fuzz::read_coefficient_input(data, size, ".BIN", ".ASC");
}
