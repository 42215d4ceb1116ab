// The windowing framework, as the program thread calls it.
//
// One frame window holds one child window per unit opened as a window:
// text windows (the data-table pages, units 1 to 35: lines written to the
// unit are appended) and graphic windows (the graph windows 121 to 123).
// The message window is the standard window shared by unit 0, unit 6 and
// the default output unit (-1 in this API, the `*` unit); it is a graphic
// window that also takes text lines. It exists from the start and is made
// again by any use after it was closed.
//
// Every call here is made from the program thread (the routine started by
// run_program(), see runner.h). Drawing (draw.h) goes to the active
// window's picture directly, under the window's lock; creating, closing,
// activating, tiling, the message box and the mouse wait are synchronous
// calls to the GUI thread. Once the frame has been closed every call throws
// FrameClosed, which the runner catches to end the program in order.
//
//   qor::gui::open_graphic_window(121, "Ne/cm-3");   // child window, active
//   qor::gui::WindowConfig wc;
//   qor::gui::get_window_config(wc);                 // of the active window
//   qor::gui::set_active_unit(0);                    // the message window
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/io/fixed_text.h"

namespace qor::gui {

// Unit numbers with a fixed meaning.
inline constexpr int MESSAGE_UNIT = 0;   // the message (standard) window
inline constexpr int STDOUT_UNIT = 6;    // same window as unit 0
inline constexpr int DEFAULT_UNIT = -1;  // the default output unit, same window
inline constexpr int FRAME_UNIT = -2;    // the frame itself (activating it activates unit 0)

// Thrown by every call of this layer after the user closed the frame.
struct FrameClosed : std::runtime_error {
  FrameClosed() : std::runtime_error("frame window closed") {}
};

// Window configuration record. A member of -1 asks for the largest value
// possible (sizes) or keeps the current one (font size, colours); a blank
// title keeps the current title.
struct WindowConfig {
  int16_t numxpixels = -1;   // picture width, pixels
  int16_t numypixels = -1;   // picture height, pixels
  int16_t numtextcols = -1;  // text columns (of the window's text font)
  int16_t numtextrows = -1;  // text rows
  int16_t numcolors = -1;    // colours the window can show (256 here)
  int32_t fontsize = -1;     // text font: width in the high 16 bits, height in the low 16
  Text<80> title;            // blank-padded; all blank keeps the current title
  int16_t bitsperpixel = -1; // 24, read back only
};

// Position and extent of a window, pixels, in the frame's client area
// (child windows) or on the screen (the frame).
struct WindowPlace {
  int16_t x = 0, y = 0;  // top-left corner
  int16_t h = 0, w = 0;  // height, width
};

enum class WindowKind { text, graphic };

// Opens `unit` as a child window with `title` and makes it active. A unit
// that already has a window keeps it (the title is changed). The message
// window units (0, 6, -1) give the message window. false: no window made
// (unit out of range).
bool open_text_window(int unit, std::string_view title);
bool open_graphic_window(int unit, std::string_view title);

// Closes the unit's window: it disappears from the frame, with or without
// `delete_window` (no file stands behind a window unit, so there is nothing
// to keep). Closing the message window clears and hides it; its next use
// shows it again. false: the unit had no window.
bool close_window(int unit, bool delete_window);

// true when the unit has a window.
bool has_window(int unit);
WindowKind window_kind(int unit);  // of an open window; graphic for none

// Makes the unit's window active (and the top window). A unit without a
// window, or FRAME_UNIT, makes the message window active. Returns the unit
// that was active before.
int set_active_unit(int unit);
// Unit of the active window: 0 for the message window.
int get_active_unit();

// Applies the record to the active window. Members the framework cannot
// meet are replaced with the values used and false is returned (the caller
// may repeat the request with the adjusted record); true when every member
// was met as asked (-1 members always are).
bool set_window_config(WindowConfig& wc);
// Reads the active window's configuration back.
bool get_window_config(WindowConfig& wc);

// Size and position of a unit's window (the message window too).
bool set_window_place(int unit, const WindowPlace& place);
bool get_window_place(int unit, WindowPlace& place);

// The frame window: place and size of its client area, and maximising.
WindowPlace get_frame_place();
void maximize_frame();

// Clears the active window to its background colour (graphic: the whole
// picture, text position to the top-left; text window: all lines removed).
void clear_window();

// Tiles the child windows in the frame (Window menu, Tile).
void tile_windows();

// Appends one line of text to the unit's window: a text window adds a
// line; a graphic window (the message window) draws it at its text cursor
// in the window's text font and colour, scrolling when the picture is full.
// This is what a formatted or list-directed write to a window unit does.
bool write_window_line(int unit, std::string_view line);
// Lines of a text window, or the lines written to a graphic window, in
// order (the message window keeps its last 1000).
std::string window_text(int unit);

// File menu actions (Print: a printer chosen in the print dialog, or a PDF
// file when the machine has none; Save), also callable by the program and
// by tests. save_window: a graphic window's picture as PNG or BMP (by the
// file suffix); a text window as plain text, or as the picture of its lines
// when the suffix is .png or .bmp. print_window_pdf: a window printed into
// a PDF file (QPrinter, PDF format).
bool save_window(int unit, const std::string& path);
bool print_window_pdf(int unit, const std::string& path);

}  // namespace qor::gui
