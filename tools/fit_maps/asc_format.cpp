/*
 * Formats floats as fixed-width text by rearranging the digits printf gives, since its exponent
 * form puts a nonzero digit before the point.
 */
#include "tools/fit_maps/asc_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qor::demo {

std::string e15_8(float v) {
  // Handled apart because the exponent shift below would turn zero into E+01.
  if (v == 0.0f) return " 0.00000000E+00";
  // %.7e gives d.ddddddde+XX: the same 8 significant digits as 0.dddddddd
  // with the exponent one higher.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7e", std::fabs(static_cast<double>(v)));
  const std::string s(buf);
  const size_t e = s.find('e');
  // For 12.5 the buffer holds 1.2500000e+01, giving digits 12500000, exponent 2 and the field "
  // 0.12500000E+02".
  const int exponent = std::atoi(s.c_str() + e + 1) + 1;
  const std::string digits = s.substr(0, 1) + s.substr(2, e - 2);  // 8 digits
  char out[32];
  std::snprintf(out, sizeof out, "%c0.%sE%c%02d", v < 0 ? '-' : ' ', digits.c_str(),
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return out;
}

std::string asc_lines(std::span<const float> values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    text += e15_8(values[i]);
    if (i % 4 == 3 || i + 1 == values.size()) text += '\n';
  }
  return text;
}

}  // namespace qor::demo
