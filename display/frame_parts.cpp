/*
 * Draws the text and line work around a graph into the active graph window, taking its wording
 * from the axes' names, the captions and SETTINGS. Nothing is kept here between calls, but the
 * parts share the window's current font, colour and pen position. title_block and legends set
 * colours but no font, so they write in whatever font an earlier call left; panel and stamp choose
 * their own and leave FONT_PANEL current. legends, panel and stamp take their positions from
 * PlotFrame's origin and frame edges, which must be filled in before they are called.
 */
#include "display/frame_parts.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/settings.h"
#include "display/graph_names.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/io/format.h"

namespace qor::frame {

namespace {

namespace names = graph_names;

constexpr int TITLE_Y = 20;
constexpr int UNDERLINE_TOP = 40, UNDERLINE_BOTTOM = 42;
constexpr int UNDERLINE_PIXELS_A_CHARACTER = 11;
constexpr int CAPTION_FIRST_Y = 30;  // the first caption line is 20 below
constexpr int LINE_SPACING = 20;
constexpr std::size_t CAPTION_LENGTH = 100, CAPTION_HALF = 50;
constexpr std::size_t TITLE_LINE_LENGTH = 100;

constexpr int LEGEND_BELOW_ORIGIN = 70;
constexpr int LEGEND_BAR_LENGTH = 30, LEGEND_BAR_THICKNESS = 1;
constexpr int LEGEND_TEXT_DX = 35, LEGEND_TEXT_DY = -10;

constexpr int PANEL_BELOW_ORIGIN = 80;
constexpr int PANEL_RULE_BELOW_ORIGIN = 100;
constexpr int PANEL_COLUMN = 250;
constexpr int PANEL_ROW = 20;
constexpr int PANEL_NE_INDENT = 70;

constexpr int STAMP_LEFT_OF_RIGHT = 100, STAMP_ABOVE_TOP = 12;

// One entry of window 1's panel: label, model-choice slot, the typed value
// shown in brackets (none: nullptr) and its form.
struct PanelEntry {
  int column, row;  // 0-based
  std::string_view label;
  // Index into MODELTEXT, whose order differs from the table's: "foE: " is the third entry but
  // uses slot 8.
  int slot;
  // A pointer to member, so that the constant table names the field and panel reads its current
  // value from SETTINGS at each drawing.
  float Settings::*typed;
  std::string_view form;
};
// Columns are 250 pixels apart and rows 20, so "hmE: " in column 2, row 1 stands 500 right of the
// origin and 20 below the rule. Each form has to fit the six characters of panel's value buffer.
constexpr std::array<PanelEntry, 12> WINDOW1_PANEL = {{
    {0, 0, "foF2: ", 1, &Settings::TYPED_FOF2, "(F6.3)"},
    {1, 0, "F1 Model: ", 5, nullptr, ""},
    {2, 0, "foE: ", 8, &Settings::TYPED_FOE, "(F6.3)"},
    {0, 1, "hmF2: ", 2, &Settings::TYPED_HMF2, "(F5.1)"},
    {1, 1, "foF1: ", 6, &Settings::TYPED_FOF1, "(F6.3)"},
    {2, 1, "hmE: ", 9, &Settings::TYPED_HME, "(F5.1)"},
    {0, 2, "B0: ", 3, &Settings::TYPED_B0, "(F5.1)"},
    {1, 2, "C1/D1: ", 7, &Settings::TYPED_C1, "(F5.3)"},
    {0, 3, "B1: ", 4, &Settings::TYPED_B1, "(F5.3)"},
    {1, 3, "Occ. Model: ", 12, nullptr, ""},
    {2, 3, "Topside: ", 10, nullptr, ""},
    {0, 4, "Storm Model: ", 11, nullptr, ""},
}};

// panel compares this with TEMPMODEL; if the two wordings drift apart, NE_ENTRIES are no longer
// listed.
constexpr std::string_view TEMPERATURE_MODEL_WITH_NE = "Related to User-input Ne";
struct NeEntry {
  std::string_view label;
  float Settings::*typed;
};
constexpr std::array<NeEntry, 3> NE_ENTRIES = {{
    {"Ne(300km): ", &Settings::TYPED_NE300},
    {"Ne(400km): ", &Settings::TYPED_NE400},
    {"Ne(600km): ", &Settings::TYPED_NE600},
}};

std::string left_trimmed(std::string_view s) { return std::string(trim(s)); }

}  // namespace

int16_t pixel(double v) {
  // NaN has to be caught first: it fails both limit tests below and would reach the cast, which is
  // undefined for it. Otherwise 40000 gives 32767 and -3.7 gives -3.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  if (t < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (t > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(t);
}

void text_at(int x, int y, std::string_view text) {
  gui::moveto(pixel(x), pixel(y));
  gui::out_gtext(text);
}

int title_block(int W, const PlotAxes& axes, const Text<45>& title, const Text<110>& caption1,
                const Text<110>& caption2, const Text<110>& caption3) {
  const PlotAxes& s = axes;
  // Either NONE or a blank name means that there is no second variable, and " and " is then left
  // out.
  const bool second = !(s.VAR2NAME == names::NONE) && !s.VAR2NAME.blank();
  // The all-ions title is a row of column headings with every ion's name, so window 3 shows a
  // short wording in its place.
  std::string line = (W == 3 && title == names::ALL_IONS) ? std::string("All ions  ~  ")
                                                           : left_trimmed(title.view()) + "  ~  ";
  line += left_trimmed(s.VAR1NAME.view());
  if (second) line += " and " + left_trimmed(s.VAR2NAME.view());
  line = std::string(trim_right(pad_to(line, TITLE_LINE_LENGTH)));
  text_at(LEFT, TITLE_Y, line);

  // Counted after the trailing blanks are gone, so the underline follows the visible text: 20
  // characters give 220 pixels, from x = 180 to 400.
  const int n = static_cast<int>(line.size());
  gui::set_color_rgb(RGB_BLUE);
  gui::rectangle(gui::Fill::interior, LEFT, UNDERLINE_TOP, pixel(LEFT + UNDERLINE_PIXELS_A_CHARACTER * n),
                 UNDERLINE_BOTTOM);
  gui::set_color_rgb(RGB_BLACK);

  const std::array<std::string_view, 4> parts = {
      caption1.view().substr(0, CAPTION_LENGTH), caption2.view().substr(0, CAPTION_HALF),
      caption2.view().substr(CAPTION_HALF, CAPTION_HALF), caption3.view().substr(0, CAPTION_LENGTH)};
  int y = CAPTION_FIRST_Y;
  for (std::string_view part : parts) {
    // Blank parts are passed over before y moves, so later ones close up: with only captions 1 and
    // 3 filled, they stand at 50 and 70, and 70 is returned.
    if (trim(part).empty()) continue;
    y += LINE_SPACING;
    text_at(LEFT, y, trim_right(part));
  }
  return y;
}

int window_to_frame(float vmin, float vmax) {
  const int W = graph_window();
  // Tested before the range, because the message for an empty range needs a window to be written
  // in. Equal ends are not empty and still get a frame.
  if (W == 0) return 0;
  if (vmin > vmax) {
    no_values_text();
    return 0;
  }
  return W;
}

void no_values_text() { text_at(100, 100, " NO VALUES IN THE SPECIFIED RANGE."); }

void all_zero_text(int y) { text_at(LEFT, y + 50, "NO MODEL VALUES or ALL ZERO VALUES."); }

void border(int right, int bottom) {
  gui::set_color_rgb(RGB_BLACK);
  // A positive d grows the rectangle and a negative one shrinks it: the left side at 180 is drawn
  // again at 179 and then at 181.
  for (int d : {0, 1, -1})
    gui::rectangle(gui::Fill::border, pixel(LEFT - d), pixel(TOP - d), pixel(right + d), pixel(bottom + d));
}

void legends(const PlotFrame& f, const PlotAxes& axes) {
  const PlotAxes& s = axes;
  auto either = [&](std::string_view name) { return s.VAR1NAME == name || s.VAR2NAME == name; };
  struct Legend {
    std::string_view title;
    int x0, dx;  // x of curve k: ORIGIN_X + x0 + dx k
    std::array<std::string_view, 6> names;
    int curves;
  };
  // k starts at 1, so the temperature bars begin 120, 240 and 360 pixels right of the origin and
  // the ion bars 0 to 500. The names must stay in the order of the curve numbers, since k also
  // picks the colour.
  static constexpr std::array<Legend, 2> LEGENDS = {{
      {names::TEMPERATURES, 0, 120, {"Tn", "Ti", "Te"}, 3},
      {names::ALL_IONS, -100, 100, {"O+", "H+", "N+", "He+", "NO+", "O2+"}, 6},
  }};
  const int y = f.ORIGIN_Y + LEGEND_BELOW_ORIGIN;
  for (const Legend& legend : LEGENDS) {
    if (!either(legend.title)) continue;
    for (int k = 1; k <= legend.curves; ++k) {
      const int x = f.ORIGIN_X + legend.x0 + legend.dx * k;
      gui::set_color_rgb(CURVECOLORS(k));
      gui::rectangle(gui::Fill::interior, pixel(x), pixel(y), pixel(x + LEGEND_BAR_LENGTH),
                     pixel(y + LEGEND_BAR_THICKNESS));
      // Only the bar carries the curve's colour; the name is black, and so is whatever is drawn
      // next.
      gui::set_color_rgb(RGB_BLACK);
      text_at(x + LEGEND_TEXT_DX, y + LEGEND_TEXT_DY, legend.names[static_cast<std::size_t>(k - 1)]);
    }
  }
}

void panel(const PlotFrame& f, int W) {
  const Settings& s = SETTINGS;
  gui::set_font(FONT_TEXT);
  text_at(f.ORIGIN_X, f.ORIGIN_Y + PANEL_BELOW_ORIGIN, "Selected Paramters:");
  const int y = f.ORIGIN_Y + PANEL_RULE_BELOW_ORIGIN;
  const int x0 = f.ORIGIN_X;
  gui::moveto(pixel(x0), pixel(y));
  gui::lineto(f.FRAME_RIGHT, pixel(y));
  gui::set_font(FONT_PANEL);

  if (W == 1) {
    for (const PanelEntry& e : WINDOW1_PANEL) {
      text_at(x0 + PANEL_COLUMN * e.column, y + PANEL_ROW * e.row,
              std::string(e.label) + left_trimmed(s.MODELTEXT(e.slot).view()));
      // An entry without a typed field, or whose field still holds NOT_GIVEN, ends after the model
      // text. Otherwise the value continues from the pen position that text_at left: 5.25 in the
      // form F6.3 adds "(5.250)".
      if (e.typed == nullptr || s.*e.typed == NOT_GIVEN) continue;
      Text<6> value;
      write_text(value, e.form, {s.*e.typed});
      gui::out_gtext("(" + left_trimmed(value.view()) + ")");
    }
  } else if (W == 2) {
    text_at(x0, y, "Model: " + left_trimmed(s.TEMPMODEL.view()));
    if (s.TEMPMODEL == TEMPERATURE_MODEL_WITH_NE) {
      // Row 0 is taken by the model line above.
      int row = 1;
      for (const NeEntry& e : NE_ENTRIES) {
        Text<8> value;
        write_text(value, "(E8.3E1)", {s.*e.typed});
        // E8.3E1 fills all eight columns, as in 0.300E+6 for 300000. For a value of 0 or more the
        // first column holds just the optional leading zero, so setting it gives the same text
        // whether or not the formatter wrote it.
        value[0] = '0';
        text_at(x0 + PANEL_NE_INDENT, y + PANEL_ROW * row++, std::string(e.label) + left_trimmed(value.view()));
      }
    }
  } else if (W == 3) {
    text_at(x0, y, "Model: " + left_trimmed(s.IONMODEL.view()));
  }
}

void stamp(const PlotFrame& f) {
  gui::set_font(FONT_STAMP);
  text_at(f.FRAME_RIGHT - STAMP_LEFT_OF_RIGHT, f.FRAME_TOP - STAMP_ABOVE_TOP, f.STAMP.view());
  gui::set_font(FONT_PANEL);
}

}  // namespace qor::frame
