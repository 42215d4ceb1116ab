// COORD: the linear graph frame and its axes.
#include "display/coord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "display/frame_parts.h"
#include "display/graph_names.h"
#include "display/linear_axes.h"
#include "display/plotframe.h"
#include "display/worldmap.h"
#include "platform/gui/draw.h"

namespace qor {

namespace {

namespace names = graph_names;
using frame::pixel;
using frame::text_at;

constexpr int SINGLE_POINT_NAME_BELOW = 40;   // below the last caption line
constexpr int SINGLE_POINT_ORIGIN_BELOW = 40; // origin below the name line
constexpr int FIRST_K = -39;                  // grid values k x step from k = -39 on
constexpr int MAX_GRID_VALUES = 1000;         // grid values looked at: far more than any axis has
constexpr float HORIZONTAL_SKIP = 0.0001f;    // a grid value this close above the start is skipped
constexpr float VERTICAL_SKIP = 0.1f;         // in steps, at both ends of the vertical axis
constexpr int LABEL_BELOW_AXIS = 5, LABEL_ABOVE = 10, LABEL_GAP = 10;
constexpr int END_LABEL_CLEARANCE = 22;       // the end label stands this far right of the last grid line
constexpr int GRID_LIFT = 2;                  // vertical grid lines 2 pixels above their value
constexpr int AXIS_TITLE_BELOW = 30, AXIS_TITLE_LEFT_OF_LABELS = 35;
constexpr int16_t HORIZONTAL = 0, UPWARDS = 900;  // text directions

struct Axes {
  bool profile = false;          // altitude on the vertical axis, the value horizontal
  float x_step = 0.0f, y_step = 0.0f;
};

// The first k whose grid value k x step can lie above `start`: the values
// before it are skipped anyway, so the loop need not walk through them.
int first_k(float start, float step) {
  const double k = std::floor(static_cast<double>(start) / step) - 2.0;
  return k > FIRST_K ? static_cast<int>(std::min(k, 2.0e9)) : FIRST_K;
}

bool usable_step(float step) { return std::isfinite(step) && step > 0.0f; }

// Axis set-up: altitude caps, the rounded value range, the profile's exchange
// of the axes, the sweep steps and the scales of window W.
Axes set_up_axes(PlotFrame& f, PlotAxes& s, int W, const Text<45>& title, float& vmin, float& vmax) {
  Axes a;
  const float cap = axes::altitude_cap(W);
  if (s.VAR1NAME == names::ALTITUDE) axes::cap_axis_end(s.V1_START, s.V1_END, cap);
  if (s.VAR2NAME == names::ALTITUDE) axes::cap_axis_end(s.V2_START, s.V2_END, cap);
  if (SETTINGS.PLOT_TYPE == 1) {
    const float value_step = axes::round_value_range(vmin, vmax, W);
    if (s.VAR1NAME == names::ALTITUDE) {
      a.profile = true;
      s.VAR2NAME = names::ALTITUDE;
      s.V2_START = s.V1_START;
      s.V2_END = s.V1_END;
      axes::cap_axis_end(s.V2_START, s.V2_END, cap);
      s.VAR1NAME = title;
      s.V1_START = vmin;
      s.V1_END = vmax;
      a.x_step = value_step;
    } else {
      s.VAR2NAME = title;
      s.V2_START = vmin;
      s.V2_END = vmax;
      a.y_step = value_step;
    }
  }
  if (a.x_step == 0.0f) a.x_step = axes::sweep_step(s.VAR1NAME.view(), s.V1_END - s.V1_START);
  if (a.y_step == 0.0f) a.y_step = axes::sweep_step(s.VAR2NAME.view(), s.V2_END - s.V2_START);
  f.XSCALE(W) = static_cast<float>(frame::WIDTH) / (s.V1_END - s.V1_START);
  f.YSCALE(W) = static_cast<float>(frame::HEIGHT) / (s.V2_END - s.V2_START);
  return a;
}

void grey_line(int x1, int y1, int x2, int y2) {
  gui::set_color_rgb(RGB_GRID);
  gui::moveto(pixel(x1), pixel(y1));
  gui::lineto(pixel(x2), pixel(y2));
  gui::set_color_rgb(RGB_BLACK);
}

void axis_title_at(int x, int y, int16_t direction, Text<45>& name) {
  gui::set_text_direction(direction);
  gui::set_font(frame::FONT_AXIS);
  text_at(x, y, trim_right(axes::axis_title(name, SETTINGS.JMAG)));
  gui::set_text_direction(HORIZONTAL);
  gui::set_font(frame::FONT_TEXT);
}

void horizontal_axis(const PlotFrame& f, PlotAxes& s, int W, const Axes& a) {
  const float step = a.x_step, xscale = f.XSCALE(W);
  const axes::Label ends = a.profile ? axes::Label::value_ends : axes::Label::sweep_ends;
  const int label_y = f.ORIGIN_Y + LABEL_BELOW_AXIS;

  std::string text = axes::label(s.V1_START, step, ends);
  const bool on_step = std::trunc(s.V1_START / step) * step == s.V1_START;
  text_at(f.ORIGIN_X - (on_step ? 5 : 10) * static_cast<int>(text.size()), label_y, text);

  int last_x = f.FRAME_RIGHT;  // no grid line yet: the right edge
  if (usable_step(step)) {
    for (int k = first_k(s.V1_START, step), n = 0; n < MAX_GRID_VALUES; ++k, ++n) {
      const float v = static_cast<float>(k) * step;
      if (v - HORIZONTAL_SKIP <= s.V1_START) continue;
      if (v >= s.V1_END) break;
      const int x = pixel(f.ORIGIN_X + (v - s.V1_START) * xscale);
      grey_line(x, f.ORIGIN_Y, x, f.FRAME_TOP);
      text = axes::label(v, step, axes::Label::horizontal_grid);
      text_at(x - 5 * static_cast<int>(text.size()), label_y, text);
      last_x = x;
    }
  }

  text = axes::label(s.V1_END, step, ends);
  const int end_x = std::max<int>(pixel(f.ORIGIN_X + (s.V1_END - s.V1_START) * xscale - 5.0f * text.size()),
                                  last_x + END_LABEL_CLEARANCE);
  text_at(end_x, label_y, text);

  axis_title_at(f.ORIGIN_X + (end_x - f.FRAME_LEFT) / 4, f.ORIGIN_Y + AXIS_TITLE_BELOW, HORIZONTAL, s.VAR1NAME);
}

void vertical_axis(const PlotFrame& f, PlotAxes& s, int W, const Axes& a) {
  const float step = a.y_step, yscale = f.YSCALE(W);
  const axes::Label form = SETTINGS.PLOT_TYPE == 1 ? axes::Label::vertical : axes::Label::vertical_contour;
  int smallest_x = f.FRAME_RIGHT;
  auto label_at = [&](float v, int y) {
    const std::string text = axes::label(v, step, form);
    const int x = f.ORIGIN_X - 10 * static_cast<int>(text.size()) - LABEL_GAP;
    text_at(x, y - LABEL_ABOVE, text);
    smallest_x = std::min(smallest_x, x);
  };

  label_at(s.V2_START, f.ORIGIN_Y);
  if (usable_step(step)) {
    for (int k = first_k(s.V2_START, step), n = 0; n < MAX_GRID_VALUES; ++k, ++n) {
      const float v = static_cast<float>(k) * step;
      if (v - VERTICAL_SKIP * step <= s.V2_START) continue;
      if (v >= s.V2_END - VERTICAL_SKIP * step) break;
      const int y = pixel(f.ORIGIN_Y - (v - s.V2_START) * yscale - static_cast<float>(GRID_LIFT));
      grey_line(f.ORIGIN_X, y, f.FRAME_RIGHT, y);
      label_at(v, y);
    }
  }
  label_at(s.V2_END, pixel(f.ORIGIN_Y - (s.V2_END - s.V2_START) * yscale));

  axis_title_at(smallest_x - AXIS_TITLE_LEFT_OF_LABELS, f.ORIGIN_Y, UPWARDS, s.VAR2NAME);
}

}  // namespace

void map_background(WorldmapCache& map, const PlotFrame& f, const PlotAxes& axes) { LOAD_WORLDMAP(map, f, axes); }

void COORD(PlotFrame& PLOTFRAME, WorldmapCache& map, PlotAxes axes, const Text<45>& title, float& vmin, float& vmax,
           const Text<110>& caption1, const Text<110>& caption2, const Text<110>& caption3) {
  const int W = frame::window_to_frame(vmin, vmax);
  if (W == 0) return;
  PlotAxes& s = axes;
  PlotFrame& f = PLOTFRAME;
  f.FRAME_LEFT = frame::LEFT;
  f.FRAME_TOP = frame::TOP;
  f.FRAME_RIGHT = frame::LEFT + frame::WIDTH;
  f.FRAME_BOTTOM = frame::TOP + frame::HEIGHT;

  int y = frame::title_block(W, s, title, caption1, caption2, caption3);

  if (SETTINGS.PLOT_TYPE == 0) {
    y += SINGLE_POINT_NAME_BELOW;
    f.ORIGIN_X = frame::LEFT;
    f.ORIGIN_Y = pixel(y + SINGLE_POINT_ORIGIN_BELOW);
    text_at(frame::LEFT, y, std::string(trim(title.view())) + "=");
    frame::panel(f, W);
    return;
  }
  if (vmin == 0.0f && vmax == 0.0f) {
    gui::set_color_rgb(RGB_RED);
    frame::all_zero_text(y);
    return;
  }

  const Axes a = set_up_axes(f, s, W, title, vmin, vmax);
  const int right = pixel(frame::LEFT + f.XSCALE(W) * (s.V1_END - s.V1_START));
  const int bottom = pixel(frame::TOP + f.YSCALE(W) * (s.V2_END - s.V2_START));

  if (s.VAR1NAME == names::LONGITUDE && s.VAR2NAME == names::LATITUDE) map_background(map, f, s);

  f.ORIGIN_X = frame::LEFT;
  f.ORIGIN_Y = pixel(bottom);
  frame::border(right, bottom);

  horizontal_axis(f, s, W, a);
  vertical_axis(f, s, W, a);
  frame::legends(f, s);
  frame::panel(f, W);
  frame::stamp(f);
}

}  // namespace qor
