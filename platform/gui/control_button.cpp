// Push buttons (every one closes the dialog with its number) and check
// boxes.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "platform/gui/control.h"

namespace qor::dlg {

namespace {

class ButtonControl : public TitledControl {
 public:
  int default_event() const override { return EVENT_CLICKED; }
  void click(QWidget* w) const override { static_cast<QAbstractButton*>(w)->click(); }

 protected:
  QString title(QWidget* w) const override { return static_cast<QAbstractButton*>(w)->text(); }
  void set_title(QWidget* w, const QString& t) const override { static_cast<QAbstractButton*>(w)->setText(t); }
};

class PushButton : public ButtonControl {
 public:
  explicit PushButton(bool is_default) : is_default_(is_default) {}
  QWidget* build(const ControlResource& c, const ControlSite& site) const override {
    auto* b = new QPushButton(QString::fromLatin1(c.text), site.parent);
    // The dialog makes one of the buttons of the default style its default
    // button (dialog.cpp); each of them is the default while it has the focus.
    b->setAutoDefault(is_default_);
    QObject::connect(b, &QPushButton::clicked, site.parent, [close = site.close] { close(); });
    return b;
  }

 private:
  bool is_default_;
};

// A check box's state is its check mark (0/1), its title its text.
class CheckBox : public ButtonControl {
 public:
  QWidget* build(const ControlResource& c, const ControlSite& site) const override {
    auto* b = new QCheckBox(QString::fromLatin1(c.text), site.parent);
    QObject::connect(b, &QCheckBox::clicked, site.parent, [post = site.post] { post(EVENT_CLICKED); });
    return b;
  }
  bool set(QWidget* w, Attr a, const Value& v) const override {
    if (ButtonControl::set(w, a, v)) return true;
    if (a.code != STATE.code || is_text(v)) return false;
    static_cast<QAbstractButton*>(w)->setChecked(as_int(v) != 0);
    return true;
  }
  bool get(QWidget* w, Attr a, Value& v) const override {
    if (ButtonControl::get(w, a, v)) return true;
    if (a.code != STATE.code || is_text(v)) return false;
    v = static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    return true;
  }
};

}  // namespace

const ControlAdapter& push_button_adapter() {
  static const PushButton a(false);
  return a;
}
const ControlAdapter& default_push_button_adapter() {
  static const PushButton a(true);
  return a;
}
const ControlAdapter& check_box_adapter() {
  static const CheckBox a;
  return a;
}

}  // namespace qor::dlg
