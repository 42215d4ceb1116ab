// MAG_WORLDMAP: derives the geomagnetic world-map raster "WORLDMAP_MAG.BIN"
// from the geographic one "WORLDMAP.BIN" (both 2400 x 1600 bytes, row after
// row) with the dipole conversion GGM. Works in the current directory.
//
// Column c and row r of the output are taken as geomagnetic longitude
// (c - 1) 0.15 deg east and latitude (r - 1) 0.1125 - 90 deg, converted to
// geographic coordinates and looked up with the same numbering, column
// lon/0.15 + 1 and row (lat + 90)/0.1125 + 1 (truncated). That numbering is
// the antipode of the north-west corner of the same cell in the file layout
// (column 1 at 180 W, row 1 at 90 N); the dipole rotation maps antipodes to
// antipodes, so the result is in the file layout. A converted longitude of
// 360 deg (column 2401) wraps to column 1, a latitude of 90 deg (row 1601)
// stays in row 1600.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qor {

inline constexpr int MAP_COLS = 2400, MAP_ROWS = 1600;

// The geomagnetic raster of a geographic one (both MAP_COLS x MAP_ROWS,
// column index fastest).
void geomagnetic_raster(std::span<const uint8_t> geographic, std::span<uint8_t> geomagnetic);

struct MagWorldmapResult {
  bool ok = false;
  std::string message;
};

// Reads WORLDMAP.BIN, writes WORLDMAP_MAG.BIN. A missing or short
// WORLDMAP.BIN is reported and nothing is written.
MagWorldmapResult MAG_WORLDMAP();

}  // namespace qor
