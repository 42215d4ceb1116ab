// Labels (left-aligned or centred, long texts wrapped) and group boxes.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include "platform/gui/control.h"

namespace qor::dlg {

namespace {

// Builds label and group box widgets and reads or changes their text through shared adapters that
// hold no per-widget state; the static_casts rely on each widget coming back to the adapter whose
// build() made it.
class StaticText : public TitledControl {
 public:
  explicit StaticText(Qt::Alignment align) : align_(align) {}
  QWidget* build(const ControlResource& c, const ControlSite& site) const override {
    auto* l = new QLabel(QString::fromLatin1(c.text), site.parent);
    l->setWordWrap(true);
    l->setAlignment(align_);
    // Without this, Qt would guess the format and could render a text that looks like HTML as
    // markup.
    l->setTextFormat(Qt::PlainText);
    return l;
  }

 protected:
  QString title(QWidget* w) const override { return static_cast<QLabel*>(w)->text(); }
  void set_title(QWidget* w, const QString& t) const override { static_cast<QLabel*>(w)->setText(t); }

 private:
  Qt::Alignment align_;
};

class GroupBox : public TitledControl {
 public:
  QWidget* build(const ControlResource& c, const ControlSite& site) const override {
    return new QGroupBox(QString::fromLatin1(c.text), site.parent);
  }
  // Makes the dialog lower the box: the controls it surrounds are its siblings, not its children,
  // so a box built after them would cover them.
  bool is_frame() const override { return true; }

 protected:
  QString title(QWidget* w) const override { return static_cast<QGroupBox*>(w)->title(); }
  void set_title(QWidget* w, const QString& t) const override { static_cast<QGroupBox*>(w)->setTitle(t); }
};

}  // namespace

const ControlAdapter& static_text_adapter() {
  // Built at the first call and kept until the program exits, so dialogs can hold plain pointers
  // to it.
  static const StaticText a(Qt::AlignLeft | Qt::AlignTop);
  return a;
}
const ControlAdapter& centred_static_adapter() {
  static const StaticText a(Qt::AlignHCenter | Qt::AlignTop);
  return a;
}
const ControlAdapter& group_box_adapter() {
  static const GroupBox a;
  return a;
}

}  // namespace qor::dlg
