// Output edit descriptors: one value written into one field. Each routine
// returns the field's characters (w of them, or the text's own length for
// A without a width); a value that does not fit gives w asterisks. Numbers
// are rounded from their exact binary value, half away from zero; a value
// that rounds to zero is written without a minus sign.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qor::fmt {

// Iw (m < 0) and Iw.m: at least m digits, zero-padded; Iw.0 writes 0 as blanks.
std::string edit_i(std::int64_t v, int w, int m);
// The same w characters appended to `out`.
void append_i(std::string& out, std::int64_t v, int w, int m);

// Fw.d with scale factor k: the value times 10^k in fixed point.
std::string edit_f(double v, int w, int d, int k);
// The same w characters appended to `out`.
void append_f(std::string& out, double v, int w, int d, int k);

// Ew.d (e = 0) and Ew.dEe with scale factor k: mantissa 0.ddd (k = 0), or
// k digits before the point and d-k+1 after (0 < k < d+2), or |k| zeros
// after the point then d+k digits (-d < k < 0); exponent E+nn, E+n.. with e
// digits, or +nnn without E when it needs three digits and e is not given.
std::string edit_e(double v, int w, int d, int e, int k);

// Aw: right-aligned when shorter than w, its first w characters when longer;
// w = 0 is the text as it stands.
std::string edit_a(std::string_view t, int w);

// Shortest text that reads back to the same float or double (list-directed).
std::string shortest_real(float v);
std::string shortest_real(double v);
// The same form written at `out`, which has kShortestRealRoom characters of
// room; returns the end.
inline constexpr int kShortestRealRoom = 64;
char* shortest_real_chars(char* out, float v);
char* shortest_real_chars(char* out, double v);

}  // namespace qor::fmt
