// A recording of the drawing calls made into graphic windows, for tests
// that check the geometry of a picture (positions, colours, fonts, texts)
// rather than its pixels.
//
//   qor::gui::record_drawing(true);          // before the drawing starts
//   ... draw into unit 121 ...
//   for (const DrawCall& d : qor::gui::recorded_drawing(121))
//     if (d.kind == DrawKind::text && d.text == "Tn") ...
//
// While recording is on, every drawing call into a graphic window (draw.h)
// appends one entry to that window's list; clearing the window empties the
// list. Recording costs a little time and memory, so it is off unless a test
// turns it on; it is process-wide and lasts until turned off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qor::gui {

enum class DrawKind {
  move,     // pen moved to (x1, y1)
  line,     // line from (x1, y1) to (x2, y2)
  outline,  // rectangle outline, corners (x1, y1) and (x2, y2)
  fill,     // filled rectangle, corners (x1, y1) and (x2, y2)
  text,     // text drawn with its top-left corner at (x1, y1); the pen ended at (x2, y2)
  pixels,   // set_pixels_rgb: `count` pixels, the first at (x1, y1)
};

struct DrawCall {
  DrawKind kind = DrawKind::move;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t color = 0;      // drawing colour, 0x00BBGGRR
  std::string font;       // description of the selected font ("" before any)
  int16_t direction = 0;  // text direction, tenths of a degree
  std::string text;       // the text of a text call
  int32_t count = 0;      // pixels set by a pixels call
};

void record_drawing(bool on);
bool recording_drawing();

// The calls recorded in the unit's window since it was opened or last
// cleared; empty when the unit has no window.
std::vector<DrawCall> recorded_drawing(int unit);

}  // namespace qor::gui
