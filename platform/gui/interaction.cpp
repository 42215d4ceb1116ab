// Message box and mouse wait: the program thread blocks on a Wait that the
// GUI thread (or the closing of the frame) finishes.
#include "platform/gui/interaction.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/script_state.h"

namespace qor::gui {

namespace {

QMessageBox::Icon qt_icon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::information: return QMessageBox::Information;
    case MsgIcon::exclamation: return QMessageBox::Warning;
    case MsgIcon::question: return QMessageBox::Question;
    case MsgIcon::stop: return QMessageBox::Critical;
    case MsgIcon::none: break;
  }
  return QMessageBox::NoIcon;
}

// Closes the frame as the user would (a scripted run met a question that no
// script answers).
void close_unanswered(Core& c, const std::string& what) {
  scripted::record_unanswered(what);
  c.gui([&] {
    if (c.frame()) c.frame()->close();
  });
  c.close_frame();
}

constexpr int ANSWER_YES = 0, ANSWER_NO = 1, ANSWER_OTHER = 2;

}  // namespace

MsgAnswer message_box(std::string_view caption, std::string_view text, MsgIcon icon) {
  Core& c = Core::need();
  c.checkpoint();
  std::optional<MsgAnswer> scripted_answer;
  if (c.scripted()) {
    scripted_answer = scripted::next_message_box_answer();
    if (!scripted_answer) {
      close_unanswered(c, "message box");
      return MsgAnswer::closed;
    }
  }
  auto wait = std::make_shared<Wait>();
  c.begin_wait(wait);
  QPointer<QMessageBox> box;
  c.gui([&] {
    box = new QMessageBox(qt_icon(icon), QString::fromStdString(std::string(caption)),
                          QString::fromStdString(std::string(text)), QMessageBox::Yes | QMessageBox::No, c.frame());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [wait](int r) {
      wait->finish(r == QMessageBox::Yes ? ANSWER_YES : r == QMessageBox::No ? ANSWER_NO : ANSWER_OTHER);
    });
    box->open();
    if (scripted_answer && *scripted_answer != MsgAnswer::closed) {
      QMessageBox* b = box;
      auto button = *scripted_answer == MsgAnswer::yes ? QMessageBox::Yes : QMessageBox::No;
      QTimer::singleShot(0, b, [b, button] { b->button(button)->click(); });
    } else if (scripted_answer) {
      QMessageBox* b = box;
      QTimer::singleShot(0, b, [b] { b->done(QMessageBox::Cancel); });
    }
  });
  const int r = wait->wait();
  c.end_wait(wait);
  c.gui([&] {
    if (box) box->close();
  });
  MsgAnswer answer = r == ANSWER_YES ? MsgAnswer::yes : r == ANSWER_NO ? MsgAnswer::no : MsgAnswer::closed;
  if (c.scripted())
    scripted::record_message_box({std::string(caption), std::string(text), icon, answer});
  return answer;
}

int wait_on_mouse_event(int mask, int& keystate, int& x, int& y) {
  Core& c = Core::need();
  c.checkpoint();
  auto wait = std::make_shared<Wait>();
  c.begin_wait(wait);
  const int unit = c.active_window()->unit;
  {
    std::lock_guard<std::mutex> lock(c.mouse_m);
    c.mouse = {wait, unit, mask};
  }
  if (c.scripted()) {
    // Deliver queued mouse events through the real view until one ends the
    // wait; with none left the frame closes.
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(wait->m);
        if (wait->done) break;
      }
      auto action = scripted::next_mouse_action();
      if (!action) {
        close_unanswered(c, "mouse wait");
        break;
      }
      c.gui([&] {
        auto w = c.window(action->unit);
        if (!w || !w->view) return;
        QEvent::Type type = QEvent::MouseButtonPress;
        Qt::MouseButton button = Qt::NoButton;
        switch (action->kind) {
          case MOUSE_LBUTTONDOWN: button = Qt::LeftButton; break;
          case MOUSE_RBUTTONDOWN: button = Qt::RightButton; break;
          case MOUSE_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
          case MOUSE_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
          case MOUSE_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
          case MOUSE_RBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::RightButton; break;
          default: type = QEvent::MouseMove; break;
        }
        Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        Qt::KeyboardModifiers mods;
        if (action->keystate & MOUSE_KS_SHIFT) mods |= Qt::ShiftModifier;
        if (action->keystate & MOUSE_KS_CONTROL) mods |= Qt::ControlModifier;
        QPointF local(action->x, action->y);
        QMouseEvent ev(type, local, w->view->mapToGlobal(local), button, buttons, mods);
        QCoreApplication::sendEvent(w->view, &ev);
      });
    }
  }
  const int r = wait->wait();
  {
    std::lock_guard<std::mutex> lock(c.mouse_m);
    c.mouse = {};
  }
  c.end_wait(wait);
  if (r < 0) return MOUSE_CLOSED;
  std::lock_guard<std::mutex> lock(wait->m);
  keystate = wait->keystate;
  x = wait->x;
  y = wait->y;
  return r;
}

}  // namespace qor::gui
