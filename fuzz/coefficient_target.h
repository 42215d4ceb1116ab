// The coefficient reader fed one input as the file of one form (".ASC" or
// ".BIN") of month 1, with no file of the other form beside it: the first
// byte picks the family (URSI or CCIR), the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "model/files/coefficient_files.h"
#include "model/peaks/fof2_maps.h"

namespace qor::fuzz {

inline int read_coefficient_input(const uint8_t* data, size_t size, const char* form, const char* other_form) {
  const WorkDir here;
  if (size < 1) return 0;
  const bool ccir = data[0] & 1;
  const std::string prefix = ccir ? "CCIR" : "URSI";
  std::remove(coefficient_file_name(prefix, 1, other_form).c_str());
  put_file(coefficient_file_name(prefix, 1, form).c_str(), data + 1, size - 1);
  static float f2[F2_RAW], fm3[FM3_RAW];
  try {
    CoefficientBuffers buffers;
    read_coefficient_file(buffers, ccir ? CoeffFamily::CCIR : CoeffFamily::URSI, 1, f2, fm3);
  } catch (const ProgramStop&) {
  }
  return 0;
}

}  // namespace qor::fuzz
