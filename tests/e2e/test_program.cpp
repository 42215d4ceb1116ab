// The whole program, headless: start-up, title screen, both dialogs, a run
// with its tables, the instruction box, the right-button restart and every
// way of ending.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_qor_win.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "dialogs/controls.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "display/plotframe.h"
#include "model/model_state.h"
#include "platform/gui/window.h"
#include "tests/e2e/program_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using namespace id101;
using ctl::checked;
using ctl::enabled;
using ctl::num_items;
namespace fs = std::filesystem;

std::string text(dlg::Dialog& d, int id) {
  std::string s;
  dlg::get_char(d, id, s);
  return std::string(trim_right(s));
}

// Pixel (x, y) of a PNG as 0x00BBGGRR.
int32_t pixel(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return (qBlue(c) << 16) | (qGreen(c) << 8) | qRed(c);
}

// The box around the pixels of one colour within [x0, x1) x [y0, y1).
struct Ink {
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  bool found() const { return right >= 0; }
};
Ink ink(const QImage& image, int32_t colour, int x0, int y0, int x1, int y1) {
  Ink k;
  for (int y = y0; y < std::min(y1, image.height()); ++y)
    for (int x = x0; x < std::min(x1, image.width()); ++x)
      if (pixel(image, x, y) == colour) {
        k.left = std::min(k.left, x);
        k.right = std::max(k.right, x);
        k.top = std::min(k.top, y);
        k.bottom = std::max(k.bottom, y);
      }
  return k;
}

// The tops of the bands of rows that hold a pixel of the colour, from y0 on.
std::vector<int> line_tops(const QImage& image, int32_t colour, int y0) {
  std::vector<int> tops;
  bool previous = false;
  for (int y = y0; y < image.height(); ++y) {
    bool any = false;
    for (int x = 0; x < image.width() && !any; ++x) any = pixel(image, x, y) == colour;
    if (any && !previous) tops.push_back(y);
    previous = any;
  }
  return tops;
}

TEST(Program, FirstDialogShowsTheStartValuesAndExitEndsTheProgram) {
  test::WorkDir work;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(checked(d, TOPIC_BOX1));
                           EXPECT_EQ(text(d, TOPIC_LIST1), "Ne (1/cm^3) (Electron density)");
                           EXPECT_FALSE(checked(d, TOPIC_BOX2));
                           EXPECT_FALSE(checked(d, TOPIC_BOX3));
                           EXPECT_TRUE(checked(d, ONE_VARIABLE));
                           EXPECT_FALSE(checked(d, ONE_POINT));
                           EXPECT_FALSE(checked(d, CONTOUR));
                           EXPECT_EQ(text(d, VAR1), "Options listed below:");
                           EXPECT_EQ(num_items(d, V1_START), 0);
                           EXPECT_TRUE(checked(d, GEOGRAPHIC));
                           EXPECT_EQ(text(d, LAT), "42.6");
                           EXPECT_EQ(text(d, LON), "288.5");
                           EXPECT_EQ(text(d, ALT), "280.0");
                           EXPECT_EQ(text(d, UT_YEAR), "1999");
                           EXPECT_EQ(text(d, UT_MONTH), "10");
                           EXPECT_EQ(text(d, UT_DAY), "15");
                           EXPECT_EQ(text(d, UT_DOY), "288");
                           EXPECT_EQ(text(d, UT_HOUR), "17.000000");
                           EXPECT_EQ(text(d, LT_YEAR), "1999");
                           EXPECT_EQ(text(d, LT_MONTH), "10");
                           EXPECT_EQ(text(d, LT_DAY), "15");
                           EXPECT_EQ(text(d, LT_DOY), "288");
                           EXPECT_EQ(text(d, LT_HOUR).substr(0, 7), "12.2333");
                           EXPECT_TRUE(checked(d, OBSERVED));
                           EXPECT_FALSE(checked(d, USER_INPUT));
                           EXPECT_TRUE(checked(d, PLOTTED));
                           EXPECT_FALSE(checked(d, TABULATED));
                           // the title screen behind the dialog, filling the frame
                           EXPECT_TRUE(gui::save_window(gui::MESSAGE_UNIT, "title_screen.png"));
                           gui::set_active_unit(gui::MESSAGE_UNIT);
                           gui::WindowConfig wc;
                           gui::get_window_config(wc);
                           EXPECT_TRUE(wc.title == "QOR WINDOWS VERSION");
                           gui::WindowPlace place;
                           gui::get_window_place(gui::MESSAGE_UNIT, place);
                           EXPECT_EQ(place.w, test::program().MAIN_STATE.frame.w);
                           EXPECT_EQ(place.h, test::program().MAIN_STATE.frame.h);
                         })
                         .save_png("start_dialog_101.png")
                         .press(EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(last_run().dialogs.size(), 1u);
  EXPECT_TRUE(test::program().display.PLOTFRAME.STAMP == "QOR_2001_WINDOWS");
  EXPECT_TRUE(fs::exists("QORDEBUG.DAT"));
  EXPECT_FALSE(fs::exists("TEMP.OUT"));  // no archive: no batch mode

  const QImage title("title_screen.png");
  ASSERT_FALSE(title.isNull());
  EXPECT_EQ(pixel(title, 2, title.height() - 3), 0xC0C0C0);  // grey background
  // some white and some teal (RGB 0, 128, 128) text was drawn
  bool white = false, teal = false;
  for (int y = 0; y < title.height(); y += 2)
    for (int x = 0; x < title.width(); x += 2) {
      white = white || pixel(title, x, y) == 0xFFFFFF;
      teal = teal || pixel(title, x, y) == 0x808000;
    }
  EXPECT_TRUE(white);
  EXPECT_TRUE(teal);
  // each text starts at its cell's top-left corner: "QOR" at (XMAX/2 - 280,
  // YMAX/10 - 60), "QOR-WINDOWS" 20 pixels left of it and 25 lower, the
  // last line 60 further left and 70 lower
  const int x0 = test::program().display.PLOTFRAME.XMAX / 2, y0 = test::program().display.PLOTFRAME.YMAX / 10 - 60;
  const Ink name = ink(title, 0xFFFFFF, x0 - 280, 0, x0 - 200, y0 + 25);
  const Ink big = ink(title, 0x808000, 0, 0, title.width(), title.height());
  const Ink adapted = ink(title, 0xFFFFFF, 0, y0 + 95, title.width(), title.height());
  struct Place {
    const char* what;
    Ink k;
    int x, y, height;
  };
  for (const Place& p : {Place{"QOR", name, x0 - 280, y0, 30}, Place{"QOR-WINDOWS", big, x0 - 300, y0 + 25, 80},
                         Place{"QOR-2001 ADAPTED BY VORTAN", adapted, x0 - 360, y0 + 95, 50}}) {
    ASSERT_TRUE(p.k.found()) << p.what;
    EXPECT_GE(p.k.left, p.x) << p.what;
    EXPECT_LE(p.k.left, p.x + 8) << p.what;
    EXPECT_GE(p.k.top, p.y) << p.what;
    EXPECT_LE(p.k.bottom, p.y + p.height) << p.what;
  }
  EXPECT_FALSE(ink(title, 0xFFFFFF, 0, 0, x0 - 360, title.height()).found());  // nothing left of the last line
  work.keep("title_screen.png");
  work.keep("start_dialog_101.png");
}

// Ne versus altitude with tables on, OK in both dialogs.
void answer_profile_run() {
  answer_dialog(101, DialogScript()
                         .click(TABULATED)
                         .choose_text(VAR1, "ALTITUDE (km)")
                         .choose(V1_STEP, 1)  // 100 km
                         .press(OK));
  answer_dialog(112, DialogScript().press(id112::OK));
}

TEST(Program, WholePassWithTablesRestartAndExit) {
  test::WorkDir work;
  answer_profile_run();
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  static std::string log_after_run;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           // restarted with the previous choices preset
                           EXPECT_EQ(text(d, VAR1), "ALTITUDE (km)");
                           EXPECT_EQ(text(d, V1_START), "  50");
                           EXPECT_EQ(text(d, V1_END), "1000");
                           EXPECT_EQ(text(d, V1_STEP), "100");
                           EXPECT_TRUE(checked(d, TABULATED));
                           EXPECT_FALSE(enabled(d, ALT));
                           EXPECT_FALSE(gui::has_window(121));  // the output windows are closed
                           EXPECT_FALSE(gui::has_window(2));
                           log_after_run = test::file_text("QORLOG.DAT");
                         })
                         .press(EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(test::program().MAIN_STATE.result, EXIT);

  EXPECT_FALSE(log_after_run.empty());
  EXPECT_EQ(log_after_run.rfind("**", 0), 0u) << "the log starts with its header";
  EXPECT_NE(log_after_run.find("ALTITUDE"), std::string::npos);
  // result lines follow the "*" heading lines: 50 to 1000 km
  int result_lines = 0;
  std::istringstream lines(log_after_run);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '*' && line.find_first_not_of(' ') != std::string::npos) ++result_lines;
  EXPECT_GE(result_lines, 20);
  EXPECT_GE(test::program().run.PAGE, 2);  // page 1 and at least one data page
  const auto& boxes = last_run().message_boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "INSTRUCTION");
  EXPECT_EQ(boxes[0].icon, gui::MsgIcon::exclamation);
  EXPECT_EQ(boxes[0].text.rfind("The MODEL has been created.", 0), 0u);
  EXPECT_FALSE(test::program().MAIN_STATE.SHOWMSG);
  ASSERT_EQ(last_run().dialogs.size(), 3u);  // 101, 112, 101
  EXPECT_EQ(last_run().dialogs[2].resource, 101);
}

// The lines of a log after its header ("**") lines: headings, results and trailer.
std::vector<std::string> log_body(const std::string& log) {
  std::vector<std::string> body;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("**", 0) != 0) body.push_back(line);
  return body;
}

// A run of the start values (foF2 "URSI-88 Model"), an altitude profile,
// and the same run with "CCIR Model" give the same log: the
// delivered URSI files hold the published CCIR foF2 maps.
TEST(Program, DefaultRunGivesTheFoF2OfTheCcirChoice) {
  test::WorkDir work;
  static std::string ursi_log;
  answer_dialog(101, DialogScript().choose_text(VAR1, "ALTITUDE (km)").press(OK));
  answer_dialog(112, DialogScript()
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, id112::FOF2_LIST), "URSI-88 Model"); })
                         .press(id112::OK));
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  answer_dialog(101, DialogScript().inspect([](dlg::Dialog&) { ursi_log = test::file_text("QORLOG.DAT"); }).press(OK));
  answer_dialog(112, DialogScript().choose_text(id112::FOF2_LIST, "CCIR Model").press(id112::OK));
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(SETTINGS.MODELOPT(slot::FOF2), 2);  // the second run's choice: CCIR
  const std::vector<std::string> ursi = log_body(ursi_log), ccir = log_body(test::file_text("QORLOG.DAT"));
  EXPECT_GE(ursi.size(), 20u);
  EXPECT_EQ(ursi, ccir);
}

TEST(Program, InstructionBoxAnsweredNoIsNotShownAgain) {
  test::WorkDir work;
  answer_profile_run();
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  // the second pass runs with the preset choices; no box follows it
  answer_dialog(101, DialogScript().press(OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(last_run().message_boxes.size(), 1u);
  EXPECT_EQ(last_run().dialogs.size(), 4u);
}

TEST(Program, LeftClickInTheWaitEndsTheProgram) {
  test::WorkDir work;
  answer_profile_run();
  answer_message_box(gui::MsgAnswer::yes);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  static bool tables_open = false;
  EXPECT_EQ(test::run_program([] {
              tables_open = gui::has_window(1) && gui::has_window(2);
              gui::save_window(gui::MESSAGE_UNIT, "end_of_run.png");
            }),
            ProgramEnd::returned);
  EXPECT_TRUE(tables_open);
  EXPECT_TRUE(test::program().MAIN_STATE.SHOWMSG);  // answered Yes
  EXPECT_EQ(last_run().dialogs.size(), 2u);
  // the completion texts in red, from (100, 360) on
  const QImage end("end_of_run.png");
  ASSERT_FALSE(end.isNull());
  bool red = false;
  for (int y = 360; y < 470 && !red; ++y)
    for (int x = 100; x < 500 && !red; ++x) red = pixel(end, x, y) == 0x0000FF;
  EXPECT_TRUE(red);
  work.keep("end_of_run.png");
}

// The completion texts: the first line at (100, 360), the table line 20
// pixels lower when tables are listed, the instruction 30 pixels below the
// last of them (y = 390 without tables, 410 with) and its lines 20 apart.
TEST(Program, CompletionTextsStandWhereTheTablesLeaveRoom) {
  struct Case {
    bool tabulated;
    std::vector<int> offsets;  // of each text line's top from the first line's
  };
  const Case cases[] = {{false, {0, 30, 50, 70}}, {true, {0, 20, 50, 70, 90}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tabulated ? "tables on" : "tables off");
    test::WorkDir work;
    DialogScript main_dialog;
    if (c.tabulated) main_dialog.click(TABULATED);
    main_dialog.choose_text(VAR1, "ALTITUDE (km)");
    if (c.tabulated) main_dialog.choose(V1_STEP, 1);
    answer_dialog(101, main_dialog.press(OK));
    answer_dialog(112, DialogScript().press(id112::OK));
    answer_message_box(gui::MsgAnswer::yes);
    deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
    EXPECT_EQ(test::run_program([] { gui::save_window(gui::MESSAGE_UNIT, "completion.png"); }),
              ProgramEnd::returned);
    const QImage end("completion.png");
    ASSERT_FALSE(end.isNull());
    const std::vector<int> tops = line_tops(end, 0x0000FF, 0);
    ASSERT_EQ(tops.size(), c.offsets.size());
    EXPECT_GE(tops[0], 360);
    EXPECT_LT(tops[0], 370);
    for (std::size_t i = 0; i < tops.size(); ++i)
      EXPECT_NEAR(tops[i] - tops[0], c.offsets[i], 1) << "line " << i + 1;
    const Ink red = ink(end, 0x0000FF, 0, 0, end.width(), end.height());
    EXPECT_GE(red.left, 100);
    EXPECT_LE(red.left, 103);
  }
}

TEST(Program, GoBackReturnsToTheMainDialog) {
  test::WorkDir work;
  answer_dialog(101, DialogScript().choose_text(VAR1, "LATITUDE (Deg)").press(OK));
  answer_dialog(112, DialogScript().press(id112::GO_BACK));
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, VAR1), "LATITUDE (Deg)"); })
                         .press(EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  ASSERT_EQ(last_run().dialogs.size(), 3u);
  EXPECT_EQ(last_run().dialogs[1].resource, 112);
  EXPECT_EQ(last_run().dialogs[1].result, 2);
}

// The first `count` lines after the first heading of block N ("NNNN...",
// the end of the layer stage) in a trace.
std::vector<std::string> first_layer_end_block(const std::string& trace, std::size_t count) {
  std::vector<std::string> block;
  std::istringstream lines(trace);
  bool in = false;
  for (std::string line; block.size() < count && std::getline(lines, line);) {
    if (in) block.push_back(line);
    in = in || line.rfind("  NNNN", 0) == 0;
  }
  return block;
}

// The model-options dialog left with GO BACK while topic group 1 is on
// (foF2: only its own parameter needed) writes the marker slots; a run
// with topic group 1 off, after a run that computed the layers, starts its
// points from them, and its trace shows them at the end of the layer stage.
TEST(Program, MarkersOfADialogLeftWithGoBackSeedTheNextRunWithoutLayers) {
  test::WorkDir work;
  answer_dialog(101, DialogScript().choose_text(VAR1, "LATITUDE (Deg)").press(OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  static std::size_t first_run_trace = 0;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog&) { first_run_trace = test::file_text("QORDEBUG.DAT").size(); })
                         .choose_text(TOPIC_LIST1, "foF2 (Plasma frequency at F2 peak)")
                         .choose_text(VAR1, "LATITUDE (Deg)")
                         .press(OK));
  answer_dialog(112, DialogScript().press(id112::GO_BACK));
  answer_dialog(101, DialogScript()
                         .click(TOPIC_BOX1)  // off
                         .click(TOPIC_BOX2)
                         .choose_text(TOPIC_LIST2, "Plasma Temperature(Tn,Ti,Te)")
                         .choose_text(VAR1, "LATITUDE (Deg)")
                         .press(OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
  EXPECT_EQ(test::program().run.TOPIC1, "NONE");
  const std::string trace = test::file_text("QORDEBUG.DAT");
  ASSERT_GT(first_run_trace, 0u);
  ASSERT_GT(trace.size(), first_run_trace);
  // The first run computed the layers; the second shows the dialog's
  // markers: foF2 needed (0), the other marker slots NOT_NEEDED, hmF1 as
  // the first run left it.
  const std::vector<std::string> first = first_layer_end_block(trace, 2);
  const std::vector<std::string> second = first_layer_end_block(trace.substr(first_run_trace), 2);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0].find("= 4.7"), std::string::npos) << first[0];
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], "  foF2,hmF2,B0,B1  = 0.0 -9999.0 -9999.0 -9999.0");
  EXPECT_EQ(second[1].substr(0, 28), "  foF1,hmF1,C1,D1F1= -9999.0");
  EXPECT_EQ(second[1].substr(second[1].size() - 16), " -9999.0 -9999.0") << second[1];
}

// The batch ends without a run: "TEMP.OUT" and the message window say so.
TEST(Program, ArchiveWithoutUsableRecordEndsWithoutADialog) {
  test::WorkDir work;
  {
    std::ofstream qtf("TEMP.QTF");
    qtf << "no record here\n";
  }
  static std::string message_window;
  EXPECT_EQ(test::run_program([] { message_window = gui::window_text(gui::MESSAGE_UNIT); }), ProgramEnd::returned);
  EXPECT_TRUE(last_run().dialogs.empty());
  const std::string line = " TEMP.QTF: no record whose index reads; the batch ends without a run";
  EXPECT_EQ(test::file_text("TEMP.OUT"), line + "\n");
  EXPECT_NE(message_window.find(line), std::string::npos) << message_window;
}

TEST(Program, ContourOverAltitudeComesBackWithAltitudeAsVariable1) {
  test::WorkDir work;
  answer_dialog(101, DialogScript()
                         .click(ONE_VARIABLE)  // on to a contour
                         .choose_text(VAR1, "ALTITUDE (km)")
                         .choose_text(VAR2, "UT HOUR (hrs)")
                         .press(OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  answer_message_box(gui::MsgAnswer::no);
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           // the run made UT plot variable 1; the restart exchanged them back
                           EXPECT_EQ(text(d, VAR1), "ALTITUDE (km)");
                           EXPECT_EQ(text(d, VAR2), "UT HOUR (hrs)");
                           EXPECT_EQ(text(d, V1_START), "  50");
                           EXPECT_EQ(text(d, V1_END), "1000");
                           EXPECT_EQ(text(d, V2_START), "   0");
                           EXPECT_EQ(text(d, V2_END), "  24");
                           EXPECT_TRUE(checked(d, CONTOUR));
                         })
                         .press(EXIT));
  EXPECT_EQ(test::run_program(), ProgramEnd::returned);
}

// Without the coefficient files the first grid point stops the program:
// message 151 in the error dialog, then the program ends as stopped.
TEST(Program, MissingCoefficientFilesStopTheProgramAfterMessage151) {
  test::WorkDir work;
  for (const auto& entry : fs::directory_iterator(work.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("CCIR", 0) == 0 || name.rfind("URSI", 0) == 0) fs::remove(entry.path());
  }
  answer_profile_run();
  static std::string shown;
  answer_dialog(116, DialogScript()
                         .inspect([](dlg::Dialog& d) { dlg::get_char(d, 1080, shown); })
                         .press(1));
  EXPECT_EQ(test::run_program(), ProgramEnd::stopped);
  EXPECT_NE(shown.find("URSI"), std::string::npos) << shown;
}

}  // namespace
}  // namespace qor
