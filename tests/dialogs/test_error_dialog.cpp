// DODIALOG3 through the real dialog layer, answered by the scripted user.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "dialogs/error_dialog.h"
#include "dialogs/error_messages.h"
#include "dialogs/resource_116.h"
#include "core/program_stop.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor;
using namespace qor::gui::scripted;

// The width to which DODIALOG3 pads its text with blanks; expected texts are padded to the same
// width before they are compared.
constexpr std::size_t BUFFER = 256;
// The leading blank belongs to the text in the box. The stop text lacks it, which is why the
// comparison there starts from the second character.
const std::string UNLISTED = " The Programing is to be completed. Sorry, the execution stops.";

// Shows message `number` with the program's message buffer and returns the
// text control 1080 held.
std::string shown_text(int number, MessageBuffer& buffer) {
  // If the box never opens, the inspect step does not run and this text is returned. A missing box
  // then differs from a box with an empty text.
  std::string text = "(no box)";
  answer_dialog(116, DialogScript()
                         .inspect([&](dlg::Dialog& d) { dlg::get_char(d, ERROR_TEXT_CONTROL, text); })
                         .press(1));
  EXPECT_EQ(run_as_program([&] { DODIALOG3(number, buffer); }), ProgramEnd::returned);
  return text;
}

// The blanks are compared too, so an expected text must have the full width of the control's text.
std::string padded(const std::string& s) { return pad_to(s, BUFFER); }

TEST(ErrorDialog, TextsAsCharacterFieldOrFreeFormatRecord) {
  struct Case {
    int number;
    std::string text;  // before the blank padding to 256 characters
  };
  const Case cases[] = {
      {1, "No topic selected."},  // 1 to 3 from the first column
      {2, "Variable 1 not selected or illegal editing."},
      {3, "Variable 2 not selected or illegal editing."},
      {7, " ENDING = or < STARTING for variable 1."},  // one blank first
      {13, " STEP  > (ENDING-STARTING) for variable 2."},
      {15, " Two-dimensional plotting for Tn, Ti and Te cannot be created in one figure. You can only do it one by one."},
      {119, " Illegal entry for the variable SUNSPOT NUMBER. Valid range: 0.0 - 250.0"},
      {120, " Illegal entry for the variable IG INDEX.       Valid range: -12.3 - 187.4"},
      {131, " hmE>=hmF2 is found: Possiblly input hmE is too large, or input hmF2 too small, or foE too close to foF2,"
            " and you have to specify again."},
      {1011, " The input value of foF2 >25.0MHz."},
  };
  // One buffer serves all the cases, so a remainder of a longer message left behind by a shorter
  // one would show up in the comparison.
  MessageBuffer buffer;
  for (const Case& c : cases) EXPECT_EQ(shown_text(c.number, buffer), padded(c.text)) << "message " << c.number;
}

TEST(ErrorDialog, SevenBlanksBetweenIndexAndValid) {
  MessageBuffer buffer;
  const std::string t = shown_text(120, buffer);
  // The words at both ends fix the number of blanks, so one blank fewer or more makes this search
  // fail.
  EXPECT_NE(t.find("INDEX.       Valid"), std::string::npos);
  EXPECT_EQ(t.find("INDEX.        Valid"), std::string::npos);
}

TEST(ErrorDialog, RepeatShowsThePreviousText) {
  MessageBuffer buffer;
  // Message 502 has an empty text in the table, so DODIALOG3 shows what the buffer still holds. It
  // is asked for twice because showing the repeat must not clear or alter the buffer.
  shown_text(101, buffer);
  EXPECT_EQ(buffer.view(), padded(" Illegal entry for the value of foF2."));  // kept by its owner
  EXPECT_EQ(shown_text(502, buffer), padded(" Illegal entry for the value of foF2."));
  EXPECT_EQ(shown_text(502, buffer), padded(" Illegal entry for the value of foF2."));
}

// 502 in a program that has shown no message yet: its buffer is still blank,
// whatever another program's buffer holds.
TEST(ErrorDialog, RepeatBeforeAnyMessageShowsAnEmptyText) {
  // The first buffer is filled only to show that its text does not leak into the second; the
  // previous message lives in the buffer passed in.
  MessageBuffer other_program;
  shown_text(101, other_program);
  MessageBuffer fresh;
  EXPECT_EQ(shown_text(502, fresh), std::string(BUFFER, ' '));
}

TEST(ErrorDialog, NumberBelowOneShowsNothing) {
  MessageBuffer buffer;
  // No script is queued, so a box that opened would appear in one of the two lists. -502 makes
  // sure that the sign is not dropped, which would turn it into the repeat message.
  for (int n : {0, -1, -502}) {
    EXPECT_EQ(run_as_program([&] { DODIALOG3(n, buffer); }), ProgramEnd::returned);
    EXPECT_TRUE(last_run().dialogs.empty()) << n;
    EXPECT_TRUE(last_run().unanswered.empty()) << n;
  }
}

TEST(ErrorDialog, UnlistedNumberShowsItsTextThenEndsTheProgram) {
  MessageBuffer buffer;
  for (int n : {19, 100, 153}) {
    int handler_calls = 0;
    // The handler holds a reference to a counter local to this pass, so the previous handler must
    // be put back before the pass ends, or a later stop would call it with a dead reference. It is
    // restored ahead of the checks, so that no failing check can skip it.
    StopHandler before = set_stop_handler([&](const StopRequest&) { ++handler_calls; });
    std::string text;
    answer_dialog(116, DialogScript()
                           .inspect([&](dlg::Dialog& d) { dlg::get_char(d, ERROR_TEXT_CONTROL, text); })
                           .press(1));
    EXPECT_EQ(run_as_program([&] { DODIALOG3(n, buffer); }), ProgramEnd::stopped);
    set_stop_handler(before);
    EXPECT_EQ(text, padded(UNLISTED)) << n;
    EXPECT_EQ(last_run().stop_text, UNLISTED.substr(1)) << n;  // the ProgramStop that ended it
    EXPECT_EQ(handler_calls, 0) << n;  // the box already told the user
    ASSERT_EQ(last_run().dialogs.size(), 1u);  // the stop came after the box was closed
  }
}

TEST(ErrorDialog, CloseBoxEndsTheBoxLikeOk) {
  MessageBuffer buffer;
  answer_dialog(116, DialogScript().close());
  EXPECT_EQ(run_as_program([&] { DODIALOG3(130, buffer); }), ProgramEnd::returned);
  ASSERT_EQ(last_run().dialogs.size(), 1u);
  // Closing the box gives result 2, while the OK button is control 1. DODIALOG3 returns normally
  // in both cases.
  EXPECT_EQ(last_run().dialogs[0].result, 2);
}

TEST(ErrorDialog, BoxAsShown) {
  // The process number in the name keeps test processes that run at the same time from overwriting
  // each other's picture.
  const std::string png = (std::filesystem::temp_directory_path() / ("qor_error_dialog_" + std::to_string(getpid()) + ".png")).string();
  std::string ok, label;
  answer_dialog(116, DialogScript()
                         .inspect([&](dlg::Dialog& d) { dlg::get_char(d, 1, ok, dlg::TITLE); })
                         .save_png(png)
                         .press(1));
  MessageBuffer buffer;
  run_as_program([&] { DODIALOG3(501, buffer); });
  EXPECT_EQ(ok, "OK");
  EXPECT_STREQ(RESOURCE_116.caption, "ERROR");
  // 199 x 83 dialog units at 7/4 and 2 pixels a unit.
  QImage shot(QString::fromStdString(png));
  // The integer division cuts the width off: 199 * 7 / 4 = 1393 / 4 = 348 pixels. The height is 83
  // * 2 = 166.
  EXPECT_EQ(shot.width(), 199 * 7 / 4);
  EXPECT_EQ(shot.height(), 83 * 2);
  // The long text of 501 wraps over the lines of the message area (x 24 ..
  // 311, y 44 .. 103 pixels): count the bands of rows with ink.
  int bands = 0;
  // A band starts at a row with ink that follows a row without, so each line of text counts once
  // however many rows it covers. One dark pixel, grey below 100, makes a row inked and ends the
  // scan of that row.
  bool before = false;
  for (int y = 44; y < 104; ++y) {
    bool ink = false;
    for (int x = 24; x < 312 && !ink; ++x) ink = qGray(shot.pixel(x, y)) < 100;
    if (ink && !before) ++bands;
    before = ink;
  }
  // This is a lower bound, so the test does not depend on the exact places where the text wraps.
  EXPECT_GE(bands, 3);
  std::filesystem::remove(png);
}

TEST(ErrorDialog, MissingResourceWritesOneLineAndReturns) {
  dlg::unregister_dialog_resource(116);
  std::string message;
  MessageBuffer buffer;
  EXPECT_EQ(run_as_program([&] {
              DODIALOG3(7, buffer);
              message = gui::window_text(0);
            }),
            ProgramEnd::returned);
  // The registry is shared with the other tests, so the resource goes back in before the checks.
  dlg::register_dialog_resource(&RESOURCE_116);
  EXPECT_EQ(message, " ERROR: dialog3 not found\n");
  EXPECT_TRUE(last_run().dialogs.empty());
}

TEST(ErrorMessages, TableLookup) {
  EXPECT_EQ(find_error_message(19), nullptr);
  // This has to stop the test on failure, since the next line follows the pointer.
  ASSERT_NE(find_error_message(502), nullptr);
  EXPECT_TRUE(find_error_message(502)->pieces[0].empty());
  EXPECT_EQ(ERROR_MESSAGES().size(), 56u);
  EXPECT_EQ(ERROR_MESSAGES().front().number, 1);
  EXPECT_EQ(ERROR_MESSAGES().back().number, 1011);
}

}  // namespace
