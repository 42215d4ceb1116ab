// GRAPHMODE: the screen set-up at start-up.
#include "display/graphmode.h"

#include "core/message.h"
#include "display/plotframe.h"
#include "platform/gui/window.h"

namespace qor {

namespace {
constexpr int16_t MIN_XMAX = 1023;  // 1024 x 768 pixels and more need no warning
constexpr int16_t MIN_YMAX = 767;
constexpr int32_t ROW_PIXELS = 16;  // NROWS = (YMAX + 1) / 16 - 10
constexpr int32_t ROWS_RESERVED = 10;
constexpr int32_t SMALL_SCREEN_MESSAGE = 501;
}  // namespace

void GRAPHMODE(PlotFrame& PLOTFRAME) {
  gui::WindowConfig wc;
  wc.numxpixels = -1;
  wc.numypixels = -1;
  wc.numtextcols = -1;
  wc.numtextrows = -1;
  wc.numcolors = -1;
  wc.fontsize = -1;
  wc.title = "QOR WINDOWS VERSION";
  // A refused request comes back with workable values; it is asked once
  // more and the answer is not examined.
  if (!gui::set_window_config(wc)) gui::set_window_config(wc);
  gui::get_window_config(wc);
  PLOTFRAME.XMAX = static_cast<int16_t>(wc.numxpixels - 1);
  PLOTFRAME.YMAX = static_cast<int16_t>(wc.numypixels - 1);
  PLOTFRAME.NROWS = (PLOTFRAME.YMAX + 1) / ROW_PIXELS - ROWS_RESERVED;
  if (PLOTFRAME.RES_WARNED == 0 && (PLOTFRAME.XMAX < MIN_XMAX || PLOTFRAME.YMAX < MIN_YMAX)) {
    show_message(SMALL_SCREEN_MESSAGE);
    PLOTFRAME.RES_WARNED = 1;
  }
}

}  // namespace qor
