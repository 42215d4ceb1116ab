// The frame's menus: State pauses and resumes the program thread, Window
// tiles the child windows.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QMenuBar>

#include <filesystem>
#include <map>
#include <fstream>

#include "platform/gui/core.h"
#include "platform/gui/draw.h"
#include "platform/gui/frame.h"
#include "platform/gui/runner.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;

// Triggers the frame's menu entry `text` on the GUI thread.
void trigger(const QString& text) {
  // Qt widgets may be used only on the GUI thread, while the callers run on the program thread,
  // hence the detour through gui(). The text must match in full, with its ampersand; if no entry
  // matches, nothing is triggered and only the caller's checks can show it.
  Core& c = Core::need();
  c.gui([&] {
    for (QAction* a : c.frame()->menuBar()->findChildren<QAction*>())
      if (a->text() == text) a->trigger();
  });
}

TEST(GuiMenus, StateMenuPausesAndResumes) {
  bool paused = false, resumed = true;
  scripted::run_as_program([&] {
    // Until the resume, the program thread must make no drawing call: it would stop there with
    // nobody left to resume it. Asking program_paused() does not stop it.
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
  // Each pair is compared once: three windows give (0,1), (0,2) and (1,2). Rectangles that only
  // touch share no pixel and do not count as intersecting.
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(places[i].intersects(places[j]));
}

TEST(GuiMenus, FileMenuSavesAndPrintsTheActiveWindow) {
  // The process id in the names keeps test processes running at the same time off each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path();
  const std::string png = (dir / ("qor_menu_" + std::to_string(getpid()) + ".png")).string(),
                    pdf = (dir / ("qor_menu_" + std::to_string(getpid()) + ".pdf")).string(),
                    txt = (dir / ("qor_menu_" + std::to_string(getpid()) + ".txt")).string();
  scripted::run_as_program([&] {
    open_graphic_window(122, "Te");
    set_bk_color_rgb(0xFFFFFF);
    clear_window();
    set_color_rgb(0x0000FF);
    rectangle(Fill::interior, 0, 0, 9, 9);
    // The answer is queued before the menu entry that opens the file dialog, since the program
    // thread is busy in that call while the dialog wants its answer.
    scripted::answer_file_dialog(png);
    scripted::use_file_menu("&Save...");
    scripted::answer_file_dialog(pdf);  // no printer here: printing goes to a PDF file
    scripted::use_file_menu("&Print...");
    // The new text window becomes the active one, so the next save writes the lines of unit 3 and
    // not the graph.
    open_text_window(3, "DATA TABLE (PAGE  3)");
    write_window_line(3, "   300.0   123456");
    scripted::answer_file_dialog(txt);
    scripted::use_file_menu("&Save...");
    scripted::answer_file_dialog("");  // cancelled: nothing written
    scripted::use_file_menu("&Save...");
  });
  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  // The rectangle includes both corners, 0 to 9, so (5, 5) is filled and (10, 10) is background.
  // The drawing colour 0x0000FF has red in its low byte, whereas qRgb() takes red first.
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
  // file_size() throws when the file is missing, so a print that wrote nothing fails here as well.
  EXPECT_TRUE(std::filesystem::file_size(pdf) > 100);
  std::ifstream in(txt);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "   300.0   123456");
  for (const auto& f : {png, pdf, txt}) std::filesystem::remove(f);
}

}  // namespace

namespace {

// File: Print Ctrl+P, Save Ctrl+S, Exit Ctrl+Q; Exit ends the program as
// closing the frame does.
TEST(GuiMenus, FileMenuKeysAndExitEndsTheProgramAsClosingTheFrameDoes) {
  std::map<std::string, QKeySequence> keys;
  // Stays false only if set_active_unit() does not return. Triggering the exit entry does return
  // to the program thread, which ends at its next call of the layer.
  bool returned_after_exit = false;
  const auto end = scripted::run_as_program([&] {
    Core& c = Core::need();
    c.gui([&] {
      for (QAction* a : c.frame()->menuBar()->findChildren<QAction*>()) keys[a->text().toStdString()] = a->shortcut();
    });
    trigger("E&xit");
    set_active_unit(0);  // the next call of the layer after the frame closed
    returned_after_exit = true;
  });
  // An entry missing from the menus gives an empty key sequence through operator[], which fails
  // the comparison.
  EXPECT_EQ(keys["&Print..."], QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(keys["&Save..."], QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(keys["E&xit"], QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(end, scripted::ProgramEnd::frame_closed);
  EXPECT_FALSE(returned_after_exit);
}

TEST(GuiMenus, DefaultFileNameComesFromTheWindowTitle) {
  // A run of blanks and brackets becomes one underscore and none is left at the ends, so " ("
  // gives "_" and the closing bracket vanishes; the hyphen is kept. A title with nothing usable
  // gives "window".
  EXPECT_EQ(file_name_from_title("DATA TABLE (PAGE  1)"), "DATA_TABLE_PAGE_1");
  EXPECT_EQ(file_name_from_title("     Ne/cm-3"), "Ne_cm-3");
  EXPECT_EQ(file_name_from_title("  "), "window");
}

}  // namespace
