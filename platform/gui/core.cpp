#include "platform/gui/core.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/gui/frame.h"
#include "platform/gui/user_input.h"

namespace qor::gui {

namespace {
std::atomic<Core*> g_core{nullptr};
// Held while the current Core is published or withdrawn, while its GUI
// context is set or cleared, and while a thread outside the run uses them
// (close_current_frame), so that such a thread never sees a Core that is
// half built or being destroyed.
std::mutex g_publish_m;
}  // namespace

Core::Core(const RunOptions& options, bool scripted)
    : options_(options), scripted_(scripted), input_(scripted ? scripted_input() : person_input()) {
  screen_w_ = options.screen_width;
  screen_h_ = options.screen_height;
  if (screen_w_ <= 0 || screen_h_ <= 0) {
    QScreen* s = QGuiApplication::primaryScreen();
    QSize size = s ? s->size() : QSize(1024, 768);
    screen_w_ = size.width();
    screen_h_ = size.height();
  }
  std::lock_guard<std::mutex> lock(g_publish_m);
  g_core.store(this);
}

QRect Core::screen_rect() const {
  if (options_.screen_width > 0 && options_.screen_height > 0)
    return QRect(0, 0, options_.screen_width, options_.screen_height);
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, screen_w_, screen_h_);
}

QPoint inside_screen(QPoint at, QSize size, const QRect& screen) {
  at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
  at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
  return at;
}

Core::~Core() {
  std::lock_guard<std::mutex> lock(g_publish_m);
  Core* self = this;
  g_core.compare_exchange_strong(self, nullptr);
}

void Core::close_current_frame() {
  std::lock_guard<std::mutex> lock(g_publish_m);
  Core* c = g_core.load();
  if (!c) return;
  c->close_frame();
  QObject* context = c->context_;
  if (!context) return;  // no frame window yet, or no longer
  if (QThread::currentThread() == context->thread()) {
    if (c->frame_) c->frame_->close();
    return;
  }
  // Not waited for: the GUI thread may be about to tear the frame down, and
  // a call posted to a context that is deleted first is dropped with it.
  // The call carries nothing (Qt's event queue hands it over under locks the
  // thread checkers do not see): while its context lives, `c` is the current
  // core.
  QMetaObject::invokeMethod(
      context, [] {
        Core* c = current();
        if (c && c->frame_) c->frame_->close();
      },
      Qt::QueuedConnection);
}

Core* Core::current() { return g_core.load(); }

Core& Core::need() {
  Core* c = current();
  if (!c) throw std::logic_error("windowing framework not running");
  return *c;
}

void Core::checkpoint() {
  if (closed_.load()) throw FrameClosed();
  if (paused_.load()) {
    std::unique_lock<std::mutex> lock(pause_m_);
    pause_cv_.wait(lock, [&] { return !paused_.load() || closed_.load(); });
    if (closed_.load()) throw FrameClosed();
  }
}

void Core::gui(const std::function<void()>& f) {
  if (QThread::currentThread() == context_->thread()) {
    show_pending_active();
    f();
    return;
  }
  // The GUI thread never waits on the program thread, so this call always
  // completes while the event loop runs. The call itself goes through a
  // queue and a completion under locks of our own (Qt's event only wakes the
  // GUI thread), so that what the caller wrote before the call is seen by f
  // and what f wrote is seen by the caller after it, visibly to the thread
  // checkers too.
  auto call = std::make_shared<GuiCall>();
  call->f = &f;
  {
    std::lock_guard<std::mutex> lock(calls_m_);
    calls_.push_back(call);
  }
  QMetaObject::invokeMethod(
      context_, [] {
        if (Core* c = current()) c->run_gui_calls();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(call->m);
  call->cv.wait(lock, [&] { return call->done; });
}

void Core::show_active_later(std::shared_ptr<Window> w) {
  std::lock_guard<std::mutex> lock(activation_m_);
  pending_active_ = std::move(w);
}

void Core::show_pending_active() {
  std::shared_ptr<Window> shown;
  {
    std::lock_guard<std::mutex> lock(activation_m_);
    shown = std::move(pending_active_);
  }
  if (shown && shown->sub && frame_) {
    if (!shown->sub->isVisible()) shown->sub->show();
    frame_->mdi()->setActiveSubWindow(shown->sub);
    shown->sub->raise();
  }
}


void Core::run_gui_calls() {
  for (;;) {
    show_pending_active();  // an activation made before the call
    std::shared_ptr<GuiCall> call;
    {
      std::lock_guard<std::mutex> lock(calls_m_);
      if (calls_.empty()) return;
      call = calls_.front();
      calls_.pop_front();
    }
    (*call->f)();
    {
      std::lock_guard<std::mutex> lock(call->m);
      call->done = true;
    }
    call->cv.notify_all();
  }
}

std::shared_ptr<Window> Core::window(int unit) {
  std::lock_guard<std::mutex> lock(table_m_);
  auto it = units_.find(window_key(unit));
  return it == units_.end() ? nullptr : it->second;
}

bool Core::has_window(int unit) {
  std::lock_guard<std::mutex> lock(table_m_);
  return units_.contains(window_key(unit));
}

std::vector<std::shared_ptr<Window>> Core::windows() {
  std::lock_guard<std::mutex> lock(table_m_);
  std::vector<std::shared_ptr<Window>> r;
  for (auto& [u, w] : units_) r.push_back(w);
  return r;
}

std::shared_ptr<Window> Core::message_window() {
  auto w = window(0);
  if (w) return w;
  return open(0, WindowKind::graphic, "");
}

std::shared_ptr<Window> Core::active_window() {
  int u = active_unit();
  auto w = window(u);
  if (w) return w;
  return message_window();
}

namespace {
void init_window(Window& w, int width, int height) {
  if (w.kind == WindowKind::graphic) {
    w.picture = QImage(width, height, QImage::Format_RGB32);
    w.picture.fill(to_qrgb(w.bk_color));
  }
  w.tfont = default_text_font();
  w.gfont = w.tfont.font;
  w.gtext = nullptr;
  w.gtext_fonts.clear();
}
}  // namespace

std::shared_ptr<Window> Core::open(int unit, WindowKind kind, std::string_view title) {
  int key = window_key(unit);
  if (key < 0) return nullptr;
  if (key == 0) kind = WindowKind::graphic;
  std::shared_ptr<Window> w = window(key);
  bool fresh = !w;
  if (fresh) {
    w = std::make_shared<Window>();
    w->unit = key;
    w->kind = kind;
    w->title = std::string(title);
    if (kind == WindowKind::text) {
      w->bk_color = 0xFFFFFF;
      w->color = 0x000000;
      w->text_color = 0x000000;
    }
    init_window(*w, screen_w_, screen_h_);
    {
      std::lock_guard<std::mutex> lock(table_m_);
      units_[key] = w;
    }
  } else if (!title.empty()) {
    std::lock_guard<std::mutex> lock(w->m);
    w->title = std::string(title);
  }
  gui([&] { show_window_gui(w); });
  if (fresh && key != 0) attach_unit_sink(key);  // the message window's units stay attached
  return w;
}

void Core::show_window_gui(const std::shared_ptr<Window>& w) {
  if (!frame_) return;
  if (!w->sub) frame_->attach(w);
  std::string title;
  {
    std::lock_guard<std::mutex> lock(w->m);
    title = w->title;
  }
  if (w->sub) {
    w->sub->setWindowTitle(QString::fromStdString(title));
    if (!w->sub->isVisible()) w->sub->show();
  }
}

bool Core::close(int unit) {
  int key = window_key(unit);
  std::shared_ptr<Window> w;
  {
    std::lock_guard<std::mutex> lock(table_m_);
    auto it = units_.find(key);
    if (it == units_.end()) return false;
    w = it->second;
    units_.erase(it);
  }
  if (key != 0) detach_unit_sink(key);
  gui([&] {
    if (w->sub) {
      w->sub->close();
      w->sub->deleteLater();
    }
  });
  return true;
}

void Core::close_frame() {
  {
    // Under the pause lock, so that a program thread about to wait for the
    // resume sees the flag or gets the notification.
    std::lock_guard<std::mutex> lock(pause_m_);
    closed_.store(true);
  }
  pause_cv_.notify_all();
  std::vector<std::shared_ptr<Wait>> waits;
  {
    std::lock_guard<std::mutex> lock(waits_m_);
    waits = waits_;
  }
  for (auto& w : waits) w->finish(-1);
}

void Core::set_paused(bool p) {
  {
    std::lock_guard<std::mutex> lock(pause_m_);
    paused_.store(p);
  }
  pause_cv_.notify_all();
}

void Core::begin_wait(const std::shared_ptr<Wait>& w) {
  std::lock_guard<std::mutex> lock(waits_m_);
  waits_.push_back(w);
  if (closed_.load()) w->finish(-1);
}

void Core::end_wait(const std::shared_ptr<Wait>& w) {
  std::lock_guard<std::mutex> lock(waits_m_);
  std::erase(waits_, w);
}

void Core::build_gui() {
  auto* context = new QObject();
  frame_ = new Frame(*this, options_);
  frame_->show();
  {
    std::lock_guard<std::mutex> lock(g_publish_m);
    context_ = context;
  }
  // Units 0, 6 and the default unit write to the message window for the
  // whole run; a write after the window was closed shows it again.
  for (int u : {MESSAGE_UNIT, STDOUT_UNIT, DEFAULT_UNIT}) attach_unit_sink(u);
  open(MESSAGE_UNIT, WindowKind::graphic, "");
}

void Core::destroy_gui() {
  QObject* context = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_publish_m);
    context = std::exchange(context_, nullptr);
  }
  {
    std::lock_guard<std::mutex> lock(table_m_);
    for (auto& [u, w] : units_) detach_unit_sink(u);
    units_.clear();
  }
  for (int u : {STDOUT_UNIT, DEFAULT_UNIT}) detach_unit_sink(u);
  delete frame_;
  frame_ = nullptr;
  delete context;
}

}  // namespace qor::gui
