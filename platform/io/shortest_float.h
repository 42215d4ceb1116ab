// The shortest decimal form of a float that reads back as the same float,
// laid out as std::to_chars(first, last, float) lays it out: the digits in
// fixed or in scientific notation, whichever is shorter (fixed on a tie),
// an exponent "e+dd" of at least two digits; an integer in fixed notation
// with all its digits (33554448, not the shorter 33554450). The digits come from the
// float's rounding interval directly (Giulietti's Schubfach method), without
// the generic conversion.
#pragma once

#include <cstdint>

namespace qor::fmt {

// v = digits x 10^exponent, the shortest such decimal in v's rounding
// interval (the one nearest v when there are several; a tie to even
// digits), without trailing zeros. For a finite v > 0.
struct ShortestDecimal {
  std::uint32_t digits = 0;
  int exponent = 0;
};
ShortestDecimal shortest_decimal(float v);

// Room to leave at `out` for the routines below, which write at most 17
// characters (and move the digits in blocks).
inline constexpr int kShortestRoom = 48;

// Writes the text of a finite v at `out` and returns the end.
char* shortest_chars(char* out, float v);
// The same in the layout of a list-directed real: an upper-case exponent
// letter ("1.5E+20"), and ".0" after an integer in fixed notation ("100.0").
char* list_real_chars(char* out, float v);

}  // namespace qor::fmt
