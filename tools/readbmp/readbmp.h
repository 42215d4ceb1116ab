// READBMP: converts the 16-colour bitmap "WORLDMAP24.BMP" (2400 x 1600
// pixels, 4 bits a pixel, bottom row first) into the world-map raster file
// "WORLDMAP_2.BIN" (2400 x 1600 bytes, row 1 at the top): palette index 8
// becomes 0 (sea), 11 becomes 1 (land, drawn light grey), any other index
// keeps its value. Works in the current directory.
#pragma once

#include <string>

namespace qor {

struct ReadBmpResult {
  bool ok = false;
  long pixels = 0;      // pixels read from the bitmap (3,840,000 for a whole one)
  std::string message;  // what failed, or a note on a short bitmap
};

ReadBmpResult READBMP();

}  // namespace qor
