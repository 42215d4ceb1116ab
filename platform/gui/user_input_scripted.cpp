// The scripted user answers from its queues (script_state.h), through the
// real widgets: a dialog step by step, a message box by clicking its
// button, a mouse wait by sending the queued events to the views. What no
// script answers closes the frame, as a person giving up would, and is
// recorded.
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/gui/control.h"
#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/script_state.h"
#include "platform/gui/user_input.h"

namespace qor::gui {

namespace {

using Step = scripted::DialogScript::Step;

void close_unanswered(Core& c, const std::string& what) {
  scripted::record_unanswered(what);
  c.gui([&] {
    if (c.frame()) c.frame()->close();
  });
  c.close_frame();
}

// One step of a dialog script on the GUI thread, as a person's input
// (signals on). A control a person cannot use is left alone.
void perform(RunningDialog& d, const Step& s) {
  if (s.kind == Step::save_png) {
    if (QDialog* w = d.widget()) w->grab().save(QString::fromStdString(s.text), "PNG");
    return;
  }
  if (s.kind == Step::close) {
    if (QDialog* w = d.widget()) w->reject();
    return;
  }
  if (s.kind == Step::key) {
    QWidget* target = d.widget();
    RunningDialog::UsableControl c;
    if (s.control != 0) {
      if (!d.usable_control(s.control, c)) return;
      target = c.widget;
    }
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    const int key = s.number == 1 ? Qt::Key_Return : Qt::Key_Escape;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);  // unused by the control: on to the dialog
    if (d.widget()) QCoreApplication::sendEvent(target, &release);
    return;
  }
  RunningDialog::UsableControl c;
  if (!d.usable_control(s.control, c)) return;
  switch (s.kind) {
    case Step::type:
    case Step::append: c.adapter->type(c.widget, dlg::qs(s.text), s.kind == Step::append); break;
    case Step::click:
    case Step::press: c.adapter->click(c.widget); break;
    case Step::choose: c.adapter->choose(c.widget, s.number); break;
    case Step::choose_text: c.adapter->choose_text(c.widget, s.text); break;
    case Step::scroll: c.adapter->scroll(c.widget, s.number); break;
    default: break;
  }
}

// A queued mouse action as the Qt event a person's mouse would give.
void send_mouse(Core& c, const scripted::MouseAction& action) {
  auto w = c.window(action.unit);
  if (!w || !w->view) return;
  QEvent::Type type = QEvent::MouseButtonPress;
  Qt::MouseButton button = Qt::NoButton;
  switch (action.kind) {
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
  if (action.keystate & MOUSE_KS_SHIFT) mods |= Qt::ShiftModifier;
  if (action.keystate & MOUSE_KS_CONTROL) mods |= Qt::ControlModifier;
  QPointF local(action.x, action.y);
  QMouseEvent ev(type, local, w->view->mapToGlobal(local), button, buttons, mods);
  QCoreApplication::sendEvent(w->view, &ev);
}

class ScriptedInput : public UserInput {
 public:
  int answer_dialog(Core& c, RunningDialog& d) override {
    // Each step's callbacks have run before the next step.
    int result = 0;
    if (auto script = scripted::next_dialog_script(d.resource())) {
      for (const Step& step : script->steps()) {
        if (step.kind == Step::inspect) {
          if (step.check) step.check(d.handle());
        } else {
          c.gui([&] { perform(d, step); });
        }
        result = d.process(true);
        if (result != 0) break;
      }
    }
    if (result == 0) {
      close_unanswered(c, "dialog " + std::to_string(d.resource()));
      result = -1;
    }
    scripted::record_dialog(d.resource(), result);
    return result;
  }

  MsgAnswer answer_message_box(Core& c, std::string_view caption, std::string_view text, MsgIcon icon,
                               const ShowMessageBox& show) override {
    const std::optional<MsgAnswer> answer = scripted::next_message_box_answer();
    if (!answer) {
      close_unanswered(c, "message box");
      return MsgAnswer::closed;
    }
    // Answered once the box is open, from the event loop, as a click would.
    const MsgAnswer shown = show([a = *answer](QMessageBox* b) {
      if (a != MsgAnswer::closed) {
        auto button = a == MsgAnswer::yes ? QMessageBox::Yes : QMessageBox::No;
        QTimer::singleShot(0, b, [b, button] { b->button(button)->click(); });
      } else {
        QTimer::singleShot(0, b, [b] { b->done(QMessageBox::Cancel); });
      }
    });
    scripted::record_message_box({std::string(caption), std::string(text), icon, shown});
    return shown;
  }

  void feed_mouse_wait(Core& c, Wait& wait) override {
    // Queued mouse events go through the real view until one ends the
    // wait; with none left the frame closes.
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(wait.m);
        if (wait.done) return;
      }
      auto action = scripted::next_mouse_action();
      if (!action) {
        close_unanswered(c, "mouse wait");
        return;
      }
      if (action->look) {
        action->look();
        continue;
      }
      c.gui([&] { send_mouse(c, *action); });
    }
  }

  QString file_name(QWidget*, const QString&, const QString& name, const QString&) override {
    scripted::record_file_name_offered(name.toStdString());
    auto answer = scripted::next_file_name();
    return answer ? QString::fromStdString(*answer) : QString();
  }
};

}  // namespace

std::unique_ptr<UserInput> scripted_input() { return std::make_unique<ScriptedInput>(); }

}  // namespace qor::gui
