// The person at the screen answers through Qt's own widgets: the layer only
// waits for them.
#include <QFileDialog>

#include "platform/gui/user_input.h"

namespace qor::gui {

namespace {

class PersonInput : public UserInput {
 public:
  int answer_dialog(Core&, RunningDialog& dialog) override { return dialog.process(false); }
  MsgAnswer answer_message_box(Core&, std::string_view, std::string_view, MsgIcon, const ShowMessageBox& show) override {
    return show(nullptr);
  }
  void feed_mouse_wait(Core&, Wait&) override {}  // the person's mouse reaches the views by itself
  QString file_name(QWidget* parent, const QString& title, const QString& name, const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, title, name, filter);
  }
};

}  // namespace

std::unique_ptr<UserInput> person_input() { return std::make_unique<PersonInput>(); }

}  // namespace qor::gui
