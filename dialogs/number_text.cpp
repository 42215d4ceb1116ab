/*
 * Turns numbers into dialog text and back on top of the shared edit routines. The left-adjusted
 * forms trim the result of the fixed-width ones, and the readers parse into a local first, so a
 * refused text leaves the caller's value alone.
 */
#include "dialogs/number_text.h"

#include <cmath>

#include "platform/io/edit_in.h"
#include "platform/io/edit_out.h"
#include "platform/io/fixed_text.h"

namespace qor {

std::string format_f(float value, int w, int d) {
  std::string s = fmt::edit_f(double(value), w, d, 0);
  // a zero before the point whenever the field has room for it
  const std::size_t p = s.find('.');
  // Trades the leading blank for a zero, so the width stays w: "  -.50" becomes " -0.50". With no
  // blank in front the text is left as it is.
  if (p != std::string::npos && p > 0 && (s[p - 1] == ' ' || s[p - 1] == '-') && s[0] == ' ') {
    s = s.substr(1, p - 1) + "0" + s.substr(p);
  }
  return s;
}

std::string format_f_left(float value, int w, int d) { return std::string(trim(format_f(value, w, d))); }

std::string format_i(int32_t value, int w) { return fmt::edit_i(value, w, -1); }

std::string format_i_left(int32_t value, int w) { return std::string(trim(format_i(value, w))); }

std::string format_e1(float value, int d) { return std::string(trim(fmt::edit_e(double(value), d + 5, d, 1, 1))); }

bool read_f(std::string_view text, int w, int d, float& value) {
  float v = 0.0f;
  if (!fmt::read_real(pad_to(text, std::size_t(w)), d, 0, v).ok()) return false;
  value = v;
  return true;
}

bool read_i(std::string_view text, int w, int32_t& value) {
  std::int64_t v = 0;
  if (!fmt::read_i(pad_to(text, std::size_t(w)), INT32_MIN, INT32_MAX, v).ok()) return false;
  value = int32_t(v);
  return true;
}

bool read_free(std::string_view text, float& value) {
  const std::string_view t = trim(text);
  // The item ends at the first blank or comma: "12.5, 7" gives 12.5, and a leading comma gives an
  // empty item, hence false.
  const std::string_view item = t.substr(0, t.find_first_of(" ,"));
  if (item.empty()) return false;
  float v = 0.0f;
  if (!fmt::read_list_real(item, v).ok()) return false;
  value = v;
  return true;
}

int32_t nint(float value) { return int32_t(std::lround(value)); }

}  // namespace qor
