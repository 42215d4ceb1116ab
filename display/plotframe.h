// PLOTFRAME: the display state shared by the screen set-up, the frame
// routines, the curve and contour routines, the world-map background and
// the driver. One instance for the program run (DisplayState, display/
// display_state.h), zero-filled at start.
//
// Screen and page: XMAX, YMAX = screen width, height in pixels less 1
// (GRAPHMODE); NROWS = text lines of a data-table page = (YMAX + 1)/16 - 10.
// Frame: 600 x 400 pixels at (FRAME_LEFT, FRAME_TOP) = (180, 150), shared by
// the three graph windows and rewritten by every frame call; ORIGIN_X,
// ORIGIN_Y the axis origin in pixels. XSCALE(W), YSCALE(W): pixels per unit
// of the horizontal and the vertical quantity of graph window W = unit - 120
// (1 to 3); on a logarithmic value axis XSCALE(W) is pixels per decade.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

struct PlotFrame {
  int16_t XMAX;          // screen width - 1
  int16_t YMAX;          // screen height - 1
  int16_t FRAME_LEFT;    // 180
  int16_t FRAME_TOP;     // 150
  int16_t FRAME_RIGHT;   // FRAME_LEFT + 600
  int16_t FRAME_BOTTOM;  // FRAME_TOP + 400
  int16_t ORIGIN_X;      // pixel x of the axis origin
  int16_t ORIGIN_Y;      // pixel y of the axis origin
  int32_t RES_WARNED;    // 1 once message 501 was shown
  int32_t NROWS;         // lines of one data-table page
  Array1<float, 3> XSCALE;  // pixels per unit (per decade on a log axis), window W
  Array1<float, 3> YSCALE;  // pixels per unit, window W
  Text<16> STAMP;        // "QOR_2001_WINDOWS", set by the driver
};

// The two plot variables of the run as the graph routines read them: names
// and ranges (not the steps). A frame draws its axes from its own copy, so
// what it rewrites for its axes reaches no one else.
struct PlotAxes {
  Text<45> VAR1NAME, VAR2NAME;
  float V1_START, V1_END, V2_START, V2_END;
};
PlotAxes plot_axes(const Settings& s);

// Colours, 0x00BBGGRR.
inline constexpr int32_t RGB_BLACK = 0x000000;
inline constexpr int32_t RGB_WHITE = 0xFFFFFF;
inline constexpr int32_t RGB_BLUE = 0xFF0000;
inline constexpr int32_t RGB_RED = 0x0000FF;
inline constexpr int32_t RGB_GRID = 0xC0C0C0;  // grid lines
inline constexpr int32_t RGB_MAP = 0xE0E0E0;   // map-background cells of value 1

// CURVECOLORS(k): colour of curve k and its legend bar, k = 1..6.
extern const Array1<int32_t, 6> CURVECOLORS;

// Graph-window rule: the window number W = active unit - 120 of a graph
// routine, or 0 when the active window is not one of the graph windows
// 121 to 123 (the routine then returns at once and draws nothing).
int graph_window();

}  // namespace qor
