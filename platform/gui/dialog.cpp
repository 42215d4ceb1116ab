// The dialog layer on Qt widgets. The QDialog and its controls live on the
// GUI thread; the program thread creates, sets and gets through blocking
// calls, and runs the modal loop itself: the GUI thread posts each user event
// (control, kind) to the dialog's queue, and the program thread takes them
// one at a time and calls the registered routine. Every change the layer
// makes to a widget runs with the widget's signals blocked, so it never
// posts an event: a callback's own changes do not call a callback again.
// Each control kind is one adapter (control.h); who answers the running
// dialog, the person or the scripted user, is the Core's UserInput.
#include "platform/gui/dialog.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include <map>
#include <utility>

#include "platform/gui/control.h"
#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/user_input.h"

namespace qor::dlg {

using gui::Core;
using gui::Wait;

namespace {

// Dialog units to pixels (7 x 16 pixel average character, 4 x 8 units).
int px(int du) { return du * 7 / 4; }
int py(int du) { return du * 16 / 8; }
constexpr int FONT_PIXELS = 11;
constexpr int END_EVENT = -1;  // queue entry: the dialog closed, second = result
const QSize WINDOW_BORDERS(gui::WINDOW_BORDER_W, gui::WINDOW_BORDER_H);

std::mutex& registry_m() {
  static std::mutex m;
  return m;
}
std::map<int, const DialogResource*>& registry() {
  static std::map<int, const DialogResource*> r;
  return r;
}

struct Control {
  const ControlAdapter* adapter = nullptr;
  QWidget* widget = nullptr;  // GUI thread only
};

struct DialogImpl {
  int handle = 0;
  const DialogResource* res = nullptr;
  QPointer<QDialog> dialog;           // GUI thread
  std::map<int, Control> controls;    // built once, then read-only
  int button_result = 0;              // GUI thread: button that is closing the dialog
  std::shared_ptr<Wait> queue = std::make_shared<Wait>();
  std::map<std::pair<int, int>, Callback> callbacks;  // program thread
};

std::mutex& dialogs_m() {
  static std::mutex m;
  return m;
}
std::map<int, std::shared_ptr<DialogImpl>>& dialogs() {
  static std::map<int, std::shared_ptr<DialogImpl>> d;
  return d;
}
int next_handle = 1;

std::shared_ptr<DialogImpl> find(const Dialog& d) {
  std::lock_guard<std::mutex> lock(dialogs_m());
  auto it = dialogs().find(d.handle);
  return it == dialogs().end() ? nullptr : it->second;
}

Core& entry() {
  Core& c = Core::need();
  c.checkpoint();
  return c;
}

// --- building the widgets (GUI thread) ---------------------------------------

// The default push button: where several carry the default style, the one
// numbered 1 (OK) is the default, as dialog managers take it; else the first.
int default_button(const DialogResource& r) {
  int first = 0;
  for (const ControlResource& c : r.controls) {
    if (c.kind != ControlKind::default_push_button) continue;
    if (c.id == 1) return 1;
    if (first == 0) first = c.id;
  }
  return first;
}

void build(DialogImpl& d, QWidget* parent, const QRect& screen, const QString& program_title) {
  const DialogResource& r = *d.res;
  auto* dlg = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // A resource without a caption shows the program's own title, not the
  // name the system would put in its place.
  dlg->setWindowTitle(r.caption[0] != '\0' ? QString::fromLatin1(r.caption) : program_title);
  dlg->setWindowModality(Qt::ApplicationModal);
  QFont font;
  gui::parse_font(std::string("t'") + r.font_face + "'h" + std::to_string(FONT_PIXELS), font);
  dlg->setFont(font);
  // The controls lie on a page of the resource's size; the dialog shows it
  // whole, or scrolls it where the screen is smaller than the page.
  auto* scroll = new QScrollArea(dlg);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  auto* page = new QWidget;
  page->setFixedSize(px(r.w), py(r.h));
  auto* layout = new QVBoxLayout(dlg);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  std::vector<QWidget*> groups;
  DialogImpl* self = &d;
  const int default_id = default_button(r);
  for (const ControlResource& c : r.controls) {
    const ControlAdapter& adapter = control_adapter(c.kind);
    const int id = c.id;
    const ControlSite site{page, [self, id](int event) { self->queue->post(id, event); },
                           [self, id, dlg] {
                             self->button_result = id;  // every push button closes with its number
                             dlg->done(QDialog::Accepted);
                           }};
    QWidget* w = adapter.build(c, site);
    if (adapter.is_frame()) groups.push_back(w);
    w->setGeometry(px(c.x), py(c.y), px(c.w), adapter.shown_height(py(c.h)));
    if (c.options & OPT_DISABLED) w->setEnabled(false);
    if (id != -1) d.controls[id] = Control{&adapter, w};
  }
  for (QWidget* g : groups) g->lower();  // frames behind the controls they hold
  scroll->setWidget(page);
  if (auto it = d.controls.find(default_id); default_id != 0 && it != d.controls.end())
    if (auto* b = qobject_cast<QPushButton*>(it->second.widget)) b->setDefault(true);
  // The window: the page's size, at most the screen's less the caption bar
  // and borders that the window manager adds.
  const QSize whole(px(r.w), py(r.h));
  const QSize room(screen.width() - WINDOW_BORDERS.width(), screen.height() - WINDOW_BORDERS.height());
  QSize size = whole.boundedTo(room);
  if (size != whole) {
    // scroll bars take room of their own
    const int bar = dlg->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.width() < whole.width()) size.rheight() = std::min(room.height(), size.height() + bar);
    if (size.height() < whole.height()) size.rwidth() = std::min(room.width(), size.width() + bar);
  }
  dlg->setFixedSize(size);
  if (parent) {
    // Placed at its position in the frame; a resource without one (0, 0) is
    // centred over the frame; in either case inside the screen.
    QPoint at(px(r.x), py(r.y));
    if (r.x == 0 && r.y == 0) at = QPoint((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2);
    dlg->move(gui::inside_screen(parent->mapToGlobal(at), size + WINDOW_BORDERS, screen));
  }
  QObject::connect(dlg, &QDialog::finished, dlg, [self] {
    // A push button sets its number; the close box and Escape give 2.
    int result = self->button_result != 0 ? self->button_result : 2;
    self->button_result = 0;
    self->queue->post(END_EVENT, result);
  });
  d.dialog = dlg;
}

// --- values (GUI thread) -----------------------------------------------------

// ENABLED is every control's; the other attributes are the control kind's.
bool set_value(Control& c, Attr a, const Value& v) {
  QSignalBlocker block(c.widget);
  if (a.code == ENABLED.code) {
    if (is_text(v)) return false;
    c.widget->setEnabled(as_int(v) != 0);
    return true;
  }
  return c.adapter->set(c.widget, a, v);
}

bool get_value(Control& c, Attr a, Value& v) {
  if (a.code == ENABLED.code) {
    if (is_text(v)) return false;
    v = c.widget->isEnabled() ? 1 : 0;
    return true;
  }
  return c.adapter->get(c.widget, a, v);
}

// Runs `op` on the GUI thread with the control's entry; false when the
// dialog or the control does not exist.
template <typename Op>
bool on_control(Dialog& d, int control, Op op) {
  Core& c = entry();
  auto impl = find(d);
  if (!impl) return false;
  auto it = impl->controls.find(control);
  if (it == impl->controls.end()) return false;
  bool ok = false;
  c.gui([&] {
    if (impl->dialog) ok = op(it->second);
  });
  return ok;
}

bool set_any(Dialog& d, int control, Attr a, const Value& v) {
  return on_control(d, control, [&](Control& ctl) { return set_value(ctl, a, v); });
}

bool get_any(Dialog& d, int control, Attr a, Value& v) {
  return on_control(d, control, [&](Control& ctl) { return get_value(ctl, a, v); });
}

// Takes queued events and runs their callbacks. With `until_empty` it
// returns once the queue is empty; otherwise it blocks until the dialog
// closes. Returns the closing result, or 0 while the dialog stays open, or
// -1 when the frame closed.
int process_events(DialogImpl& d, Dialog& handle, bool until_empty) {
  for (;;) {
    std::pair<int, int> ev;
    {
      std::unique_lock<std::mutex> lock(d.queue->m);
      if (until_empty && d.queue->events.empty()) return d.queue->done ? -1 : 0;
      d.queue->cv.wait(lock, [&] { return d.queue->done || !d.queue->events.empty(); });
      if (d.queue->events.empty()) return -1;  // frame closed
      ev = d.queue->events.front();
      d.queue->events.pop_front();
    }
    if (ev.first == END_EVENT) return ev.second;
    auto it = d.callbacks.find(ev);
    if (it == d.callbacks.end()) continue;
    const Callback routine = it->second;  // the routine may register another in its place
    routine(handle, ev.first, ev.second);
  }
}

// The dialog while dialog_run_modal() shows it, for the UserInput.
class Running : public gui::RunningDialog {
 public:
  Running(DialogImpl& impl, Dialog& handle) : impl_(impl), handle_(handle) {}
  int resource() const override { return impl_.res->number; }
  Dialog& handle() override { return handle_; }
  int process(bool until_empty) override { return process_events(impl_, handle_, until_empty); }
  QDialog* widget() override { return impl_.dialog.data(); }
  bool usable_control(int control, UsableControl& found) override {
    auto it = impl_.controls.find(control);
    if (it == impl_.controls.end() || !it->second.widget->isEnabled()) return false;
    found = {it->second.widget, it->second.adapter};
    return true;
  }

 private:
  DialogImpl& impl_;
  Dialog& handle_;
};

}  // namespace

void register_dialog_resource(const DialogResource* resource) {
  std::lock_guard<std::mutex> lock(registry_m());
  registry()[resource->number] = resource;
}

void unregister_dialog_resource(int number) {
  std::lock_guard<std::mutex> lock(registry_m());
  registry().erase(number);
}

const DialogResource* find_dialog_resource(int number) {
  std::lock_guard<std::mutex> lock(registry_m());
  auto it = registry().find(number);
  return it == registry().end() ? nullptr : it->second;
}

bool dialog_create(int resource, Dialog& dialog) {
  Core& c = entry();
  const DialogResource* r = find_dialog_resource(resource);
  if (!r) return false;
  auto impl = std::make_shared<DialogImpl>();
  impl->res = r;
  c.gui([&] { build(*impl, c.frame(), c.screen_rect(), c.program_title()); });
  {
    std::lock_guard<std::mutex> lock(dialogs_m());
    impl->handle = next_handle++;
    dialogs()[impl->handle] = impl;
  }
  dialog = {impl->handle, resource};
  return true;
}

int dialog_run_modal(Dialog& dialog) {
  Core& c = entry();
  auto impl = find(dialog);
  if (!impl) return -1;
  {
    std::lock_guard<std::mutex> lock(impl->queue->m);
    impl->queue->events.clear();
    impl->queue->done = false;
  }
  c.begin_wait(impl->queue);
  struct Leave {
    Core& c;
    std::shared_ptr<DialogImpl> impl;
    ~Leave() {
      c.end_wait(impl->queue);
      c.gui([&] {
        if (impl->dialog && impl->dialog->isVisible()) {
          QSignalBlocker block(impl->dialog);
          impl->dialog->hide();
        }
      });
    }
  } leave{c, impl};
  c.gui([&] {
    if (impl->dialog) impl->dialog->show();
  });
  Running running(*impl, dialog);
  return c.input().answer_dialog(c, running);
}

void dialog_release(Dialog& dialog) {
  std::shared_ptr<DialogImpl> impl;
  {
    std::lock_guard<std::mutex> lock(dialogs_m());
    auto it = dialogs().find(dialog.handle);
    if (it != dialogs().end()) {
      impl = it->second;
      dialogs().erase(it);
    }
  }
  dialog = {};
  Core* c = Core::current();
  if (impl && c) c->gui([&] { delete impl->dialog.data(); });
}

bool set_int(Dialog& d, int control, int value, Attr attr) { return set_any(d, control, attr, Value{value}); }
bool set_log(Dialog& d, int control, bool value, Attr attr) { return set_any(d, control, attr, Value{value}); }
bool set_char(Dialog& d, int control, std::string_view value, Attr attr) {
  return set_any(d, control, attr, Value{std::string(value)});
}

bool get_int(Dialog& d, int control, int& value, Attr attr) {
  Value v{0};
  if (!get_any(d, control, attr, v)) return false;
  value = as_int(v);
  return true;
}
bool get_log(Dialog& d, int control, bool& value, Attr attr) {
  Value v{0};
  if (!get_any(d, control, attr, v)) return false;
  value = as_int(v) != 0;
  return true;
}
bool get_char(Dialog& d, int control, std::string& value, Attr attr) {
  Value v{std::string()};
  if (!get_any(d, control, attr, v)) return false;
  value = std::get<std::string>(v);
  return true;
}

bool get_visible_text(Dialog& d, int control, std::string& value) {
  return on_control(d, control, [&](Control& ctl) {
    value = ss(ctl.adapter->visible_text(ctl.widget));
    return true;
  });
}

std::string dialog_title(Dialog& d) {
  Core& c = entry();
  auto impl = find(d);
  std::string title;
  if (impl) c.gui([&] {
      if (impl->dialog) title = ss(impl->dialog->windowTitle());
    });
  return title;
}

bool set_callback(Dialog& d, int control, Callback routine, int event) {
  entry();
  auto impl = find(d);
  if (!impl) return false;
  auto it = impl->controls.find(control);
  if (it == impl->controls.end()) return false;
  if (event == EVENT_DEFAULT) event = it->second.adapter->default_event();
  if (routine) {
    impl->callbacks[{control, event}] = std::move(routine);
  } else {
    impl->callbacks.erase({control, event});
  }
  return true;
}

}  // namespace qor::dlg
