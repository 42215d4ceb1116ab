#include "app/title_screen.h"

#include "display/plotframe.h"
#include "platform/gui/draw.h"

namespace qor {

namespace {

// RGB colour as 0x00BBGGRR.
constexpr int32_t rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

// One line of the title: colour, position, font, text.
struct TitleLine {
  int32_t colour;
  int dx;          // x = XMAX/2 + dx
  int dy;          // y below the previous line's y (the first from YMAX/10)
  const char* font;
  const char* text;
};

constexpr TitleLine TITLE_LINES[] = {
    {rgb(255, 255, 255), -280, -60, "t'Tms Rmn'h30w15", "QOR"},
    {rgb(0, 128, 128), -300, 25, "t'Tms Rmn'h80w35", "QOR-WINDOWS"},
    {rgb(255, 255, 255), -360, 70, "t'Tms Rmn'h50w20", "QOR-2001 ADAPTED BY VORTAN"},
};

}  // namespace

void draw_title_screen(const gui::WindowPlace& frame, const PlotFrame& PLOTFRAME) {
  gui::set_active_unit(gui::MESSAGE_UNIT);
  gui::set_window_place(gui::MESSAGE_UNIT, frame);
  // only the title is asked for: the other members are those the window has
  gui::WindowConfig wc;
  gui::get_window_config(wc);
  wc.title = "QOR WINDOWS VERSION";
  gui::set_window_config(wc);
  gui::set_bk_color_rgb(rgb(192, 192, 192));
  gui::clear_window();
  gui::init_fonts();
  const int x0 = PLOTFRAME.XMAX / 2;
  int y = PLOTFRAME.YMAX / 10;
  for (const TitleLine& line : TITLE_LINES) {
    gui::set_color_rgb(line.colour);
    y += line.dy;
    gui::moveto(int16_t(x0 + line.dx), int16_t(y));
    gui::set_font(line.font);
    gui::out_gtext(line.text);
  }
}

}  // namespace qor
