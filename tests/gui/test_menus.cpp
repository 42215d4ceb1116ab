// The frame's menus: State pauses and resumes the program thread, Window
// tiles the child windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/runner.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;

// Triggers the frame's menu entry `text` on the GUI thread.
void trigger(const QString& text) {
  Core& c = Core::need();
  c.gui([&] {
    for (QAction* a : c.frame()->menuBar()->findChildren<QAction*>())
      if (a->text() == text) a->trigger();
  });
}

TEST(GuiMenus, StateMenuPausesAndResumes) {
  bool paused = false, resumed = true;
  scripted::run_as_program([&] {
    trigger("&Pause");
    paused = program_paused();
    trigger("&Resume");
    resumed = !program_paused();
  });
  EXPECT_TRUE(paused);
  EXPECT_TRUE(resumed);
}

TEST(GuiMenus, WindowTileLaysTheChildWindowsSideBySide) {
  std::vector<QRect> places;
  scripted::run_as_program([&] {
    open_graphic_window(121, "a");
    open_graphic_window(122, "b");
    trigger("&Tile");
    Core& c = Core::need();
    c.gui([&] {
      for (QMdiSubWindow* s : c.frame()->mdi()->subWindowList()) places.push_back(s->geometry());
    });
  });
  ASSERT_EQ(places.size(), 3u);  // the message window and the two graphs
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(places[i].intersects(places[j]));
}

}  // namespace
