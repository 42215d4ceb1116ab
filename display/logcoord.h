// LOGCOORD: the logarithmic graph frame of the active graph window: the
// title block, captions, legends, panel and stamp as the linear frame draws
// them, the value range snapped to whole decades on the horizontal axis
// (grey lines at 2 to 10 times each decade, decade labels with small
// exponents), the swept variable on the vertical axis, and, when the run is
// not a profile, an unlabelled colour bar right of the frame.
//
// VMIN and VMAX are replaced by the frame's decade bounds. XSCALE(W) is left
// as pixels per decade, YSCALE(W) as pixels per unit of the swept variable.
// The axes are the frame's own copy of the run's plot axes (the swept
// variable goes to the vertical axis, the value to the horizontal one).
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "display/plotframe.h"
#include "platform/io/fixed_text.h"

namespace qor {

// bar_colour: the colour of entry I (1 to 256) of the colour bar, the
// contour palette unless a test gives another table.
void LOGCOORD(PlotFrame& PLOTFRAME, PlotAxes axes, const Text<45>& title, float& vmin, float& vmax,
              const Text<110>& caption1, const Text<110>& caption2, const Text<110>& caption3,
              int32_t (*bar_colour)(int I) = palette_rgb);

}  // namespace qor
