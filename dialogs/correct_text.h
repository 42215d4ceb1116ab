// CORRECT_TEXT: the typed-number normaliser of the input dialogs. A number
// typed without a decimal point must still read as that whole number under a
// format with implied decimals (F5.1 would read "12" as 1.2), so the text is
// left-adjusted and its first blank becomes the point:
//   "12" -> "12.", "  42.5" -> "42.5", "-7" -> "-7.", "12 34" -> "12.".
#pragma once

#include <cstddef>
#include <span>

#include "platform/io/fixed_text.h"

namespace qor {

// Works on the whole buffer, of the length it is given.
void CORRECT_TEXT(std::span<char> text);

template <std::size_t N>
void CORRECT_TEXT(Text<N>& text) {
  CORRECT_TEXT(std::span<char>(text.c.data(), N));
}

}  // namespace qor
