// The program's active window: the program draws into it at once, and the
// frame shows it on top before its next GUI call, however many activations
// came in between.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>

#include "platform/gui/core.h"
#include "platform/gui/draw.h"
#include "platform/gui/frame.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;

// Title of the subwindow the frame shows active.
std::string shown_active() {
  Core& c = Core::need();
  std::string title;
  c.gui([&] {
    if (QMdiSubWindow* s = c.frame()->mdi()->activeSubWindow()) title = s->windowTitle().toStdString();
  });
  return title;
}

TEST(GuiActiveWindow, TheLastActivationIsShownBeforeTheNextGuiCall) {
  std::string after_one, after_many, after_message;
  int drawn_into = 0;
  ASSERT_EQ(scripted::run_as_program([&] {
              open_graphic_window(121, "one");
              open_graphic_window(122, "two");
              open_graphic_window(123, "three");
              set_active_unit(121);
              after_one = shown_active();
              for (int i = 0; i < 100; ++i) set_active_unit(121 + i % 3);  // ends on 121
              set_active_unit(122);
              drawn_into = get_active_unit();
              after_many = shown_active();
              set_active_unit(MESSAGE_UNIT);
              after_message = shown_active();
            }),
            scripted::ProgramEnd::returned);
  EXPECT_EQ(after_one, "one");
  EXPECT_EQ(drawn_into, 122);
  EXPECT_EQ(after_many, "two");
  EXPECT_NE(after_message, "two");
}

}  // namespace
