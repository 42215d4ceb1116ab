// Reading of one month's foF2/M(3000)F2 coefficient file (unit 11).
#pragma once

#include <cstdint>

#include "model/model_caches.h"

namespace qor {

enum class CoeffFamily { URSI, CCIR };

inline constexpr int COEFF_UNIT = 11;

// Reads family's file of month (1..12): ".BIN" when it opens, else ".ASC".
// f2 receives the 1976 F2 values; fm3 (CCIR only, may be null for URSI)
// the 882 M(3000)F2 values. The outputs change only after a complete read;
// `buffers` holds the file while it is read.
// A missing or unreadable file, or one that holds a value that is not a
// number (NaN, an infinity), stops the program with message 151 (URSI) or
// 152 (CCIR); a URSI ".BIN" that opens but cannot be read falls back to
// the ".ASC" file. Finite values, however large, are taken as they stand.
void read_coefficient_file(CoefficientBuffers& buffers, CoeffFamily family, int32_t month, float* f2, float* fm3);

}  // namespace qor
