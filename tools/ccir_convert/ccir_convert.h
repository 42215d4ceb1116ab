// Conversion of the published CCIR foF2 and M(3000)F2 maps (text, four values
// a line in 16-character exponent fields with 8 decimals) into the program's
// own ".ASC" layout (the same values on the same lines in 15-character
// fields), and the check that every value survives it. A month's map is
// written twice: the CCIR file with both arrays, and the URSI file with the
// foF2 array alone (its first 494 lines), so that both foF2 choices read the
// published foF2 map.
#pragma once

#include <istream>

#include "model/files/coefficient_files.h"
#include <string>
#include <vector>

namespace qor::ccir {

// Lines and values of one month's file: 494 lines of the 1976 foF2 values,
// then 221 lines of the 882 M(3000)F2 values, four a line, the last line
// with two.
inline constexpr int kF2Values = 1976, kM3000Values = 882;
inline constexpr int kF2Lines = 494, kM3000Lines = 221;
inline constexpr int kPublishedWidth = 16, kAscWidth = 15;

struct PublishedMap {
  std::vector<std::string> lines;  // the source lines as they stand
  std::vector<double> values;      // foF2 values, then M(3000)F2 values
};

// Reads one published file. Throws std::runtime_error naming the line on
// anything but the layout above: a wrong line length, a field that is not a
// number filling its field, or a value too wide for a 15-character field.
PublishedMap parse_published_map(std::istream& in);

// The ".ASC" line of a published line: each 16-character field without its
// leading blank.
std::string asc_line(const std::string& published_line);

// Writes the map in the ".ASC" layout of the family (E15.8; CCIR: the foF2
// array, then the M(3000)F2 array starting on a new line; URSI: the foF2
// array alone) through the program's formatted output. Returns "" or the
// error.
std::string write_asc(CoeffFamily family, const std::string& path, const PublishedMap& map);

// Compares the family's file written from the map with it: every line must
// be the ".ASC" line of its source line (URSI: of the first 494), and every
// value the file holds, read back through the program's own coefficient-file
// reader (the family's file of `month` in the current directory), must equal
// the source value rounded to single precision. Returns "" or the first
// difference.
std::string verify_month(CoeffFamily family, int month, const std::string& written_path, const PublishedMap& map);

}  // namespace qor::ccir
