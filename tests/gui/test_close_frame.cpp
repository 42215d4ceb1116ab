// The frame closed by the scripted user from a thread of its own at any
// moment of a run: while the frame is still being built, while the program
// runs, and as the run ends. Each run ends with the frame closed, and no
// closing touches a frame that is not there (yet).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gui/core.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"

namespace {

using namespace qor::gui;
using namespace qor::gui::scripted;

TEST(GuiCloseFrame, ClosingAtAnyMomentOfTheRunEndsIt) {
  // Microseconds after the run's framework exists (its frame may not).
  for (int delay_us : {0, 0, 0, 50, 200, 1000, 5000, 20000}) {
    std::atomic<bool> stop{false};
    std::atomic<bool> started{false};
    std::thread user([&] {
      started = true;
      while (!stop.load() && !Core::current()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
      while (!stop.load()) {  // until the run has seen it
        close_frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    while (!started.load()) std::this_thread::yield();
    const ProgramEnd end = run_as_program([] {
      for (;;) moveto(1, 1);  // ends only with the frame
    });
    stop = true;
    user.join();
    EXPECT_EQ(end, ProgramEnd::frame_closed) << "closed " << delay_us << " us after the start";
  }
}

}  // namespace
