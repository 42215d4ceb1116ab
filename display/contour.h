// PLOT2: the colour contour of one topic over the two plot variables of a
// run versus two variables, drawn point by point while the driver reads the
// log back. The values of one grid line (a column of the frame when plot
// variable 2 runs fastest, else a row) are collected one entry a pixel,
// filled out by linear interpolation and snapped to the contour levels;
// each finished line is drawn against the previous one as the crossings of
// the levels. After the run's last point a colour bar with the level labels
// and the topic's name and unit goes to the right of the frame.
//
// The frame (COORD or LOGCOORD) is drawn before the first call, in the same
// window, which is active at every call (window W = unit - 120). State is
// kept per window for the whole program run (ContourState); a call whose X
// and Y are exactly V1_START and V2_START of the run's axes starts a new
// contour in that window.
//
// The driver fills a ContourGrid once a run (app/contour_grid.h) and passes
// it to every call:
//
//   const ContourGrid grid = contour_grid_of_run(rv);
//   PLOT2(display.contours, display.PLOTFRAME, plot_axes(SETTINGS), POINTOUT.XVAR1, POINTOUT.XVAR2,
//         RESULTS(1), VMIN(1), VMAX(1), TOPIC1, grid);
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/plotframe.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// How the grid of the run comes: which plot variable runs fastest (the one
// whose loop lies inside the other's), whether plot variable 2 is altitude
// (the peak search and the peak trace belong to density columns over
// altitude), and the last value of each plot variable that the grid really
// reaches (start + k x step, which may lie short of the range end).
struct ContourGrid {
  bool column_mode = false;   // plot variable 2 runs fastest: one column at a time
  bool altitude = false;      // plot variable 2 is "ALTITUDE (km)"
  float last_x = 0.0f;        // last value of plot variable 1 reached
  float last_y = 0.0f;        // last value of plot variable 2 reached
};

inline constexpr int CONTOUR_MAX_LEVELS = 30;
inline constexpr int CONTOUR_LINE = 601;  // entries of a line buffer, pixel offsets 0..600

// Contour state of one graph window (whole program run).
struct ContourWindow {
  float LEVEL_STEP;                               // distance between levels
  Array1<float, CONTOUR_MAX_LEVELS> LEVELS;       // ascending
  int32_t NLEVELS;                                // 1 .. 30 in use
  Array1<int32_t, CONTOUR_MAX_LEVELS> BAR_INDEX;  // palette index of each level on the bar
  int32_t STAR_LEVEL;                             // level marked "*", 0 while none
  std::array<float, CONTOUR_LINE> CUR_LINE;       // line being collected; 0.0 = no value
  std::array<float, CONTOUR_LINE> PREV_LINE;      // previous finished line
  float LAST_VALUE;                               // last stored value; -9999 at a line start
  int16_t LAST_ROW;                               // column mode: row of the last point; -9999 at start
  int16_t LAST_COL;                               // row mode: column of the last point; 9999 at start
  int16_t PREV_COL_X;                             // column mode: column of the previous column
  int32_t PEAK_ROW;                               // column mode: pixel row of the previous column's peak
  int16_t PREV_ROW_Y;                             // row mode: row of the previous row
};

// What the contours keep for the program run.
struct ContourState {
  Array1<ContourWindow, 3> CONTOUR{};  // graph windows W = 1..3
  Text<2> SCAN_ORDER;  // "XY" column mode, "YX" row mode, blank before the first decision
};

// One grid point. X, Y: values of plot variables 1 and 2; V: the topic's
// value (NO_RESULT for a missing one, 0.0 counts as no value); VMIN, VMAX:
// the run's range of the topic, rounded in place at the first point; TITLE:
// the topic's title, name and unit part drawn under the colour bar.
void PLOT2(ContourState& contours, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float X, float Y, float V,
           float& VMIN, float& VMAX, const Text<45>& TITLE, const ContourGrid& grid);

// Colour bar label of a level: 7 characters, fixed point, integer or
// exponent form by VMAX and the level step (".125E+6", "0.20E+6", "  12").
std::string contour_bar_label(float level, float vmax, float step);

}  // namespace qor
