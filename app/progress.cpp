/*
 * Draws a run's page in the message window once, then moves the bar and percentage on as grid
 * points finish. The marks handed in carry the last width, percentage and text from point to
 * point, so each call can tell what is out of date on the screen. The bar is filled in the current
 * colour, so blue has to be set again after text is erased in white.
 */
#include "app/progress.h"

#include <string>

#include "core/settings.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/io/format.h"

namespace qor {
namespace {

// Progress bar frame, pixels: (100, 300) to (600, 340); the percentage at
// (340, 280).
constexpr int16_t BAR_LEFT = 100, BAR_TOP = 300, BAR_WIDTH = 500, BAR_BOTTOM = 340;
constexpr int16_t PERCENT_X = 340, PERCENT_Y = 280;

void draw_text_at(int16_t x, int16_t y, std::string_view text) {
  gui::moveto(x, y);
  gui::out_gtext(text);
}

// First 20 characters of the name, "(", start, ",", end, ")", trimmed.
std::string variable_text(const Text<45>& name, float start, float end) {
  Text<80> t;
  write_text(t, "(A20,'(',F8.2,',',F8.2,')')", {name.view().substr(0, 20), start, end});
  return std::string(t.trimmed());
}

void make_message_window_active() {
  if (gui::get_active_unit() != gui::MESSAGE_UNIT) gui::set_active_unit(gui::MESSAGE_UNIT);
}

}  // namespace

void show_progress_display() {
  const Settings& s = SETTINGS;
  make_message_window_active();
  gui::set_bk_color_rgb(RGB_WHITE);
  gui::clear_window();
  gui::set_color_rgb(RGB_BLUE);
  gui::init_fonts();
  gui::set_font("t'Arial'h20w10");

  int16_t y = 80;
  draw_text_at(100, y, " TOPICS:");
  int16_t lines = 0;
  for (int t = 1; t <= 3; ++t) {
    if (s.TOPICNAME(t).blank()) continue;
    y += 20;
    draw_text_at(140, y, s.TOPICNAME(t).trimmed());
    ++lines;
  }
  y += 30;
  draw_text_at(100, y, " VARIABLES:");
  y += 20;
  draw_text_at(140, y, variable_text(s.VAR1NAME, s.V1_START, s.V1_END));
  if (s.PLOT_TYPE == 2) {
    y += 20;
    draw_text_at(140, y, variable_text(s.VAR2NAME, s.V2_START, s.V2_END));
    ++lines;
  }
  // The lower edge stays 25 pixels below the last text line: three topics and two variables give
  // lines = 4, the last text at 210 and the edge at 235, clear of the waiting text at 250.
  gui::rectangle(gui::Fill::border, 100, 70, 600, static_cast<int16_t>(155 + 20 * lines));

  draw_text_at(100, 250, "The Program is creating the MODEL. Please WAIT...");
  gui::rectangle(gui::Fill::border, BAR_LEFT, BAR_TOP, BAR_LEFT + BAR_WIDTH, BAR_BOTTOM);
}

void advance_progress(ProgressMarks& marks, int32_t NDONE, int32_t NTOTAL) {
  if (NTOTAL <= 0) return;
  make_message_window_active();
  // In 32 bits, NDONE * 500 would overflow above about 4.29 million points. Point 51 of 200 gives
  // width 127 and 25 percent.
  const int64_t done = NDONE;
  const int16_t w = static_cast<int16_t>(done * BAR_WIDTH / NTOTAL);
  // The bar changes only when its width does: drawing the same rectangle
  // again leaves the same pixels. A run's first point always draws it.
  if (done == 1 || w != marks.drawn_width) {
    gui::rectangle(gui::Fill::interior, BAR_LEFT, BAR_TOP, static_cast<int16_t>(BAR_LEFT + w), BAR_BOTTOM);
    marks.drawn_width = w;
  }
  const int32_t p = static_cast<int32_t>(done * 100 / NTOTAL);
  if (p <= marks.last_percentage) return;
  marks.last_percentage = p;
  // No real width is -1, so the next point redraws the bar.
  marks.drawn_width = -1;
  // The previous percentage is drawn again in white over itself.
  gui::set_color_rgb(RGB_WHITE);
  draw_text_at(PERCENT_X, PERCENT_Y, std::string(marks.percentage_text.view()) + "%");
  gui::set_color_rgb(RGB_BLUE);
  // I2.2 holds two digits, so at 100 the old text is erased and nothing replaces it.
  if (p < 100) {
    write_text(marks.percentage_text, "(I2.2)", {p});
    draw_text_at(PERCENT_X, PERCENT_Y, std::string(marks.percentage_text.view()) + "%");
  }
}

// Left at 100, the mark would suppress the next run's percentages.
void reset_progress(ProgressMarks& marks) { marks.last_percentage = 0; }

}  // namespace qor
