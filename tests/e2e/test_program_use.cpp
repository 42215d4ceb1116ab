// The program as a user meets it: keys in the dialogs, the dialogs' titles,
// the windows after a run, a small screen, the File menu's default names,
// and the files a run leaves on disk while the program still runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "app/run_values.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/window.h"
#include "tests/e2e/program_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using Key = DialogScript::Key;

std::vector<int> resources_and_results() {
  std::vector<int> r;
  for (const DialogRecord& d : last_run().dialogs) {
    r.push_back(d.resource);
    r.push_back(d.result);
  }
  return r;
}

TEST(ProgramUse, EnterInAFieldPressesOkAndTheChecksRun) {
  test::WorkDir work;
  // latitude 95 and Enter: OK's checks refuse it (message 111) and the
  // dialog comes again; Escape there is EXIT
  answer_dialog(101, DialogScript().type(id101::LAT, "95").key(id101::LAT, Key::enter));
  answer_dialog(116, DialogScript().key(0, Key::enter));
  answer_dialog(101, DialogScript().key(id101::LAT, Key::escape));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(resources_and_results(), (std::vector<int>{101, 1, 116, 1, 101, 2}));
  EXPECT_EQ(test::program().MAIN_STATE.result, id101::EXIT);
}

TEST(ProgramUse, EscapeAndTheCloseBoxGiveExitAndGoBack) {
  struct Case {
    const char* what;
    DialogScript first, options, again;
  };
  const Case cases[] = {
      {"Escape", DialogScript().key(0, Key::escape), {}, {}},
      {"close box", DialogScript().close(), {}, {}},
      // the model-options dialog: Escape is GO BACK, to the main dialog
      {"Escape in the options", DialogScript().choose_text(id101::VAR1, "ALTITUDE (km)").press(id101::OK), DialogScript().key(0, Key::escape),
       DialogScript().close()},
  };
  for (const Case& c : cases) {
    test::WorkDir work;
    answer_dialog(101, c.first);
    if (!c.options.steps().empty()) {
      answer_dialog(112, c.options);
      answer_dialog(101, c.again);
    }
    EXPECT_EQ(test::run_program(), ProgramEnd::returned) << c.what;
    const std::vector<int> expected =
        c.options.steps().empty() ? std::vector<int>{101, 2} : std::vector<int>{101, 1, 112, 2, 101, 2};
    EXPECT_EQ(resources_and_results(), expected) << c.what;
  }
}

TEST(ProgramUse, EnterInTheModelOptionsPressesOkAndTheRunGoesOn) {
  test::WorkDir work;
  answer_dialog(101, DialogScript().choose_text(id101::VAR1, "ALTITUDE (km)").key(id101::LAT, Key::enter));
  answer_dialog(112, DialogScript().key(id112::FOF2_LIST, Key::enter));
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(resources_and_results(), (std::vector<int>{101, 1, 112, 1}));
  EXPECT_EQ(last_run().message_boxes.size(), 1u);  // the run ended with its instruction box
}

TEST(ProgramUse, DialogsShowTheirTitles) {
  test::WorkDir work;
  static std::string main_title, options_title, error_title;
  answer_dialog(101, DialogScript().inspect([](dlg::Dialog& d) { main_title = dlg::dialog_title(d); }).type(id101::LAT, "95").press(id101::OK));
  answer_dialog(116, DialogScript().inspect([](dlg::Dialog& d) { error_title = dlg::dialog_title(d); }).press(1));
  answer_dialog(101, DialogScript().type(id101::LAT, "40").choose_text(id101::VAR1, "ALTITUDE (km)").press(id101::OK));
  answer_dialog(112, DialogScript().inspect([](dlg::Dialog& d) { options_title = dlg::dialog_title(d); }).press(id112::GO_BACK));
  answer_dialog(101, DialogScript().press(id101::EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(main_title, gui::RunOptions{}.frame_title);  // no caption in the resource: the program's title
  EXPECT_EQ(options_title, gui::RunOptions{}.frame_title);
  EXPECT_EQ(error_title, "ERROR");
}

// Ne versus altitude with tables; the end of the run is looked at in the
// mouse wait's place: the right click comes after `look` has run at the
// next main dialog.
void answer_table_run() {
  answer_dialog(101, DialogScript()
                         .click(id101::TABULATED)
                         .choose_text(id101::VAR1, "ALTITUDE (km)")
                         .choose(id101::V1_STEP, 2)  // the finer step: more than one data page
                         .press(id101::OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  answer_message_box(gui::MsgAnswer::no);
}

struct Tile {
  int unit;
  QRect place;
  int first_row_y;  // scrolled-to y of its view
};

std::vector<Tile> tiles() {
  std::vector<Tile> t;
  gui::Core& c = gui::Core::need();
  c.gui([&] {
    for (auto& w : c.windows()) {
      if (!w->sub || !w->sub->isVisible()) continue;
      auto* area = qobject_cast<QScrollArea*>(w->sub->widget());
      t.push_back({w->unit, w->sub->geometry(), area ? area->verticalScrollBar()->value() : -1});
    }
  });
  return t;
}

TEST(ProgramUse, TiledWindowsComeInUnitOrderWithTheTablePagesAtTheirTop) {
  test::WorkDir work;
  answer_table_run();
  static std::vector<Tile> seen;
  look_in_mouse_wait([] { seen = tiles(); });
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  ASSERT_GE(test::program().run.PAGE, 2);  // page 1 and the data pages
  ASSERT_GE(seen.size(), static_cast<std::size_t>(test::program().run.PAGE + 1));
  // in reading order (row by row, left to right) the units ascend
  std::vector<Tile> reading = seen;
  std::sort(reading.begin(), reading.end(), [](const Tile& a, const Tile& b) {
    return a.place.y() != b.place.y() ? a.place.y() < b.place.y() : a.place.x() < b.place.x();
  });
  for (std::size_t i = 1; i < reading.size(); ++i) EXPECT_LT(reading[i - 1].unit, reading[i].unit) << "tile " << i;
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_FALSE(seen[i].place.intersects(seen[j].place));
  for (const Tile& t : seen) {
    if (t.unit >= 1 && t.unit <= test::program().run.PAGE) {
      EXPECT_EQ(t.first_row_y, 0) << "page " << t.unit << " shows its headings";
    }
  }
}

TEST(ProgramUse, SaveAndPrintOfferANameFromTheWindowsTitle) {
  test::WorkDir work;
  answer_table_run();
  look_in_mouse_wait([] {
    for (int unit : {1, 0}) {
      gui::set_active_unit(unit);
      answer_file_dialog("");  // cancelled: only the offered name counts
      use_file_menu("&Save...");
      answer_file_dialog("");
      use_file_menu("&Print...");
    }
  });
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(last_run().file_names_offered,
            (std::vector<std::string>{"DATA_TABLE_PAGE_1.txt", "DATA_TABLE_PAGE_1.pdf", "QOR_WINDOWS_VERSION.png",
                                      "QOR_WINDOWS_VERSION.pdf"}));
}

TEST(ProgramUse, FilesOfACompletedRunAreWholeOnDiskWhileTheProgramRuns) {
  test::WorkDir work;
  answer_table_run();
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  // what a program killed now, at the next main dialog, would leave
  static std::string trace_meanwhile, log_meanwhile;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog&) {
                           trace_meanwhile = test::file_text("QORDEBUG.DAT");
                           log_meanwhile = test::file_text("QORLOG.DAT");
                         })
                         .press(id101::EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  const std::string trace = test::file_text("QORDEBUG.DAT"), log = test::file_text("QORLOG.DAT");
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace_meanwhile, trace);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log_meanwhile, log);
}

TEST(ProgramUse, OnASmallScreenFrameDialogsAndBoxesStayInside) {
  // at 640 x 480 the main dialog (668 x 472 pixels) is larger than the screen
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(640, 480)}) {
    test::WorkDir work;
    struct Seen {
      QRect frame, dialog, box;
      int scroll_x = -1, scroll_y = -1;  // scroll ranges of the main dialog
    };
    static Seen seen;
    seen = {};
    static QRect screen_rect;
    screen_rect = QRect(QPoint(0, 0), screen);
    // the top-level dialog shown now: its place with the window manager's
    // borders, and its scroll ranges
    static auto look = [](QRect& place, bool scrolls) {
      gui::Core& c = gui::Core::need();
      c.gui([&] {
        seen.frame = c.frame()->frameGeometry();
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* d = qobject_cast<QDialog*>(w);
          if (!d || !d->isVisible()) continue;
          place = QRect(d->pos(), d->size() + QSize(gui::WINDOW_BORDER_W, gui::WINDOW_BORDER_H));
          if (auto* area = d->findChild<QScrollArea*>(); area && scrolls) {
            seen.scroll_x = area->horizontalScrollBar()->maximum();
            seen.scroll_y = area->verticalScrollBar()->maximum();
          }
        }
      });
    };
    if (screen.width() < 1024) answer_dialog(116, DialogScript().inspect([](dlg::Dialog&) { look(seen.box, false); }).press(1));
    answer_dialog(101, DialogScript().inspect([](dlg::Dialog&) { look(seen.dialog, true); }).key(0, Key::escape));
    gui::RunOptions options;
    options.screen_width = screen.width();
    options.screen_height = screen.height();
    const ProgramEnd end = run_as_program([] { MAIN_QOR_WIN(); }, options);
    EXPECT_EQ(end, ProgramEnd::returned);
    for (const std::string& u : last_run().unanswered) ADD_FAILURE() << "unanswered: " << u;
    EXPECT_TRUE(screen_rect.contains(seen.frame)) << screen.width();
    EXPECT_TRUE(screen_rect.contains(seen.dialog)) << screen.width();
    if (screen.width() < 1024) {
      EXPECT_TRUE(screen_rect.contains(seen.box)) << "message 501";
    }
    if (screen.width() < 700) {
      EXPECT_GT(seen.scroll_x, 0) << "the main dialog is larger than the screen: it scrolls";
      EXPECT_GT(seen.scroll_y, 0);
    } else {
      EXPECT_EQ(seen.scroll_x, 0) << "it fits: no scrolling";
      EXPECT_EQ(seen.scroll_y, 0);
    }
    std::printf("screen %d x %d: frame %d,%d %dx%d, dialog %d,%d %dx%d\n", screen.width(), screen.height(),
                seen.frame.x(), seen.frame.y(), seen.frame.width(), seen.frame.height(), seen.dialog.x(),
                seen.dialog.y(), seen.dialog.width(), seen.dialog.height());
  }
}

}  // namespace
}  // namespace qor
