// Who answers what the program asks of a person (internal): a dialog, a
// message box, a mouse wait, the file name of Print and Save. In a program
// run it is the person at the screen, through Qt's own widgets; in a test
// run it is the scripted user, which answers from the queues of
// scripted_user.h through the same widgets. The Core of a run holds one.
//
// The layer does what is the same for both (showing, waiting, closing)
// and asks the UserInput only what differs; no other code asks which of
// the two answers.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/gui/interaction.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace qor::dlg {
class ControlAdapter;
struct Dialog;
}  // namespace qor::dlg

namespace qor::gui {

class Core;
struct Wait;

// A modal dialog while it is shown, as the one who answers it sees it.
class RunningDialog {
 public:
  virtual ~RunningDialog() = default;
  virtual int resource() const = 0;
  virtual dlg::Dialog& handle() = 0;
  // Program thread: runs the callbacks of the queued user events, one at a
  // time. With `until_empty` it returns once the queue is empty, otherwise
  // once the dialog closes. Returns the closing result, 0 while the dialog
  // stays open, -1 when the frame closed.
  virtual int process(bool until_empty) = 0;
  // GUI thread: the dialog's widget (nullptr once destroyed).
  virtual QDialog* widget() = 0;
  // GUI thread: a control a person can use (it exists and is enabled);
  // false when there is none.
  struct UsableControl {
    QWidget* widget = nullptr;
    const dlg::ControlAdapter* adapter = nullptr;
  };
  virtual bool usable_control(int control, UsableControl& found) = 0;
};

// Opens a message box and waits for its answer; `on_open` (if given) runs
// on the GUI thread once the box is open.
using ShowMessageBox = std::function<MsgAnswer(const std::function<void(QMessageBox*)>& on_open)>;

class UserInput {
 public:
  virtual ~UserInput() = default;

  // Program thread, the dialog shown: answers it. Returns the number of the
  // button that closed it, or -1 when the frame closed.
  virtual int answer_dialog(Core& core, RunningDialog& dialog) = 0;
  // Program thread: answers a message box that `show` opens.
  virtual MsgAnswer answer_message_box(Core& core, std::string_view caption, std::string_view text, MsgIcon icon,
                                       const ShowMessageBox& show) = 0;
  // Program thread, while the program waits for the mouse (registered in
  // the Core, ended by a view that the event reaches): brings the events.
  virtual void feed_mouse_wait(Core& core, Wait& wait) = 0;
  // GUI thread: the file name for Print or Save; empty when cancelled.
  virtual QString file_name(QWidget* parent, const QString& title, const QString& name, const QString& filter) = 0;
};

std::unique_ptr<UserInput> person_input();    // user_input_qt.cpp
std::unique_ptr<UserInput> scripted_input();  // user_input_scripted.cpp

}  // namespace qor::gui
