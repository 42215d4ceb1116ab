// The parts that the linear and the logarithmic graph frame draw alike: the
// title line with its underline and the caption lines, the two texts of an
// empty range, the legends of the multi-curve graphs, the panel of the
// selected model parameters and the program stamp; the fonts and the
// real-to-pixel conversion of the graph routines.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/plotframe.h"
#include "platform/io/fixed_text.h"

namespace qor::frame {

inline constexpr std::string_view FONT_TEXT = "t'Arial'h20w10";    // title, captions, labels, legends
inline constexpr std::string_view FONT_AXIS = "t'Arial'h25w12";    // axis titles
inline constexpr std::string_view FONT_SMALL = "t'Arial'h16w08";   // decade exponents, "2" and "5"
inline constexpr std::string_view FONT_PANEL = "t'Tms Rmn'h16w08";  // parameter panel
inline constexpr std::string_view FONT_STAMP = "t'Tms Rmn'h10w05";  // program stamp

// Frame rectangle, pixels: 600 x 400 with its top-left corner at (180, 150).
inline constexpr int LEFT = 180, TOP = 150, WIDTH = 600, HEIGHT = 400;

// A real pixel coordinate truncated toward zero, in a wide type, then kept
// within 16 bits (a NaN gives 0).
int16_t pixel(double v);

// Moves to (x, y) and draws the text there; the pen ends after it.
void text_at(int x, int y, std::string_view text);

// The title line at (180, 20) with its blue underline (the title and the
// names of the run's plot variables), then the caption
// lines (caption 1, the two 50-character halves of caption 2, caption 3,
// the first 100 characters each; blank parts take no line), 20 pixels
// apart from y = 50. Returns the y of the last line drawn (30 when no
// caption was drawn).
int title_block(int W, const PlotAxes& axes, const Text<45>& title, const Text<110>& caption1,
                const Text<110>& caption2, const Text<110>& caption3);

// The graph window (1 to 3) that a frame is drawn in, 0 when none is
// drawn: no graph window is active, or the value range is empty (vmin >
// vmax), which " NO VALUES IN THE SPECIFIED RANGE." says.
int window_to_frame(float vmin, float vmax);

// " NO VALUES IN THE SPECIFIED RANGE." at (100, 100).
void no_values_text();
// "NO MODEL VALUES or ALL ZERO VALUES." 50 pixels below y, in the current
// colour.
void all_zero_text(int y);

// The frame's rectangle from (LEFT, TOP) to (right, bottom) in black,
// three pixels wide: the line, then one pixel outside and one inside it.
void border(int right, int bottom);

// Legends below the frame when the axis variable 1 or 2 is the
// temperatures' or the all-ions title: a bar of each curve's colour and its
// name.
void legends(const PlotFrame& f, const PlotAxes& axes);

// "Selected Paramters:" 80 pixels below the origin, the rule, and the
// model choices of window W in the panel font.
void panel(const PlotFrame& f, int W);

// The program stamp above the frame's right end (then the panel font again).
void stamp(const PlotFrame& f);

}  // namespace qor::frame
