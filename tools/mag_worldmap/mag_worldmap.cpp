/*
 * Builds the geomagnetic raster by asking, for each output cell, which geographic cell it comes
 * from, and copying that byte. MAG_WORLDMAP reads the whole input into memory, passes it to
 * geomagnetic_raster and writes the result through a temporary file. Each step runs only if the
 * one before succeeded; otherwise the result carries a message and ok stays false.
 */
#include "tools/mag_worldmap/mag_worldmap.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "model/geometry/geomag.h"
#include "model/set_const.h"
#include "platform/io/units.h"
#include "tools/common/atomic_file.h"

namespace qor {

namespace {
constexpr int kUnit = 1;  // the raster unit of the application's map reader
constexpr std::size_t kBytes = static_cast<std::size_t>(MAP_COLS) * MAP_ROWS;
}  // namespace

void geomagnetic_raster(std::span<const uint8_t> geographic, std::span<uint8_t> geomagnetic) {
  assert(geographic.size() == kBytes && geomagnetic.size() == kBytes);
  std::fill(geomagnetic.begin(), geomagnetic.end(), uint8_t{0});
  const ModelConstants constants = fixed_blocks().MODEL_CONSTANTS;
  for (int c = 1; c <= MAP_COLS; ++c)
    for (int r = 1; r <= MAP_ROWS; ++r) {
      // Columns run from 0 to 359.85 deg and rows from -90 to 89.8875 deg. Looping over the output
      // rather than the input leaves no cell unassigned.
      float mlon = static_cast<float>(c - 1) * 0.15f;
      float mlat = static_cast<float>(r - 1) * 0.1125f - 90.0f;
      float glat = 0.0f, glon = 0.0f;
      GGM(constants, 1, glat, glon, mlat, mlon);
      // Truncation picks the cell containing the point: glon 30.05 / 0.15 = 200.3 gives column
      // 201.
      int gc = static_cast<int>(glon / 0.15f) + 1;
      int gr = static_cast<int>((glat + 90.0f) / 0.1125f) + 1;
      if (gc > MAP_COLS) gc = 1;
      if (gr > MAP_ROWS) gr = MAP_ROWS;
      if (gc < 1) gc = 1;  // GGM keeps longitudes within 0..360
      if (gr < 1) gr = 1;
      geomagnetic[static_cast<std::size_t>(r - 1) * MAP_COLS + (c - 1)] =
          geographic[static_cast<std::size_t>(gr - 1) * MAP_COLS + (gc - 1)];
    }
}

MagWorldmapResult MAG_WORLDMAP() {
  MagWorldmapResult res;
  std::vector<uint8_t> geo(kBytes), mag(kBytes);
  if (IoStatus st = open_unit(kUnit, "WORLDMAP.BIN", {FileStatus::old_file, Access::stream, 0, Action::read}); !st) {
    res.message = "cannot open WORLDMAP.BIN: " + st.message;
    return res;
  }
  std::size_t got = 0;
  IoStatus st = read_bytes(kUnit, geo.data(), geo.size(), &got);
  // Closed before the status is checked, so the unit is released on failure too and is free for
  // the output below.
  close_unit(kUnit);
  if (!st) {
    res.message = "WORLDMAP.BIN: " + std::to_string(got) + " of 3840000 bytes read (" + st.message + ")";
    return res;
  }
  geomagnetic_raster(geo, mag);
  qor::tools::AtomicFile out("WORLDMAP_MAG.BIN");
  if (IoStatus o = open_unit(kUnit, out.temp_path(), {FileStatus::replace, Access::stream, 0, Action::write}); !o) {
    res.message = "cannot create WORLDMAP_MAG.BIN: " + o.message;
    return res;
  }
  IoStatus w = write_bytes(kUnit, mag.data(), mag.size());
  IoStatus c = close_unit(kUnit);
  std::string error;
  // Short-circuiting means commit is attempted only after both the write and the close succeeded,
  // and the message names the first step that failed.
  if (!w || !c || !out.commit(error)) {
    res.message = "cannot write WORLDMAP_MAG.BIN: " + (!w ? w.message : !c ? c.message : error);
    return res;
  }
  res.ok = true;
  return res;
}

}  // namespace qor
