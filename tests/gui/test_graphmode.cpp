// GRAPHMODE and the graph-window rule through the real layer, on screens of
// chosen sizes.
#include <gtest/gtest.h>

#include "core/message.h"
#include "dialogs/error_dialog.h"
#include "dialogs/resource_116.h"
#include "display/graphmode.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor;
using namespace qor::gui::scripted;

// Runs GRAPHMODE on screens of chosen sizes and checks the PlotFrame it fills, the window title
// and the warning box, then checks how graph_window() follows the active unit. The size given to
// screen() travels in the run options. The fixture sends messages to DODIALOG3, so a warning
// appears as dialog 116, whose answer must be queued before the run starts; last_run() then tells
// which dialogs were shown.
qor::gui::RunOptions screen(int w, int h) {
  qor::gui::RunOptions o;
  o.screen_width = w;
  o.screen_height = h;
  return o;
}

// The screen set-up shows its warning through the message handler, bound to
// the error dialog as the program binds it at start-up.
class Graphmode : public ::testing::Test {
 protected:
  // The handler captures this and writes through buffer_, so it must not outlive the fixture; the
  // previous handler is kept for TearDown() to put back.
  void SetUp() override {
    previous_ = set_message_handler([this](int32_t number) { DODIALOG3(number, buffer_); });
  }
  void TearDown() override { set_message_handler(previous_); }

 private:
  MessageHandler previous_;
  MessageBuffer buffer_;
};

TEST_F(Graphmode, ScreenSizeRowsAndWarning) {
  struct Case {
    int w, h;
    int16_t xmax, ymax;
    int32_t nrows;
    bool warned;
  };
  // XMAX and YMAX are the last pixel, size less one. NROWS is the height / 16 - 10 in whole
  // numbers: 768 gives 48 - 10 = 38, 767 gives 47 - 10 = 37. The two warned cases each fall one
  // pixel short in one direction, so width and height are tested separately.
  const Case cases[] = {
      {1024, 768, 1023, 767, 38, false},
      {1024, 767, 1023, 766, 37, true},
      {1023, 768, 1022, 767, 38, true},
      {1280, 1024, 1279, 1023, 54, false},
  };
  for (const Case& c : cases) {
    // A zeroed frame for each case, so that RES_WARNED set by one case cannot reach the next.
    PlotFrame PLOTFRAME{};
    std::string shown;  // text of the error box
    if (c.warned)
      answer_dialog(116, DialogScript()
                             .inspect([&](qor::dlg::Dialog& d) { qor::dlg::get_char(d, ERROR_TEXT_CONTROL, shown); })
                             .press(1));
    std::string title;
    EXPECT_EQ(run_as_program(
                  [&] {
                    GRAPHMODE(PLOTFRAME);
                    qor::gui::WindowConfig wc;
                    qor::gui::get_window_config(wc);
                    title = std::string(wc.title.trimmed());
                  },
                  screen(c.w, c.h)),
              ProgramEnd::returned);
    EXPECT_EQ(PLOTFRAME.XMAX, c.xmax) << c.w << "x" << c.h;
    EXPECT_EQ(PLOTFRAME.YMAX, c.ymax) << c.w << "x" << c.h;
    EXPECT_EQ(PLOTFRAME.NROWS, c.nrows) << c.w << "x" << c.h;
    EXPECT_EQ(PLOTFRAME.RES_WARNED, c.warned ? 1 : 0);
    EXPECT_EQ(last_run().dialogs.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      // rfind() from position 0 can match only at the start, so this tests the beginning of the
      // text and lets more follow.
      EXPECT_EQ(shown.rfind(" You should reset your screen with 1024x768 pixels", 0), 0u) << shown;
    }
    EXPECT_TRUE(last_run().unanswered.empty());
    EXPECT_EQ(title, "QOR WINDOWS VERSION");
  }
}

TEST_F(Graphmode, SmallScreenWarnsOncePerProgramRun) {
  PlotFrame PLOTFRAME{};
  answer_dialog(116, DialogScript().press(1));
  EXPECT_EQ(run_as_program(
                [&] {
                  GRAPHMODE(PLOTFRAME);
                  GRAPHMODE(PLOTFRAME);  // no second box: an unanswered one would end the run
                },
                screen(800, 600)),
            ProgramEnd::returned);
  EXPECT_EQ(last_run().dialogs.size(), 1u);
  EXPECT_EQ(PLOTFRAME.RES_WARNED, 1);
  // 600 / 16 is cut to 37, so 27 rows are expected.
  EXPECT_EQ(PLOTFRAME.NROWS, 600 / 16 - 10);
}

TEST(GraphWindowRule, OnlyTheGraphWindowsCount) {
  std::vector<std::pair<int, int>> seen;  // active unit, W
  run_as_program([&] {
    for (int unit : {121, 122, 123, 124, 5}) {
      if (unit == 5) {
        qor::gui::open_text_window(unit, "DATA TABLE (PAGE  5)");
      } else {
        qor::gui::open_graphic_window(unit, "graph");
      }
      // Opening a window makes its unit active, so graph_window() answers for the unit just
      // opened.
      seen.emplace_back(unit, graph_window());
    }
    qor::gui::set_active_unit(0);
    seen.emplace_back(0, graph_window());
  });
  // Unit 124 is a graphic window too but gives 0: the unit number decides, not the kind of window.
  const std::vector<std::pair<int, int>> expected{{121, 1}, {122, 2}, {123, 3}, {124, 0}, {5, 0}, {0, 0}};
  EXPECT_EQ(seen, expected);
  // Colours are 0x00BBGGRR: the first curve is blue, the sixth yellow.
  EXPECT_EQ(CURVECOLORS(1), 0xFF0000);
  EXPECT_EQ(CURVECOLORS(6), 0x00FFFF);
}

}  // namespace
