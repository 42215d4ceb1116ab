// The coefficient reader on a ".ASC" file: the first byte picks the family
// (URSI or CCIR), the rest is the file.
#include "fuzz/coefficient_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return qor::fuzz::read_coefficient_input(data, size, ".ASC", ".BIN");
}
