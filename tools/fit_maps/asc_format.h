// The ".ASC" layout of the coefficient files: values in 15-character
// exponent fields with 8 decimals (E15.8, " 0.12345678E+01"), four to a line.
#pragma once

#include <span>
#include <string>

namespace qor::demo {

// One E15.8 field.
std::string e15_8(float v);

// The values four to a line, each line ended by '\n'; the last line holds
// the rest (1 to 4 values).
std::string asc_lines(std::span<const float> values);

}  // namespace qor::demo
