// COORD: the linear graph frame of the active graph window (121 to 123):
// title line and captions, the 600 x 400 frame with its linear axes, tick
// labels, grid lines and axis titles, the legends of multi-curve graphs,
// the panel of selected model parameters and the program stamp; in a
// single-point run the quantity's name and "=" instead of a frame.
//
// The value range is rounded in place (a run versus one variable) and the
// curves receive the rounded range. XSCALE(W), YSCALE(W), the frame and
// the origin are left in PLOTFRAME for the curve and contour routines. The
// axes come as a copy of the run's plot axes, which the frame rewrites to
// describe what it draws (the topic's title and range on one axis, capped
// altitudes, prefixed names); the curves and contours are handed the run's
// axes as they were.
#pragma once

#include "display/plotframe.h"
#include "display/worldmap.h"
#include "platform/io/fixed_text.h"

namespace qor {

void COORD(PlotFrame& PLOTFRAME, WorldmapCache& map, PlotAxes axes, const Text<45>& title, float& vmin, float& vmax,
           const Text<110>& caption1, const Text<110>& caption2, const Text<110>& caption3);

// The world-map background of a longitude-latitude frame (LOAD_WORLDMAP),
// drawn before the border so that the border lies on top.
void map_background(WorldmapCache& map, const PlotFrame& f, const PlotAxes& axes);

}  // namespace qor
