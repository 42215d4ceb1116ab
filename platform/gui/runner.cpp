// The program thread beside the GUI thread's event loop.
#include "platform/gui/runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/run_core.h"

namespace qor::gui {

namespace {
constexpr int CLOSE_GRACE_MS = 5000;  // after the frame closed, wait this long for the program thread
}

RunResult run_with_core(const std::function<void()>& routine, const RunOptions& options, bool scripted) {
  RunResult result;
  Core core(options, scripted);
  core.build_gui();
  QEventLoop loop;
  std::atomic<bool> ending{false};    // the routine has ended; the loop is told to quit
  std::atomic<bool> finished{false};  // the program thread makes no more calls
  std::thread program([&] {
    try {
      routine();
      result.end = RunEnd::returned;
    } catch (const FrameClosed&) {
      result.end = RunEnd::frame_closed;
    } catch (const std::exception& e) {
      result.end = RunEnd::stopped;
      result.what = e.what();
    } catch (...) {
      result.end = RunEnd::stopped;
      result.what = "unknown exception";
    }
    // The loop quits through the GUI thread; calls are served until
    // `finished`, so this one ends.
    ending.store(true);
    core.gui([&loop] { loop.quit(); });
    finished.store(true);
  });
  // A program thread that never calls the layer again after the frame
  // closed is not waited for without end.
  QTimer watchdog;
  auto closed_since = std::chrono::steady_clock::time_point{};
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (!core.closed() || ending.load()) return;
    auto now = std::chrono::steady_clock::now();
    if (closed_since == std::chrono::steady_clock::time_point{}) closed_since = now;
    if (now - closed_since > std::chrono::milliseconds(CLOSE_GRACE_MS)) loop.quit();
  });
  watchdog.start(100);
  loop.exec();
  watchdog.stop();
  if (!ending.load() && !scripted) {
    // The program thread did not end after the frame closed: the files are
    // flushed and the process ends without it.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  // The program thread is waited for, its calls served meanwhile (a test
  // run waits for it even after the grace time).
  while (!finished.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  program.join();
  core.destroy_gui();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

int run_program(int argc, char** argv, std::function<void()> routine, const RunOptions& options) {
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  RunResult r = run_with_core(routine, options, false);
  if (r.end == RunEnd::stopped) {
    std::fprintf(stderr, "%s\n", r.what.c_str());
    return 1;
  }
  return 0;
}

void pause_program(bool paused) {
  if (Core* c = Core::current()) c->set_paused(paused);
}

bool program_paused() {
  Core* c = Core::current();
  return c && c->paused();
}

}  // namespace qor::gui

#if defined(__SANITIZE_ADDRESS__)
// The font library keeps a few blocks of its configuration without a
// pointer to them at exit (not ours to free); the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

#if defined(__SANITIZE_THREAD__)
// Qt is not built for the thread checker: its own hand-overs (event and slot
// objects, its thread pool) use locks and counts the checker cannot see, so
// accesses made inside Qt are not checked. Ours are: every hand-over between
// the program thread and the GUI thread goes through locks of our own.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif
