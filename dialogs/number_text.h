// Numbers as the dialog boxes show and read them: fixed-width forms Fw.d,
// Iw and the exponent form of the fN-Ne scale on output (a value too wide
// for its field fills the field with asterisks), and fixed-width reads that
// take the first w characters, ignore blanks, read an all-blank field as 0
// and, when the field holds no decimal point, take its last d digits as
// decimals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

// Fw.d, right-aligned in w characters; a zero before the point when the
// field has room for it; d = 0 writes the point at the end ("5000000.").
std::string format_f(float value, int w, int d);
// Fw.d, left-adjusted (the blanks that right-aligned it move to the end and
// are dropped).
std::string format_f_left(float value, int w, int d);
// Iw, right-aligned; Iw left-adjusted.
std::string format_i(int32_t value, int w);
std::string format_i_left(int32_t value, int w);
// Exponent form with one digit before the point, d after it and a one-digit
// exponent: 1.116E+5 for 111600 with d = 3.
std::string format_e1(float value, int d);

// Fw.d read of the first w characters of text. false when they do not read
// as a number (letters, a lone sign or point, a second point); value is
// then unchanged.
bool read_f(std::string_view text, int w, int d, float& value);
// Iw read of the first w characters; false on a non-number.
bool read_i(std::string_view text, int w, int32_t& value);
// Free-format read of the first item of text (a blank text is no number).
bool read_free(std::string_view text, float& value);

// Rounds to the nearest whole number, halves away from zero.
int32_t nint(float value);

}  // namespace qor
