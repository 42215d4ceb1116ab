// Edit boxes: one line of text, digits only when the resource says so, shown
// from its start and fitted to the box (control.h).
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/gui/control.h"

namespace qor::dlg {

namespace {

class Edit : public TitledControl {
 public:
  QWidget* build(const ControlResource& c, const ControlSite& site) const override {
    auto* e = new FitLineEdit(site.parent);
    e->setText(QString::fromLatin1(c.text));
    if (c.options & OPT_DIGITS_ONLY)
      e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    QObject::connect(e, &QLineEdit::textEdited, site.parent, [post = site.post] { post(EVENT_CHANGE); });
    return e;
  }
  void type(QWidget* w, const QString& text, bool append) const override {
    type_into(static_cast<QLineEdit*>(w), text, append);
  }
  QString visible_text(QWidget* w) const override { return static_cast<FitLineEdit*>(w)->visible_text(); }

 protected:
  QString title(QWidget* w) const override { return static_cast<QLineEdit*>(w)->text(); }
  void set_title(QWidget* w, const QString& t) const override {
    auto* e = static_cast<QLineEdit*>(w);
    e->setText(t);
    e->setCursorPosition(0);  // a box narrower than its text shows the text's start
  }
};

}  // namespace

const ControlAdapter& edit_adapter() {
  static const Edit a;
  return a;
}

}  // namespace qor::dlg
