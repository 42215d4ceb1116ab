// Controls of the dialog layer (internal): one adapter a control kind builds
// the kind's widget, sets and gets its attributes and does to it what a
// person does (type, click, choose, scroll). Every call runs on the GUI
// thread. Setters run with the widget's signals blocked by the caller, so
// they post no event; the person's actions run with signals on, so the
// events they cause reach the dialog's queue as a person's would.
//
//   const ControlAdapter& a = control_adapter(resource.kind);
//   QWidget* w = a.build(resource, site);
//   a.set(w, STATE, Value{std::string("text")});
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/gui/dialog.h"

class QWidget;

namespace qor::dlg {

// A value set or got: a get is asked for text when `v` holds a string.
using Value = std::variant<int, bool, std::string>;

inline int as_int(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
inline bool is_text(const Value& v) { return std::holds_alternative<std::string>(v); }
inline const std::string& text_of(const Value& v) { return std::get<std::string>(v); }

// The dialogs' texts are Latin-1.
inline QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ss(const QString& s) { return s.toLatin1().toStdString(); }

// The attributes that name a control's text: its state as text, its title,
// its text.
inline bool is_title_attr(Attr a) { return a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code; }

// Where a control is built: the dialog's page that holds the controls, and
// what its signals do.
struct ControlSite {
  QWidget* parent = nullptr;
  std::function<void(int event)> post;  // queues a user event of this control
  std::function<void()> close;          // closes the dialog with this control's number
};

class ControlAdapter {
 public:
  virtual ~ControlAdapter() = default;

  // The widget, a child of the site's dialog, with its signals connected.
  virtual QWidget* build(const ControlResource& c, const ControlSite& site) const = 0;
  // Height in pixels of the control whose resource gives `pixels`.
  virtual int shown_height(int pixels) const { return pixels; }
  // A frame drawn behind the controls it holds.
  virtual bool is_frame() const { return false; }
  // The event a callback registered with EVENT_DEFAULT gets.
  virtual int default_event() const { return EVENT_CHANGE; }

  // The attribute's value; false when the control does not have it (or not
  // of the value's type). ENABLED is the layer's, not the adapter's.
  virtual bool set(QWidget* w, Attr a, const Value& v) const = 0;
  virtual bool get(QWidget* w, Attr a, Value& v) const = 0;

  // A person's actions; a control that does not take one ignores it.
  // type: the text replaces the control's text (append: follows it).
  virtual void type(QWidget*, const QString& /*text*/, bool /*append*/) const {}
  virtual void click(QWidget*) const {}
  virtual void choose(QWidget*, int /*entry*/) const {}  // 1-based
  virtual void choose_text(QWidget*, std::string_view /*entry*/) const {}
  virtual void scroll(QWidget*, int /*position*/) const {}

  // The control's text as its box shows it whole, from its first character
  // (trailing blanks dropped): all of it when it fits. Controls without a
  // box of text give "".
  virtual QString visible_text(QWidget*) const { return {}; }
};

// A control whose value is one text, its title (buttons, labels, frames,
// edit boxes): it is set and got as text under STATE, TITLE and TEXT.
class TitledControl : public ControlAdapter {
 public:
  bool set(QWidget* w, Attr a, const Value& v) const override;
  bool get(QWidget* w, Attr a, Value& v) const override;

 protected:
  virtual QString title(QWidget* w) const = 0;
  virtual void set_title(QWidget* w, const QString& text) const = 0;
};

// Texts fit their boxes: a box whose text (trailing blanks aside) is wider
// than its text area draws it in its font narrowed (horizontal stretch, in
// percent, down to MIN_STRETCH), so that the digits the program writes into
// a narrow box show whole. The base font is the dialog's.
inline constexpr int MIN_STRETCH = 50;
QFont fitted_font(const QFont& base, const QString& text, int width);
// The start of `text` that `width` pixels show in whole characters.
QString whole_characters(const QFont& font, const QString& text, int width);

// The line of an edit box or an editable list: shows its text from its first
// character when it does not have the focus, its font fitted to the text.
class FitLineEdit : public QLineEdit {
 public:
  explicit FitLineEdit(QWidget* parent);
  int text_width() const;      // pixels of its text area
  QString visible_text();      // whole characters shown, its font fitted first

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void refit();
  QFont base_;
  bool have_base_ = false;
};

// Typing into a line as a person does: the text replaces the line's text
// (append: goes to its end); emits textEdited and passes the validator.
void type_into(QLineEdit* line, const QString& text, bool append);

// The adapter of a control kind (one for the program's life).
const ControlAdapter& control_adapter(ControlKind kind);

// The adapters, one file each.
const ControlAdapter& push_button_adapter();
const ControlAdapter& default_push_button_adapter();
const ControlAdapter& check_box_adapter();
const ControlAdapter& static_text_adapter();
const ControlAdapter& centred_static_adapter();
const ControlAdapter& group_box_adapter();
const ControlAdapter& drop_down_list_adapter();
const ControlAdapter& editable_drop_down_adapter();
const ControlAdapter& edit_adapter();
const ControlAdapter& spin_adapter();
const ControlAdapter& hscroll_adapter();
const ControlAdapter& list_box_adapter();

}  // namespace qor::dlg
