// PLOT1 and LOGPLOT1: one point of a curve a call.
#include "display/curves.h"

#include <cmath>

#include "core/settings.h"
#include "display/frame_parts.h"
#include "display/graph_names.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/io/format.h"

namespace qor {

namespace {

using frame::pixel;

constexpr int CURVES = 7;           // pen states a window
constexpr int COLOURED_CURVES = 6;  // CURVECOLORS entries
constexpr int16_t VALUE_X = 180, VALUE_Y = 180;  // first value of a single-point run
constexpr float SMALLEST_LOG_VALUE = 1.0E-6f;    // stands for a value of 0 or less

bool in_frame(const PlotFrame& f, int x, int y) {
  return x >= f.FRAME_LEFT && x <= f.FRAME_RIGHT && y >= f.FRAME_TOP && y <= f.FRAME_BOTTOM;
}

// Three pixels wide: the line P-N and its copies one pixel left, right, up
// and down, each a move to its start and a line to its end.
void stroke(int16_t px, int16_t py, int16_t nx, int16_t ny) {
  struct Shift {
    int16_t dx, dy;
  };
  for (const Shift d : {Shift{0, 0}, Shift{-1, 0}, Shift{1, 0}, Shift{0, -1}, Shift{0, 1}}) {
    gui::moveto(static_cast<int16_t>(px + d.dx), static_cast<int16_t>(py + d.dy));
    gui::lineto(static_cast<int16_t>(nx + d.dx), static_cast<int16_t>(ny + d.dy));
  }
}

// Move to the point, or draw the stroke to it from the curve's last point.
void pen_to(const PenState& p, int i, int32_t K, int16_t x, int16_t y) {
  if (p.PEN(i) == 'L') {
    gui::set_color_rgb(CURVECOLORS(K));
    stroke(p.PREVX(i), p.PREVY(i), x, y);
  } else {
    gui::moveto(x, y);
  }
}

// Single-point run: the value as F10.1 and two blanks, in blue; a group's
// values (three temperatures, seven ions) follow one another on one line.
void print_value(Array1<int32_t, 2>& PLOT1_PRINTED, int W, float V) {
  const Settings& s = SETTINGS;
  gui::set_font(frame::FONT_TEXT);
  bool first = true;
  auto count = [&](int counter, int group) {
    int32_t& printed = PLOT1_PRINTED(counter);
    first = ++printed == 1;
    if (printed == group) printed = 0;
  };
  if (W == 2 && s.TOPIC_TYPE(2) == 1) {
    count(1, 3);
  } else if (W == 3 && s.TOPIC_TYPE(3) == 1) {
    count(2, 7);
  }
  if (first) gui::moveto(VALUE_X, VALUE_Y);
  Text<12> text;
  write_text(text, "(F10.1,2X)", {V});
  gui::set_color_rgb(RGB_BLUE);
  gui::out_gtext(text.view());
}

}  // namespace

void PLOT1(CurveState& curves, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float X, int32_t K, float V,
           float vmin, float vmax) {
  const int W = graph_window();
  if (W == 0 || K < 1 || K > CURVES) return;
  const PlotAxes& s = axes;
  const PlotFrame& f = PLOTFRAME;
  if (SETTINGS.PLOT_TYPE == 0) {
    print_value(curves.PLOT1_PRINTED, W, V);
    return;
  }
  if ((vmin == 0.0f && vmax == 0.0f) || vmin > vmax || K > COLOURED_CURVES) return;
  PenState& p = curves.PLOT1_PENSTATE;
  const int i = (W - 1) * CURVES + K;
  if (X == s.V1_START) {
    p.PREVX(i) = 0;
    p.PREVY(i) = 0;
  }
  if (V == NO_RESULT) return;

  float fx, fy;
  if (s.VAR1NAME == graph_names::ALTITUDE) {  // a profile: altitude vertical
    fy = f.ORIGIN_Y - (X - s.V1_START) * f.YSCALE(W);
    fx = f.ORIGIN_X + (V - vmin) * f.XSCALE(W);
  } else {
    fx = f.ORIGIN_X + (X - s.V1_START) * f.XSCALE(W);
    fy = f.ORIGIN_Y - (V - vmin) * f.YSCALE(W);
  }
  int16_t x = pixel(fx), y = pixel(fy);
  if (x < f.FRAME_LEFT) x = f.FRAME_LEFT;
  if (x > f.XMAX) x = f.XMAX;
  if (y < f.FRAME_TOP) y = f.FRAME_TOP;
  if (y > f.YMAX) y = f.YMAX;

  const bool both_in_frame = in_frame(f, x, y) && in_frame(f, p.PREVX(i), p.PREVY(i));
  const bool in_range = V >= vmin && V <= vmax;
  if (X < s.V1_END) {
    p.PEN(i) = both_in_frame ? 'L' : 'M';
  } else if (p.PEN(i) != 'L' && p.SWEEP_START(i) && both_in_frame) {
    // The sweep's last value keeps the pen of the point before, except that
    // a curve of two points (the start and the end) is joined.
    p.PEN(i) = 'L';
  }
  if (!in_range || p.PREVX(i) == 0 || p.PREVY(i) == 0) p.PEN(i) = 'M';

  pen_to(p, i, K, x, y);
  if (in_range) {
    p.PREVX(i) = x;
    p.PREVY(i) = y;
    p.SWEEP_START(i) = X == s.V1_START;
  } else {
    p.PREVX(i) = 0;
    p.PREVY(i) = 0;
  }
}

void LOGPLOT1(CurveState& curves, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float H, int32_t K, float& V,
              float vmin, float vmax) {
  const int W = graph_window();
  if (W == 0 || K < 1 || K > COLOURED_CURVES) return;
  if (vmin == 0.0f && vmax == 0.0f) return;
  const PlotAxes& s = axes;
  const PlotFrame& f = PLOTFRAME;
  PenState& p = curves.LOGPLOT1_PENSTATE;
  const int i = (W - 1) * CURVES + K;
  if (H == s.V1_START) {
    p.PREVX(i) = 0;
    p.PREVY(i) = 0;
  }
  if (V == NO_RESULT) return;
  const int16_t y = pixel(f.ORIGIN_Y - (H - s.V1_START) * f.YSCALE(W));
  if (V <= 0.0f) V = SMALLEST_LOG_VALUE;
  const int16_t x = pixel(f.ORIGIN_X + (std::log10(V) - std::log10(vmin)) * f.XSCALE(W));
  if (!in_frame(f, x, y)) return;  // dropped: the curve bridges to its next point inside
  p.PEN(i) = in_frame(f, p.PREVX(i), p.PREVY(i)) ? 'L' : 'M';
  pen_to(p, i, K, x, y);
  p.PREVX(i) = x;
  p.PREVY(i) = y;
}

}  // namespace qor
