// Lists: the drop-down list, the editable drop-down list and the one-line
// list box. They share their entries (item(n), 1-based), their number
// (NUM_ITEMS: the list gets that many entries, new ones blank) and the
// selection (1-based, 0 none; any number outside 1 .. entries clears it);
// their shown text is the selected entry, or the typed text of an editable
// list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyleOptionComplex>

#include <algorithm>

#include "platform/gui/control.h"

namespace qor::dlg {

namespace {

constexpr int CLOSED_LIST_HEIGHT = 24;  // pixels of a drop-down list when closed

// Drop-down lists with a narrow arrow button: the resources give lists only
// a few characters wide (a step list of 22 units shows "100"), which the
// style's wide button would cut.
class CompactListStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    if (cc == CC_ComboBox && (sc == SC_ComboBoxArrow || sc == SC_ComboBoxEditField)) {
      constexpr int ARROW = 13;  // pixels
      const QRect r = opt->rect;
      if (sc == SC_ComboBoxArrow) return QRect(r.right() - ARROW + 1, r.top(), ARROW, r.height());
      return QRect(r.left() + 3, r.top() + 2, r.width() - ARROW - 4, r.height() - 4);
    }
    return QProxyStyle::subControlRect(cc, opt, sc, w);
  }
};

QStyle* compact_list_style() {
  static QStyle* style = new CompactListStyle;  // GUI thread, kept for the program's life
  return style;
}

QString trimmed_right(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}

// A drop-down list whose opened list is as wide as its longest entry, so
// that entries wider than the closed box are not cut. The closed box shows
// its entry from its first character, in its font fitted to the entry
// (control.h); the opened list keeps the dialog's font.
class DropDownList : public QComboBox {
 public:
  explicit DropDownList(QWidget* parent) : QComboBox(parent), base_(parent->font()) {
    view()->setFont(base_);
  }
  void showPopup() override {
    QAbstractItemView* v = view();
    v->setMinimumWidth(std::max(width(), v->sizeHintForColumn(0) + 2 * v->frameWidth() + 20));
    QComboBox::showPopup();
  }
  // Pixels of the closed box's text (the label of a plain list).
  int text_width() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 2;
  }
  QString visible_text() {
    if (auto* line = dynamic_cast<FitLineEdit*>(lineEdit())) return line->visible_text();
    refit();
    return whole_characters(font(), trimmed_right(currentText()), text_width());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!isEditable()) refit();
    QComboBox::paintEvent(event);
  }

 private:
  void refit() {
    const QFont f = fitted_font(base_, trimmed_right(currentText()), text_width());
    if (f != font()) setFont(f);
  }
  QFont base_;
};

// What every list does, on the entries, the count and the current entry
// (0-based index, -1 none) that each list widget gives.
class ListControl : public ControlAdapter {
 public:
  int default_event() const override { return EVENT_SELCHANGE; }

  bool set(QWidget* w, Attr a, const Value& v) const override {
    if (a.code >= 1) {
      if (!is_text(v)) return false;
      if (a.code > count(w)) resize(w, a.code);
      set_entry(w, a.code - 1, qs(text_of(v)));
      return true;
    }
    if (a.code == NUM_ITEMS.code && !is_text(v)) {
      resize(w, std::max(0, as_int(v)));
      return true;
    }
    if ((a.code == SELECTION.code || a.code == STATE.code) && !is_text(v)) {
      const int n = as_int(v);
      const int index = (n >= 1 && n <= count(w)) ? n - 1 : -1;
      set_current(w, index);
      if (index < 0) cleared(w);
      return true;
    }
    if (names_shown_text(a) && is_text(v)) {
      set_shown_text(w, text_of(v));
      return true;
    }
    return false;
  }

  bool get(QWidget* w, Attr a, Value& v) const override {
    const bool want_text = is_text(v);
    if (a.code >= 1) {
      if (!want_text || a.code > count(w)) return false;
      v = ss(entry(w, a.code - 1));
      return true;
    }
    if (!want_text && a.code == NUM_ITEMS.code) {
      v = count(w);
      return true;
    }
    if (!want_text && (a.code == SELECTION.code || a.code == STATE.code)) {
      v = current(w) + 1;
      return true;
    }
    if (want_text && names_shown_text(a)) {
      v = ss(shown_text(w));
      return true;
    }
    return false;
  }

  void choose(QWidget* w, int entry) const override { set_current(w, entry - 1); }
  void choose_text(QWidget* w, std::string_view text) const override { set_current(w, find_entry(w, text)); }

 protected:
  virtual int count(QWidget* w) const = 0;
  virtual QString entry(QWidget* w, int index) const = 0;
  virtual void set_entry(QWidget* w, int index, const QString& text) const = 0;
  virtual void resize(QWidget* w, int n) const = 0;  // n entries: the last removed, or blank ones added
  virtual int current(QWidget* w) const = 0;
  virtual void set_current(QWidget* w, int index) const = 0;
  virtual QString shown_text(QWidget* w) const = 0;
  // After the selection was cleared.
  virtual void cleared(QWidget*) const {}
  // The attributes that set and get the shown text.
  virtual bool names_shown_text(Attr a) const { return is_title_attr(a); }
  // Setting the shown text selects the entry of that text (none: no selection).
  virtual void set_shown_text(QWidget* w, std::string_view text) const { set_current(w, find_entry(w, text)); }

  // Index of the first entry of that text (trailing blanks ignored), -1 none.
  int find_entry(QWidget* w, std::string_view text) const {
    for (int i = 0, n = count(w); i < n; ++i)
      if (trim_right(ss(entry(w, i))) == trim_right(text)) return i;
    return -1;
  }
};

class DropDown : public ListControl {
 public:
  explicit DropDown(bool editable) : editable_(editable) {}
  QWidget* build(const ControlResource&, const ControlSite& site) const override {
    auto* b = new DropDownList(site.parent);
    b->setStyle(compact_list_style());
    if (editable_) {
      b->setEditable(true);
      b->setLineEdit(new FitLineEdit(b));
      b->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(b->lineEdit(), &QLineEdit::textEdited, site.parent, [post = site.post] { post(EVENT_CHANGE); });
    }
    QObject::connect(b, &QComboBox::currentIndexChanged, site.parent, [b, post = site.post] {
      if (b->lineEdit() && !b->lineEdit()->hasFocus()) b->lineEdit()->setCursorPosition(0);  // shown from its start
      post(EVENT_SELCHANGE);
    });
    return b;
  }
  int shown_height(int pixels) const override { return std::min(pixels, CLOSED_LIST_HEIGHT); }

  bool set(QWidget* w, Attr a, const Value& v) const override {
    QSignalBlocker block_edit(box(w)->lineEdit());
    return ListControl::set(w, a, v);
  }
  void type(QWidget* w, const QString& text, bool append) const override {
    if (QLineEdit* e = box(w)->lineEdit()) type_into(e, text, append);
  }
  QString visible_text(QWidget* w) const override { return static_cast<DropDownList*>(w)->visible_text(); }

 protected:
  static QComboBox* box(QWidget* w) { return static_cast<QComboBox*>(w); }
  int count(QWidget* w) const override { return box(w)->count(); }
  QString entry(QWidget* w, int index) const override { return box(w)->itemText(index); }
  void set_entry(QWidget* w, int index, const QString& text) const override { box(w)->setItemText(index, text); }
  void resize(QWidget* w, int n) const override {
    QComboBox* b = box(w);
    while (b->count() > n) b->removeItem(b->count() - 1);
    while (b->count() < n) b->addItem(QString());
  }
  int current(QWidget* w) const override { return box(w)->currentIndex(); }
  void set_current(QWidget* w, int index) const override {
    box(w)->setCurrentIndex(index);
    if (QLineEdit* e = box(w)->lineEdit()) e->setCursorPosition(0);  // shown from its start
  }
  QString shown_text(QWidget* w) const override { return box(w)->currentText(); }
  void cleared(QWidget* w) const override {
    if (editable_) box(w)->setEditText(QString());
  }
  void set_shown_text(QWidget* w, std::string_view text) const override {
    if (!editable_) return ListControl::set_shown_text(w, text);
    box(w)->setEditText(qs(text));
    box(w)->lineEdit()->setCursorPosition(0);
  }

 private:
  bool editable_;
};

class ListBox : public ListControl {
 public:
  QWidget* build(const ControlResource&, const ControlSite& site) const override {
    auto* l = new QListWidget(site.parent);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(l, &QListWidget::currentRowChanged, site.parent, [post = site.post] { post(EVENT_SELCHANGE); });
    QObject::connect(l, &QListWidget::itemDoubleClicked, site.parent, [post = site.post] { post(EVENT_DBLCLICK); });
    return l;
  }

 protected:
  static QListWidget* list(QWidget* w) { return static_cast<QListWidget*>(w); }
  int count(QWidget* w) const override { return list(w)->count(); }
  QString entry(QWidget* w, int index) const override { return list(w)->item(index)->text(); }
  void set_entry(QWidget* w, int index, const QString& text) const override { list(w)->item(index)->setText(text); }
  void resize(QWidget* w, int n) const override {
    QListWidget* l = list(w);
    while (l->count() > n) delete l->takeItem(l->count() - 1);
    while (l->count() < n) l->addItem(QString());
  }
  int current(QWidget* w) const override { return list(w)->currentRow(); }
  void set_current(QWidget* w, int index) const override { list(w)->setCurrentRow(index); }
  QString shown_text(QWidget* w) const override {
    QListWidgetItem* item = list(w)->currentItem();
    return item ? item->text() : QString();
  }
  // A list box has no title: its shown text is its state or text only.
  bool names_shown_text(Attr a) const override { return a.code == STATE.code || a.code == TEXT.code; }
};

}  // namespace

const ControlAdapter& drop_down_list_adapter() {
  static const DropDown a(false);
  return a;
}
const ControlAdapter& editable_drop_down_adapter() {
  static const DropDown a(true);
  return a;
}
const ControlAdapter& list_box_adapter() {
  static const ListBox a;
  return a;
}

}  // namespace qor::dlg
