// Drawing into the active window's picture, from the program thread.
//
// Pixel coordinates are whole pixels, x to the right, y downwards, (0, 0)
// the top-left corner of the picture. Colours are 24-bit RGB values written
// 0x00BBGGRR (0x0000FF red, 0xFF0000 blue). The calls paint straight into
// the window's picture (a QImage under the window's lock); the GUI thread
// shows the latest picture a few milliseconds later. Drawing into a text
// window, or with no window, does nothing.
//
//   using namespace qor::gui;
//   set_bk_color_rgb(0xFFFFFF); clear_window(); set_color_rgb(0x000000);
//   init_fonts(); set_font("t'Arial'h20w10");
//   moveto(180, 150); lineto(780, 150);
//   rectangle(Fill::border, 180, 150, 780, 550);
//   moveto(200, 100); out_gtext("f0F2 (MHz)");   // pen moves to the end
//   set_text_direction(900);                      // tenths of a degree, counter-clockwise
#pragma once

#include <cstdint>
#include <string_view>

namespace qor::gui {

struct Point16 {
  int16_t x = 0, y = 0;
};

// Current graphics position (the pen).
Point16 moveto(int16_t x, int16_t y);  // returns the previous position
Point16 current_position();
// Line from the pen to (x, y) in the drawing colour, end points included;
// the pen moves to (x, y). 0 on failure (no graphic window active), else 1.
int16_t lineto(int16_t x, int16_t y);

enum class Fill { border, interior };
// Rectangle with corners (x1, y1), (x2, y2), both included, in the drawing
// colour: its outline, or filled.
int16_t rectangle(Fill fill, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Sets n pixels (x[i], y[i]) to colour rgb[i] in one call. Pixels outside
// the picture are skipped.
void set_pixels_rgb(int n, const int16_t* x, const int16_t* y, const int32_t* rgb);
// Sets the block of width x height pixels whose top-left pixel is (x, y) to
// the colours rgb[0 .. width x height - 1], row by row (x fastest), in one
// call: the same pixels as set_pixels_rgb() given each pixel's place, without
// the places. Pixels outside the picture are skipped.
void set_pixel_block(int16_t x, int16_t y, int width, int height, const int32_t* rgb);
// Colour of one pixel, -1 outside the picture.
int32_t get_pixel_rgb(int16_t x, int16_t y);

// Colours of the active window; each call returns the previous colour.
int32_t set_color_rgb(int32_t rgb);     // lines, rectangles, graphic text
int32_t set_bk_color_rgb(int32_t rgb);  // background, used by clear_window()
int32_t set_text_color_rgb(int32_t rgb);  // text lines written to the window
int32_t get_color_rgb();
int32_t get_bk_color_rgb();
int32_t get_text_color_rgb();

// Font list: init_fonts() makes the list available and returns the number
// of fonts in it (negative on failure). set_font() selects by a description
// such as "t'Arial'h20w10" (t'face', h character-cell height and w average
// character width in pixels; b, i, u bold, italic, underline; any order)
// for the active window, and returns its index in the list (>= 0), or
// -1 when the description names no font. Faces map to pinned families:
// "Arial"/"Helv"/"Helvetica" to Liberation Sans (DejaVu Sans), "Tms Rmn"/
// "Times New Roman"/"Times" to Liberation Serif (DejaVu Serif), "Courier" to
// Liberation Mono (DejaVu Sans Mono); an unknown face gets the sans family.
int16_t init_fonts();
int16_t set_font(std::string_view description);

// Direction of graphic text in tenths of a degree, counter-clockwise from
// the x axis (900: upwards). Returns the previous direction.
int16_t set_text_direction(int16_t tenths);

// Draws `text` with the selected font, placed by its top-left corner at the
// pen, in the drawing colour and the text direction; the pen moves to the
// end of the drawn text (along the direction), so a following call
// continues the line.
void out_gtext(std::string_view text);
// Advance of `text` in the selected font, pixels (horizontal direction).
int16_t get_gtext_extent(std::string_view text);

}  // namespace qor::gui
