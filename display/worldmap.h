// World-map background of longitude-latitude contours.
//
// Raster files "WORLDMAP.BIN" (geographic, JMAG 0) and "WORLDMAP_MAG.BIN"
// (geomagnetic) in the current directory: 2400 columns x 1600 rows of one
// byte, row after row; column 1 begins at 180 W, 0.15 deg a column going
// east; row 1 begins at 90 N, 0.1125 deg a row going south. A cell of value
// 1 is drawn light grey (0xE0E0E0), any other white.
//
// READ_MAPDATA reads the raster that JMAG names, through unit 1 (also data-
// table page 1: the output stage draws the graph frames, and so reads the
// map, before it opens page 1, and the unit is closed again here).
// LOAD_WORLDMAP cuts the plotted window out of the raster, resamples it to
// the 600 x 400 frame pixels and sets them in one call.
//
// The frame routine calls it once the axes are scaled and before the
// border is drawn, for a contour of longitude (plot variable 1) and
// latitude (plot variable 2):
//
//   if (s.VAR1NAME == "LONGITUDE (Deg)" && s.VAR2NAME == "LATITUDE (Deg)") LOAD_WORLDMAP(map, f, s);
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/plotframe.h"
#include "platform/io/array1.h"

namespace qor {

inline constexpr int MAP_RASTER_COLS = 2400;  // 0.15 deg each, from 180 W going east
inline constexpr int MAP_RASTER_ROWS = 1600;     // 0.1125 deg each, from 90 N going south
inline constexpr int MAP_CELLS = MAP_RASTER_COLS * MAP_RASTER_ROWS;  // 3,840,000 bytes a file
inline constexpr int32_t MAP_UNIT = 1;
inline constexpr int MAP_FRAME_PIXELS = 600 * 400;  // frame pixels the map covers

// The loaded raster and its state, for the whole program run. Which raster
// MAPRASTER holds is remembered (MAPJMAG), so a graph in the other
// coordinate system reads its own file; a failure is marked per raster
// (MAPERR(JMAG + 1)), so a missing geomagnetic file does not hide the
// geographic map.
// With it LOAD_WORLDMAP's work storage: the cut-out window, resampled in
// place (MAPWORK), and the colours of its one pixel-block call (MAPPIXELS).
struct WorldmapCache {
  std::array<uint8_t, MAP_CELLS> MAPRASTER;  // cell (c, r) at (r - 1) x 2400 + (c - 1)
  bool MAPLOADED;            // MAPRASTER holds the raster of MAPJMAG
  int32_t MAPJMAG;           // 0 geographic, 1 geomagnetic
  Array1<bool, 2> MAPERR;    // opening or reading failed: (1) geographic, (2) geomagnetic
  std::array<uint8_t, MAP_CELLS> MAPWORK;
  std::array<int32_t, MAP_FRAME_PIXELS> MAPPIXELS;  // the frame's pixels, row by row
};

// Start-up reset (the driver, once): nothing loaded, no failure.
void reset_worldmap_cache(WorldmapCache& WORLDMAP_CACHE);

// Reads the raster JMAG (of SETTINGS) names into MAPRASTER. Missing,
// unreadable or short file: MAPERR of that raster set, MAPLOADED false,
// nothing reported.
void READ_MAPDATA(WorldmapCache& WORLDMAP_CACHE);

// Draws the map background of the frame for the longitude range V1_START
// .. V1_END (-180 to 180 or 0 to 360 deg) and the latitude range V2_START
// .. V2_END of the frame's axes, at FRAME_LEFT + 1 .. FRAME_LEFT + 600 and
// FRAME_TOP + 1 .. FRAME_TOP + 400. Without a raster: nothing drawn.
void LOAD_WORLDMAP(WorldmapCache& WORLDMAP_CACHE, const PlotFrame& PLOTFRAME, const PlotAxes& axes);

// The map window cut out of the raster and resampled to the frame: the
// first 600 columns of the first 400 rows of the work grid (2400 x 1600,
// column index fastest) receive the frame's pixels, the rest of the grid is
// not touched. false (those pixels cleared) when the window lies outside
// the raster's extent. Used by LOAD_WORLDMAP.
bool cut_map_window(std::span<const uint8_t, MAP_CELLS> raster, float lon_start, float lon_end,
                    float lat_start, float lat_end, std::span<uint8_t, MAP_CELLS> work);

}  // namespace qor
