// Message box, mouse wait, pause and the closing of the frame.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gui/draw.h"
#include "platform/gui/interaction.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;
using namespace qor::gui::scripted;

TEST(GuiInteraction, MessageBoxAnswersAreTakenInOrderAndRecorded) {
  answer_message_box(MsgAnswer::yes);
  answer_message_box(MsgAnswer::no);
  MsgAnswer a = MsgAnswer::closed, b = MsgAnswer::closed;
  run_as_program([&] {
    a = message_box("INSTRUCTION", "DO YOU WANT TO SHOW THIS WINDOW NEXT TIME?", MsgIcon::exclamation);
    b = message_box("INSTRUCTION", "again", MsgIcon::exclamation);
  });
  EXPECT_EQ(a, MsgAnswer::yes);
  EXPECT_EQ(b, MsgAnswer::no);
  ASSERT_EQ(last_run().message_boxes.size(), 2u);
  EXPECT_EQ(last_run().message_boxes[0].caption, "INSTRUCTION");
  EXPECT_EQ(last_run().message_boxes[0].icon, MsgIcon::exclamation);
  EXPECT_EQ(last_run().message_boxes[1].text, "again");
}

TEST(GuiInteraction, MouseWaitEndsOnTheMaskOrAnyOtherButton) {
  struct Case {
    int kind;      // delivered event
    int expected;  // what the wait returns
  };
  const Case cases[] = {
      {MOUSE_RBUTTONDOWN, MOUSE_RBUTTONDOWN},
      {MOUSE_LBUTTONDOWN, MOUSE_LBUTTONDOWN},  // another button ends the wait too
  };
  for (const Case& c : cases) {
    deliver_mouse(0, MOUSE_MOVE, 5, 5);  // a move outside the mask is ignored
    deliver_mouse(7, MOUSE_RBUTTONDOWN, 1, 1);  // a unit without a window: nothing
    deliver_mouse(0, c.kind, 120, 45, MOUSE_KS_SHIFT);
    int result = -1, ks = 0, x = 0, y = 0;
    EXPECT_EQ(run_as_program([&] {
                set_active_unit(0);
                result = wait_on_mouse_event(MOUSE_RBUTTONDOWN, ks, x, y);
              }),
              ProgramEnd::returned);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 45);
    EXPECT_TRUE(ks & MOUSE_KS_SHIFT);
  }
}

TEST(GuiInteraction, EventInAnotherWindowDoesNotEndTheWait) {
  deliver_mouse(121, MOUSE_RBUTTONDOWN, 10, 10);
  int result = -1, ks, x, y;
  EXPECT_EQ(run_as_program([&] {
              open_graphic_window(121, "graph");
              set_active_unit(0);
              result = wait_on_mouse_event(MOUSE_RBUTTONDOWN, ks, x, y);
              moveto(0, 0);  // after the frame closed: ends the program
            }),
            ProgramEnd::frame_closed);
  EXPECT_EQ(result, MOUSE_CLOSED);
  ASSERT_EQ(last_run().unanswered.size(), 1u);
  EXPECT_EQ(last_run().unanswered[0], "mouse wait");
}

TEST(GuiInteraction, ClosingTheFrameWakesAPausedProgramAndEndsIt) {
  std::atomic<bool> reached{false};
  std::thread user;
  EXPECT_EQ(run_as_program([&] {
              pause_program(true);
              EXPECT_TRUE(program_paused());
              user = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                close_frame();
              });
              reached = true;
              for (;;) moveto(1, 1);  // stops at the pause, then ends with the frame
            }),
            ProgramEnd::frame_closed);
  user.join();
  EXPECT_TRUE(reached);
}

// While paused the program thread stops at its next call of the layer and
// goes on once resumed (the State menu's two entries act through these).
TEST(GuiInteraction, PausedProgramStopsAtItsNextCallUntilResumed) {
  std::atomic<int> passes{0};
  int while_paused = -1, after_resume = -1;
  std::thread user;
  EXPECT_EQ(run_as_program([&] {
              pause_program(true);
              user = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                while_paused = passes.load();
                pause_program(false);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                after_resume = passes.load();
                close_frame();
              });
              for (;;) {
                moveto(1, 1);
                ++passes;
              }
            }),
            ProgramEnd::frame_closed);
  user.join();
  EXPECT_EQ(while_paused, 0);
  EXPECT_GT(after_resume, 0);
}

TEST(GuiInteraction, ExceptionOfTheProgramEndsItAsStopped) {
  EXPECT_EQ(run_as_program([] { throw std::runtime_error("index file malformed"); }), ProgramEnd::stopped);
  EXPECT_EQ(last_run().stop_text, "index file malformed");
}

}  // namespace
