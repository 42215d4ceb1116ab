// The runner as the executable uses it (no scripted user): exit statuses,
// and closing the frame while the program thread waits for a person.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/interaction.h"
#include "platform/gui/runner.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor::gui;

const qor::dlg::DialogResource WAIT_RESOURCE{
    9002, 0, 0, 120, 60, "MS Sans Serif", 10, "WAIT", {{1, qor::dlg::ControlKind::default_push_button, "OK", 35, 40, 50, 14}}};

int run(std::function<void()> routine) {
  static int argc = 1;
  static char name[] = "qor_runner_test";
  static char* argv[] = {name, nullptr};
  return run_program(argc, argv, std::move(routine));
}

// Closes the frame, as a person would, from another thread: a moment after
// the program thread has reached the call under test (`ready`).
struct LaterClose {
  explicit LaterClose(const std::atomic<bool>& ready)
      : t([&ready] {
          while (!ready.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          scripted::close_frame();
        }) {}
  std::thread t;
  ~LaterClose() { t.join(); }
};

TEST(GuiRunner, ExitStatusOfTheRoutine) {
  EXPECT_EQ(run([] {}), 0);
  EXPECT_EQ(run([] { throw std::runtime_error("stop"); }), 1);
}

// Each case runs in a fresh process of this binary and reports through its
// exit status: a program thread that did not end would be left behind by the
// runner's grace time with status 0, which must not pass for the clean end.
constexpr int CLEAN_END = 3;

struct WaitCase {
  const char* what;
  std::function<bool()> wait;  // true: the wait ended with the closed result
};

[[noreturn]] void close_during(const WaitCase& c) {
  bool closed_result = false;
  bool after = false;
  std::atomic<bool> ready{false};
  std::unique_ptr<LaterClose> closer;
  const int status = run([&] {
    closer = std::make_unique<LaterClose>(ready);
    ready = true;
    closed_result = c.wait();
    set_active_unit(0);  // the next call of the layer ends the program
    after = true;
  });
  closer.reset();
  std::_Exit(status == 0 && closed_result && !after ? CLEAN_END : 1);
}

TEST(GuiRunner, ClosingTheFrameEndsAWaitingProgram) {
  const WaitCase cases[] = {
      {"mouse wait", [] {
         int ks, x, y;
         return wait_on_mouse_event(MOUSE_RBUTTONDOWN, ks, x, y) == MOUSE_CLOSED;
       }},
      {"dialog", [] {
         qor::dlg::Dialog d;
         return qor::dlg::dialog_create(9002, d) && qor::dlg::dialog_run_modal(d) == -1;
       }},
      {"message box", [] { return message_box("INSTRUCTION", "text", MsgIcon::exclamation) == MsgAnswer::closed; }},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qor::dlg::register_dialog_resource(&WAIT_RESOURCE);
  for (const WaitCase& c : cases) EXPECT_EXIT(close_during(c), ::testing::ExitedWithCode(CLEAN_END), "") << c.what;
  qor::dlg::unregister_dialog_resource(9002);
}

// The program thread need not be waiting: a closing while it computes or
// draws ends it at its next call of the layer. (A test run waits for its
// program thread without a grace time, so a routine that went on would hang
// here rather than pass.)
TEST(GuiRunner, ClosingTheFrameEndsAComputingProgram) {
  struct Case {
    const char* what;
    std::function<void()> step;  // one pass of the program's loop
  };
  const Case cases[] = {
      {"drawing", [] {
         moveto(340, 280);
         out_gtext("47%");
       }},
      {"computing, then a line to the message window", [] {
         volatile double x = 0;
         for (int i = 0; i < 200000; ++i) x = x + 1.0 / (i + 1);
         write_window_line(0, " step");
       }},
  };
  for (const Case& c : cases) {
    std::atomic<bool> ready{false};
    int passes = 0;
    std::unique_ptr<LaterClose> closer;
    const scripted::ProgramEnd end = scripted::run_as_program([&] {
      closer = std::make_unique<LaterClose>(ready);
      open_graphic_window(121, "progress");
      ready = true;
      for (;;) {
        c.step();
        ++passes;
      }
    });
    closer.reset();
    EXPECT_EQ(end, scripted::ProgramEnd::frame_closed) << c.what;
    EXPECT_GT(passes, 0) << c.what;
  }
}

}  // namespace
