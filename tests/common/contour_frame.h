// Test stand-in for the linear frame of a contour: the graph window opened
// and prepared as the output stage does, and PLOTFRAME's rectangle, origin
// and scales set from the plot-variable ranges of SETTINGS as the frame
// routine leaves them (600 x 400 pixels at (180, 150), origin at the bottom
// left, the panel font selected), with the map background for a longitude-
// latitude contour. No axes, labels or panel are drawn.
#pragma once

#include <string>

#include "core/settings.h"
#include "display/display_state.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"

namespace qor::testing_contour {

inline void open_graph_window(int w) {
  gui::open_graphic_window(120 + w, "contour " + std::to_string(w));
  gui::set_bk_color_rgb(RGB_WHITE);
  gui::clear_window();
  gui::set_color_rgb(RGB_BLACK);
  gui::init_fonts();
  gui::set_font("t'Arial'h20w10");
}

inline void contour_frame(DisplayState& display, int w) {
  const Settings& s = SETTINGS;
  PlotFrame& f = display.PLOTFRAME;
  f.FRAME_LEFT = 180;
  f.FRAME_TOP = 150;
  f.FRAME_RIGHT = 780;
  f.FRAME_BOTTOM = 550;
  f.XSCALE(w) = 600.0f / (s.V1_END - s.V1_START);
  f.YSCALE(w) = 400.0f / (s.V2_END - s.V2_START);
  f.ORIGIN_X = 180;
  f.ORIGIN_Y = static_cast<int16_t>(150 + static_cast<int>(f.YSCALE(w) * (s.V2_END - s.V2_START)));
  if (s.VAR1NAME == "LONGITUDE (Deg)" && s.VAR2NAME == "LATITUDE (Deg)") LOAD_WORLDMAP(display.WORLDMAP_CACHE, f, plot_axes(s));
  gui::set_color_rgb(RGB_BLACK);
  gui::rectangle(gui::Fill::border, 180, 150, 780, f.ORIGIN_Y);
  gui::set_font("t'Tms Rmn'h16w08");
}

// The run's plot variables as the set-up leaves them.
inline void plot_variables(const char* var1, float v1_start, float v1_end, const char* var2, float v2_start,
                           float v2_end) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.VAR1NAME = var1;
  s.V1_START = v1_start;
  s.V1_END = v1_end;
  s.VAR2NAME = var2;
  s.V2_START = v2_start;
  s.V2_END = v2_end;
}

}  // namespace qor::testing_contour
