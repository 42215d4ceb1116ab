// DisplayState: what the screen set-up and the graph routines keep for the
// whole program: the frame block, the curves' pens, the contours' line
// buffers and levels, and the world-map raster once loaded. The program
// routine owns the one instance (app/program_state.h) and hands each routine
// the parts it reads and writes.
#pragma once

#include "display/contour.h"
#include "display/curves.h"
#include "display/plotframe.h"
#include "display/worldmap.h"

namespace qor {

struct DisplayState {
  PlotFrame PLOTFRAME{};
  CurveState curves;
  ContourState contours;
  WorldmapCache WORLDMAP_CACHE{};  // 3.8 MB raster and as much work storage
};

}  // namespace qor
