// LOGCOORD: the logarithmic graph frame.
#include "display/logcoord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "display/frame_parts.h"
#include "display/graph_names.h"
#include "display/linear_axes.h"
#include "display/palette.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/io/format.h"

namespace qor {

namespace {

namespace names = graph_names;
using frame::pixel;
using frame::text_at;

// The decade bounds set below span at most three decades, so the loop of the decade axis ends on
// its own test before this limit.
constexpr int MAX_DECADES = 4;
constexpr float CLOSE = 0.00001f;  // a decade value this close to 1, 10 or 0.1 gets its plain label
constexpr int DECADE_LABEL_DX = -15, DECADE_LABEL_DY = 10;
constexpr int EXPONENT_DX = 8, EXPONENT_DY = 4;
constexpr int SMALL_DIGIT_DX = -3;
constexpr int VERTICAL_LABEL_DX = -50, VERTICAL_LABEL_DY = -10;
constexpr int VERTICAL_TITLE_DX = -80;
constexpr int AXIS_TITLE_BELOW = 30;
constexpr int FIRST_K = -39;
// Also ends the grid loop when the step is too small to move the value on.
constexpr int MAX_GRID_VALUES = 1000;  // grid values looked at: far more than any axis has
constexpr float TOP_MARGIN = 0.0001f;
constexpr int BAR_GAP = 20, BAR_WIDTH = 20, PALETTE_SIZE = 256;
constexpr int16_t HORIZONTAL = 0, UPWARDS = 900;

// Decade bounds of window 1: VMAX from `at_least` up becomes `top`; VMIN
// the first of `bottoms` that the incoming VMIN lies above, else the last.
struct DecadeRow {
  // A row applies from its bound on, the bound included: a VMAX of exactly 1.0E5 gets the top
  // 1.0E6. The bottoms are compared strictly, so a VMIN of exactly 1.0E5 in that row falls through
  // to 1.0E4.
  float at_least, top;
  std::array<float, 3> bottoms;
};
// Must stay in descending order, because the search takes the first row whose bound VMAX reaches.
// The first bottom of a row is a tenth of its top, so the axis never shrinks below one decade.
constexpr std::array<DecadeRow, 5> DECADE_ROWS = {{
    {1.0E7f, 1.0E8f, {1.0E7f, 1.0E6f, 1.0E5f}},
    {1.0E6f, 1.0E7f, {1.0E6f, 1.0E5f, 1.0E4f}},
    {1.0E5f, 1.0E6f, {1.0E5f, 1.0E4f, 1.0E3f}},
    {1.0E4f, 1.0E5f, {1.0E4f, 1.0E3f, 100.0f}},
    {1000.0f, 1.0E4f, {1000.0f, 100.0f, 10.0f}},
}};
constexpr float LAST_TOP = 1000.0f, LAST_HIGH_BOTTOM = 100.0f, LAST_LOW_BOTTOM = 1.0f;

// The ion axis always spans three decades, up to the first power of ten
// above VMAX from 1 to 100.
void ion_decades(float& vmin, float& vmax) {
  // VMAX 35 gives 0.1 to 100, and VMAX exactly 10 gives 0.01 to 10. The incoming VMIN plays no
  // part, and a VMAX above 100 still gets the top 100.
  if (vmax > 10.0f) {
    vmin = 0.1f;
    vmax = 100.0f;
  } else if (vmax > 1.0f) {
    vmin = 0.01f;
    vmax = 10.0f;
  } else {
    vmin = 0.001f;
    vmax = 1.0f;
  }
}

// Range 2.0E3 to 3.0E5: the row from 1.0E5 matches, VMAX becomes 1.0E6, and VMIN, above neither
// 1.0E5 nor 1.0E4, becomes 1.0E3. Every bottom is positive, so a VMIN of 0 never reaches the
// logarithm.
void density_decades(float& vmin, float& vmax) {
  for (const DecadeRow& row : DECADE_ROWS) {
    if (vmax < row.at_least) continue;
    vmax = row.top;
    vmin = vmin > row.bottoms[0] ? row.bottoms[0] : vmin > row.bottoms[1] ? row.bottoms[1] : row.bottoms[2];
    return;
  }
  // VMAX is below 1000 here: one decade if VMIN is above 100, otherwise three, from 1 to 1000.
  vmax = LAST_TOP;
  vmin = vmin > LAST_HIGH_BOTTOM ? LAST_HIGH_BOTTOM : LAST_LOW_BOTTOM;
}

// Tick step of the swept variable's axis over R: first step and multiplier
// by name, multiplied while more than 12 steps fit (stopping above 399).
float vertical_step(const Text<45>& name, float R) {
  // Altitude over 900 km: multiplier 20, 180 steps of 5 are too many, so the step becomes 100 and
  // 9 fit. Latitude over 180 degrees: 36 steps of 5 become 12 of 15, which is allowed.
  float step = 10.0f;
  int multiplier = 2;  // the sunspot number, or any other name
  if (name == names::ALTITUDE) {
    step = 5.0f;
    multiplier = R <= 300.0f ? 5 : R <= 600.0f ? 10 : R <= 1200.0f ? 20 : 40;
  } else if (name == names::LATITUDE || name == names::LONGITUDE) {
    step = 5.0f;
    multiplier = R <= 180.0f ? 3 : 6;
  } else if (name == names::UT_HOUR || name == names::LT_HOUR) {
    step = 1.0f;
    multiplier = 3;
  }
  float n = std::trunc(R / step);
  while (n > 12.0f) {
    step *= static_cast<float>(multiplier);
    // The step that passes 399 is kept and returned, even if more than 12 of it still fit.
    if (step > 399.0f) break;
    n = std::trunc(R / step);
  }
  return step;
}

// An integer label of 4 characters, right-aligned (as drawn).
std::string four_columns(float v) {
  Text<4> text;
  const double t = std::trunc(static_cast<double>(v));
  // Clamped before the cast, since converting a double outside the int32 range is undefined.
  write_text(text, "(I4)", {static_cast<int32_t>(std::clamp(t, -2.0e9, 2.0e9))});
  return text.str();
}

// A decade label at x: " 1", "10" or "0.1", or "10" with the exponent in
// the small font.
void decade_label(const PlotFrame& f, int x, float value, int exponent, bool plain) {
  // The grid loop leaves the grid colour and the small font selected, so both are set again here.
  gui::set_color_rgb(RGB_BLACK);
  gui::set_font(frame::FONT_TEXT);
  const int y = f.ORIGIN_Y + DECADE_LABEL_DY;
  if (plain && std::fabs(value - 1.0f) < CLOSE) {
    text_at(x + DECADE_LABEL_DX, y, " 1");
  } else if (plain && std::fabs(value - 10.0f) < CLOSE) {
    text_at(x + DECADE_LABEL_DX, y, "10");
  } else if (plain && std::fabs(value - 0.1f) < CLOSE) {
    text_at(x + DECADE_LABEL_DX, y, "0.1");
  } else {
    text_at(x + DECADE_LABEL_DX, y, "10");
    gui::set_font(frame::FONT_SMALL);
    text_at(x + EXPONENT_DX, f.ORIGIN_Y + EXPONENT_DY, std::to_string(exponent));
  }
}

// The decade axis; returns the x of the last grid line.
int decade_axis(const PlotFrame& f, const PlotAxes& s, int W) {
  const float start = s.V1_START, xscale = f.XSCALE(W);
  const float log_start = std::log10(start);

  // first label: exactly 1, 10 or 0.1, else 10 to the rounded exponent
  gui::set_color_rgb(RGB_BLACK);
  const int y = f.ORIGIN_Y + DECADE_LABEL_DY;
  // Exact comparison works here because the start is copied from a decade constant. Later decade
  // values are products and need the CLOSE tolerance.
  if (start == 1.0f) {
    text_at(f.ORIGIN_X + DECADE_LABEL_DX, y, " 1");
  } else if (start == 10.0f) {
    text_at(f.ORIGIN_X + DECADE_LABEL_DX, y, "10");
  } else if (start == 0.1f) {
    text_at(f.ORIGIN_X + DECADE_LABEL_DX, y, "0.1");
  } else {
    text_at(f.ORIGIN_X + DECADE_LABEL_DX, y, "10");
    gui::set_font(frame::FONT_SMALL);
    // Rounding yields -3 for 0.001 whichever side of -3 the float logarithm falls on.
    text_at(f.ORIGIN_X + EXPONENT_DX, f.ORIGIN_Y + EXPONENT_DY,
            std::to_string(static_cast<int>(std::round(log_start))));
  }

  int x = f.ORIGIN_X;
  float E = start;
  for (int decade = 1; decade <= MAX_DECADES; ++decade) {
    for (int K = 2; K <= 10; ++K) {
      // With 200 pixels a decade, K = 2 lies 60 pixels right of the decade's start. K = 10 is the
      // start of the next decade, so x leaves this loop at the place of the decade label.
      x = pixel(f.ORIGIN_X + (std::log10(static_cast<float>(K) * E) - log_start) * xscale);
      gui::set_font(frame::FONT_SMALL);
      gui::set_color_rgb(RGB_GRID);
      gui::moveto(pixel(x), f.ORIGIN_Y);
      gui::lineto(pixel(x), f.FRAME_TOP);
      if (K == 2 || K == 5) {
        gui::set_color_rgb(RGB_BLACK);
        text_at(x + SMALL_DIGIT_DX, f.ORIGIN_Y, K == 2 ? "2" : "5");
      }
    }
    const float value = 10.0f * E;
    decade_label(f, x, value, static_cast<int>(std::trunc(std::log10(value))), true);
    E = value;
    // The tolerance absorbs the rounding of repeated multiplication: 0.001 times 10 three times
    // may end just under 1, which would otherwise add a decade beyond the frame.
    if (E >= s.V1_END - CLOSE) break;
  }
  return x;
}

void vertical_axis(const PlotFrame& f, PlotAxes& s, int W) {
  const float yscale = f.YSCALE(W);
  const int x = f.ORIGIN_X + VERTICAL_LABEL_DX;
  gui::set_color_rgb(RGB_BLACK);
  text_at(x, f.ORIGIN_Y + VERTICAL_LABEL_DY, four_columns(s.V2_START));

  // The step is chosen by variable name, so this must come before axis_title below, which may put
  // a coordinate prefix into VAR2NAME.
  const float step = vertical_step(s.VAR2NAME, s.V2_END - s.V2_START);
  if (std::isfinite(step) && step > 0.0f) {
    // Starts two steps below the axis start so that rounding of the quotient cannot miss a line.
    // The loop skips what is not above the start: 100 to 1000 with step 100 begins at k = -1 and
    // draws 200 to 900.
    const double k0 = std::floor(static_cast<double>(s.V2_START) / step) - 2.0;
    // The cap of 2.0e9 leaves k room for 1000 increments without int overflow.
    for (int k = k0 > FIRST_K ? static_cast<int>(std::min(k0, 2.0e9)) : FIRST_K, n = 0; n < MAX_GRID_VALUES; ++k, ++n) {
      const float v = static_cast<float>(k) * step;
      if (v <= s.V2_START) continue;
      // The end value gets its own label after the loop, so a line that falls on it is left out.
      if (v > s.V2_END - TOP_MARGIN) break;
      const int y = pixel(f.ORIGIN_Y - (v - s.V2_START) * yscale);
      gui::set_color_rgb(RGB_GRID);
      gui::moveto(f.ORIGIN_X, pixel(y));
      gui::lineto(f.FRAME_RIGHT, pixel(y));
      gui::set_color_rgb(RGB_BLACK);
      text_at(x, y + VERTICAL_LABEL_DY, four_columns(v));
    }
  }
  text_at(x, f.FRAME_TOP + VERTICAL_LABEL_DY, four_columns(s.V2_END));

  gui::set_text_direction(UPWARDS);
  gui::set_font(frame::FONT_AXIS);
  text_at(f.ORIGIN_X + VERTICAL_TITLE_DX, f.ORIGIN_Y, trim_right(axes::axis_title(s.VAR2NAME, SETTINGS.JMAG)));
  // Direction and font are drawing state that outlasts this call, so horizontal text is restored
  // for the legends and panel that follow.
  gui::set_text_direction(HORIZONTAL);
  gui::set_font(frame::FONT_TEXT);
}

// An unlabelled bar of the 256 palette colours, index 1 at the bottom.
void colour_bar(const PlotFrame& f, int32_t (*bar_colour)(int I)) {
  // Each entry is one pixel high, so the colours take 256 pixels upwards from the axis origin
  // inside an outline as tall as the frame.
  const int bx = f.FRAME_RIGHT + BAR_GAP;
  gui::rectangle(gui::Fill::border, pixel(bx), f.ORIGIN_Y, pixel(bx + BAR_WIDTH), f.FRAME_TOP);
  int by = f.ORIGIN_Y;
  for (int I = 1; I <= PALETTE_SIZE; ++I) {
    gui::set_color_rgb(bar_colour(I));
    gui::rectangle(gui::Fill::interior, pixel(bx), pixel(by), pixel(bx + BAR_WIDTH), pixel(by - 1));
    by -= 1;
  }
  gui::set_color_rgb(RGB_BLACK);
}

}  // namespace

void LOGCOORD(PlotFrame& PLOTFRAME, PlotAxes axes, const Text<45>& title, float& vmin, float& vmax,
              const Text<110>& caption1, const Text<110>& caption2, const Text<110>& caption3,
              int32_t (*bar_colour)(int I)) {
  const int W = frame::window_to_frame(vmin, vmax);
  if (W == 0) return;
  const Settings& settings = SETTINGS;
  PlotAxes& s = axes;
  PlotFrame& f = PLOTFRAME;
  f.FRAME_LEFT = frame::LEFT;
  f.FRAME_TOP = frame::TOP;
  // Drawn before the axes are swapped, so the title block gets the run's own variables.
  const int y = frame::title_block(W, s, title, caption1, caption2, caption3);
  // An all-zero run ends here with its text only; VMIN and VMAX stay 0 and the scales of the
  // window are not updated.
  if (vmin == 0.0f && vmax == 0.0f) {
    frame::all_zero_text(y);
    return;
  }

  if (W == 3 && settings.TOPIC_TYPE(3) <= 7) {
    ion_decades(vmin, vmax);
  } else {
    density_decades(vmin, vmax);
  }

  // The swept variable goes to the vertical axis, the value to the horizontal.
  s.VAR2NAME = s.VAR1NAME;
  // Variable 1 must be copied to variable 2 before its name and range are overwritten with the
  // plotted value's below.
  s.V2_START = s.V1_START;
  s.V2_END = s.V1_END;
  // Applied whatever the swept variable is. In window 1, 100 to 1500 becomes 100 to 1000, while
  // 1000 to 1500 stays.
  if (W == 1 || W == 3) axes::cap_axis_end(s.V2_START, s.V2_END, axes::altitude_cap(W));
  s.VAR1NAME = title;
  s.V1_START = vmin;
  s.V1_END = vmax;

  f.FRAME_RIGHT = frame::LEFT + frame::WIDTH;
  f.FRAME_BOTTOM = frame::TOP + frame::HEIGHT;
  // Bounds 1.0E3 to 1.0E6 are 3 decades, hence 600 / 3 = 200 pixels each.
  const float decades = std::log10(s.V1_END) - std::log10(s.V1_START);
  f.XSCALE(W) = static_cast<float>(frame::WIDTH) / decades;
  const int x1 = pixel(frame::LEFT + f.XSCALE(W) * decades);
  const float range = s.V2_END - s.V2_START;
  f.YSCALE(W) = static_cast<float>(frame::HEIGHT) / range;
  const int y1 = pixel(frame::TOP + f.YSCALE(W) * range);
  f.ORIGIN_X = frame::LEFT;
  // Screen y grows downwards, so the origin is the bottom edge and larger values are subtracted
  // from it.
  f.ORIGIN_Y = pixel(y1);
  frame::border(x1, y1);

  const int last_x = decade_axis(f, s, W);
  gui::set_color_rgb(RGB_BLACK);
  gui::set_text_direction(HORIZONTAL);
  gui::set_font(frame::FONT_AXIS);
  // The title starts a quarter of the way along the axis, 150 pixels in when the last grid line is
  // at 600.
  text_at(f.ORIGIN_X + (last_x - f.FRAME_LEFT) / 4, f.ORIGIN_Y + AXIS_TITLE_BELOW,
          trim_right(axes::axis_title(s.VAR1NAME, settings.JMAG)));
  gui::set_font(frame::FONT_TEXT);

  vertical_axis(f, s, W);
  frame::legends(f, s);
  if (settings.PLOT_TYPE != 1) colour_bar(f, bar_colour);
  frame::panel(f, W);
  frame::stamp(f);
}

}  // namespace qor
