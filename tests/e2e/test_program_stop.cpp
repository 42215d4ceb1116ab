// The stop handler of the program: a stop of the model shows its message or
// its text, then ends the program with a non-zero status.
#include <gtest/gtest.h>

#include "app/main_qor_win.h"
#include "dialogs/error_messages.h"
#include "platform/gui/scripted_user.h"

namespace qor {
namespace {

using namespace gui::scripted;

TEST(ProgramStop, NumberedStopShowsItsMessageAndEndsTheProgram) {
  // Static storage lets the capture-free lambda below write to it, and the text outlives the
  // dialog it was read from.
  static std::string shown;
  answer_dialog(116, DialogScript()
                         .inspect([](dlg::Dialog& d) { dlg::get_char(d, 1080, shown); })
                         .press(1));
  MessageBuffer buffer;
  const ProgramEnd end = run_as_program([&buffer] {
    set_stop_handler([&buffer](const StopRequest& stop) { show_program_stop(stop, buffer); });
    end_program(151);
  });
  // The handler holds a reference to this test's local buffer, so it is cleared before the buffer
  // goes out of scope.
  set_stop_handler({});
  EXPECT_EQ(end, ProgramEnd::stopped);
  const ErrorMessage* m = find_error_message(151);
  // Fatal on null, because the next check dereferences the entry.
  ASSERT_NE(m, nullptr);
  // A substring search: the dialog's text may hold more than the message's first piece.
  EXPECT_NE(shown.find(std::string(m->pieces[0])), std::string::npos);
  EXPECT_TRUE(last_run().unanswered.empty());
}

TEST(ProgramStop, TextStopShowsTheTextInAnErrorBox) {
  answer_message_box(gui::MsgAnswer::yes);
  MessageBuffer buffer;
  const ProgramEnd end = run_as_program([&buffer] {
    set_stop_handler([&buffer](const StopRequest& stop) { show_program_stop(stop, buffer); });
    // A text in place of a number such as 151 leads to a message box, not dialog 116.
    end_program(std::string("IG_SSN.ASC: line 3 is not an index line"));
  });
  set_stop_handler({});
  EXPECT_EQ(end, ProgramEnd::stopped);
  // Fatal unless exactly one box came up, since element 0 is read next.
  ASSERT_EQ(last_run().message_boxes.size(), 1u);
  EXPECT_EQ(last_run().message_boxes[0].caption, "ERROR");
  EXPECT_EQ(last_run().message_boxes[0].text, "IG_SSN.ASC: line 3 is not an index line");
}

}  // namespace
}  // namespace qor
