#include "model/files/coefficient_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "model/files/file_reads.h"
#include "model/peaks/fof2_maps.h"
#include "model/model_caches.h"
#include "model/stop.h"
#include "platform/io/format.h"
#include "platform/io/units.h"

namespace qor {

namespace {

// Raw little-endian IEEE single-precision values, whatever the host order.
void decode_le_floats(const unsigned char* bytes, int n, float* out) {
  for (int i = 0; i < n; ++i) {
    const unsigned char* b = bytes + 4 * i;
    const uint32_t u = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    std::memcpy(out + i, &u, sizeof u);
  }
}

// Every value read a number: a NaN or an infinity makes a damaged file.
bool all_finite(bool ccir, const float* f2, const float* fm3) {
  auto finite = [](const float* values, int n) {
    return std::all_of(values, values + n, [](float v) { return std::isfinite(v); });
  };
  return finite(f2, F2_RAW) && (!ccir || finite(fm3, FM3_RAW));
}

// The ".BIN" file: true when it opened and held every value needed.
// *opened tells whether it could be opened at all.
bool read_bin(unsigned char* bytes, const std::string& name, bool ccir, float* f2, float* fm3, bool* opened) {
  *opened = open_unit(COEFF_UNIT, name, {FileStatus::old_file, Access::stream, 0, Action::read}).ok();
  if (!*opened) return false;
  const int n = ccir ? F2_RAW + FM3_RAW : F2_RAW;
  const IoStatus st = read_bytes(COEFF_UNIT, bytes, 4 * static_cast<std::size_t>(n));
  close_unit(COEFF_UNIT);
  if (!st.ok()) return false;
  decode_le_floats(bytes, F2_RAW, f2);
  if (ccir) decode_le_floats(bytes + 4 * F2_RAW, FM3_RAW, fm3);
  return all_finite(ccir, f2, fm3);
}

constexpr int kFieldWidth = 15;  // E15.8

// One array of an ".ASC" file: four values a line, fewer on its last line.
// A line shorter than the fields it must hold is a damaged (cut) file; a
// blank field within the line reads as 0.
bool read_asc_array(float* values, int n) {
  std::string line;
  for (int i = 0; i < n; i += 4) {
    const int fields = std::min(4, n - i);
    if (!read_line(COEFF_UNIT, line).ok() || line.size() < std::size_t(kFieldWidth * fields)) return false;
    if (!read_text(line, "(4E15.8)", {In(std::span<float>(values + i, fields))}).ok()) return false;
  }
  return true;
}

// The ".ASC" file: the foF2 array, then (CCIR) the M(3000)F2 array
// starting on a new line.
bool read_asc(const std::string& name, bool ccir, float* f2, float* fm3) {
  if (!open_unit(COEFF_UNIT, name, {FileStatus::old_file, Access::sequential, 0, Action::read}).ok())
    return false;
  const bool ok = read_asc_array(f2, F2_RAW) && (!ccir || read_asc_array(fm3, FM3_RAW));
  close_unit(COEFF_UNIT);
  return ok && all_finite(ccir, f2, fm3);
}

}  // namespace

void read_coefficient_file(CoefficientBuffers& buffers, CoeffFamily family, int32_t month, float* f2, float* fm3) {
  const bool ccir = family == CoeffFamily::CCIR;
  const std::string prefix = ccir ? "CCIR" : "URSI";
  const int message = ccir ? 152 : 151;
  std::lock_guard<std::recursive_mutex> turn(model_file_lock());

  float* t2 = buffers.f2;
  float* t3 = buffers.fm3;
  bool opened = false;
  bool ok = read_bin(buffers.bytes, coefficient_file_name(prefix, month, ".BIN"), ccir, t2, t3, &opened);
  // A CCIR ".BIN" that opens must be complete; a URSI one falls back to ".ASC".
  if (!ok && opened && ccir) stop_program(message);
  if (!ok) ok = read_asc(coefficient_file_name(prefix, month, ".ASC"), ccir, t2, t3);
  if (!ok) stop_program(message);

  std::copy_n(t2, F2_RAW, f2);
  if (ccir && fm3) std::copy_n(t3, FM3_RAW, fm3);
}

}  // namespace qor
