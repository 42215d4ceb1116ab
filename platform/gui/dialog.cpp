// The dialog layer on Qt widgets. The QDialog and its controls live on the
// GUI thread; the program thread creates, sets and gets through blocking
// calls, and runs the modal loop itself: the GUI thread posts each user event
// (control, kind) to the dialog's queue, and the program thread takes them
// one at a time and calls the registered routine. Every change the layer
// makes to a widget runs with the widget's signals blocked, so it never
// posts an event: a callback's own changes do not call a callback again.
#include "platform/gui/dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComplex>

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/script_state.h"

namespace qor::dlg {

using gui::Core;
using gui::Wait;

namespace {

// Dialog units to pixels (7 x 16 pixel average character, 4 x 8 units).
int px(int du) { return du * 7 / 4; }
int py(int du) { return du * 16 / 8; }
constexpr int FONT_PIXELS = 11;
constexpr int CLOSED_LIST_HEIGHT = 24;  // pixels of a drop-down list when closed
constexpr int END_EVENT = -1;           // queue entry: the dialog closed, second = result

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

// A drop-down list whose opened list is as wide as its longest entry, so
// that entries wider than the closed box are not cut.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    QAbstractItemView* v = view();
    v->setMinimumWidth(std::max(width(), v->sizeHintForColumn(0) + 2 * v->frameWidth() + 20));
    QComboBox::showPopup();
  }
};

std::mutex& registry_m() {
  static std::mutex m;
  return m;
}
std::map<int, const DialogResource*>& registry() {
  static std::map<int, const DialogResource*> r;
  return r;
}

struct Control {
  const ControlResource* res = nullptr;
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

QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toLatin1().toStdString(); }

int default_event(ControlKind k) {
  switch (k) {
    case ControlKind::push_button:
    case ControlKind::default_push_button:
    case ControlKind::check_box: return EVENT_CLICKED;
    case ControlKind::drop_down_list:
    case ControlKind::list_box: return EVENT_SELCHANGE;
    case ControlKind::editable_drop_down: return EVENT_SELCHANGE;
    default: return EVENT_CHANGE;
  }
}

// --- building the widgets (GUI thread) ---------------------------------------

void build(DialogImpl& d, QWidget* parent) {
  const DialogResource& r = *d.res;
  auto* dlg = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dlg->setWindowTitle(QString::fromLatin1(r.caption));
  dlg->setFixedSize(px(r.w), py(r.h));
  dlg->setWindowModality(Qt::ApplicationModal);
  QFont font;
  gui::parse_font(std::string("t'") + r.font_face + "'h" + std::to_string(FONT_PIXELS), font);
  dlg->setFont(font);
  if (parent) {
    // Placed at its position in the frame; a resource without one (0, 0) is
    // centred over the frame.
    QPoint at(px(r.x), py(r.y));
    if (r.x == 0 && r.y == 0) at = QPoint((parent->width() - dlg->width()) / 2, (parent->height() - dlg->height()) / 2);
    dlg->move(parent->mapToGlobal(at));
  }
  std::vector<QWidget*> groups;
  DialogImpl* self = &d;
  for (const ControlResource& c : r.controls) {
    QWidget* w = nullptr;
    const int id = c.id;
    auto post = [self, id](int event) { self->queue->post(id, event); };
    switch (c.kind) {
      case ControlKind::push_button:
      case ControlKind::default_push_button: {
        auto* b = new QPushButton(QString::fromLatin1(c.text), dlg);
        b->setDefault(c.kind == ControlKind::default_push_button);
        b->setAutoDefault(c.kind == ControlKind::default_push_button);
        QObject::connect(b, &QPushButton::clicked, dlg, [self, id, dlg] {
          self->button_result = id;  // every push button closes with its number
          dlg->done(QDialog::Accepted);
        });
        w = b;
        break;
      }
      case ControlKind::check_box: {
        auto* b = new QCheckBox(QString::fromLatin1(c.text), dlg);
        QObject::connect(b, &QCheckBox::clicked, dlg, [post] { post(EVENT_CLICKED); });
        w = b;
        break;
      }
      case ControlKind::static_text:
      case ControlKind::centred_static: {
        auto* l = new QLabel(QString::fromLatin1(c.text), dlg);
        l->setWordWrap(true);
        l->setAlignment(c.kind == ControlKind::centred_static ? (Qt::AlignHCenter | Qt::AlignTop)
                                                              : (Qt::AlignLeft | Qt::AlignTop));
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
      }
      case ControlKind::group_box: {
        w = new QGroupBox(QString::fromLatin1(c.text), dlg);
        groups.push_back(w);
        break;
      }
      case ControlKind::drop_down_list:
      case ControlKind::editable_drop_down: {
        auto* b = new DropDownList(dlg);
        b->setStyle(compact_list_style());
        if (c.kind == ControlKind::editable_drop_down) {
          b->setEditable(true);
          b->setInsertPolicy(QComboBox::NoInsert);
          QObject::connect(b->lineEdit(), &QLineEdit::textEdited, dlg, [post] { post(EVENT_CHANGE); });
        }
        QObject::connect(b, &QComboBox::currentIndexChanged, dlg, [post] { post(EVENT_SELCHANGE); });
        w = b;
        break;
      }
      case ControlKind::edit: {
        auto* e = new QLineEdit(QString::fromLatin1(c.text), dlg);
        if (c.options & OPT_DIGITS_ONLY)
          e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        QObject::connect(e, &QLineEdit::textEdited, dlg, [post] { post(EVENT_CHANGE); });
        w = e;
        break;
      }
      case ControlKind::spin:
      case ControlKind::hscroll: {
        auto* s = new QScrollBar(c.kind == ControlKind::spin ? Qt::Vertical : Qt::Horizontal, dlg);
        s->setRange(1, 100);
        s->setSingleStep(1);
        s->setPageStep(1);
        QObject::connect(s, &QScrollBar::valueChanged, dlg, [post] { post(EVENT_CHANGE); });
        w = s;
        break;
      }
      case ControlKind::list_box: {
        auto* l = new QListWidget(dlg);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(l, &QListWidget::currentRowChanged, dlg, [post] { post(EVENT_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, dlg, [post] { post(EVENT_DBLCLICK); });
        w = l;
        break;
      }
    }
    int h = py(c.h);
    if (c.kind == ControlKind::drop_down_list || c.kind == ControlKind::editable_drop_down)
      h = std::min(h, CLOSED_LIST_HEIGHT);
    w->setGeometry(px(c.x), py(c.y), px(c.w), h);
    if (c.options & OPT_DISABLED) w->setEnabled(false);
    if (id != -1) d.controls[id] = Control{&c, w};
  }
  for (QWidget* g : groups) g->lower();  // frames behind the controls they hold
  QObject::connect(dlg, &QDialog::finished, dlg, [self] {
    // A push button sets its number; the close box and Escape give 2.
    int result = self->button_result != 0 ? self->button_result : 2;
    self->button_result = 0;
    self->queue->post(END_EVENT, result);
  });
  d.dialog = dlg;
}

// --- values (GUI thread) -----------------------------------------------------

using Value = std::variant<int, bool, std::string>;

int as_int(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
bool is_text(const Value& v) { return std::holds_alternative<std::string>(v); }

int find_entry(QComboBox* b, std::string_view text) {
  for (int i = 0; i < b->count(); ++i)
    if (trim_right(ss(b->itemText(i))) == trim_right(text)) return i;
  return -1;
}
int find_entry(QListWidget* l, std::string_view text) {
  for (int i = 0; i < l->count(); ++i)
    if (trim_right(ss(l->item(i)->text())) == trim_right(text)) return i;
  return -1;
}

void resize_list(QComboBox* b, int n) {
  while (b->count() > n) b->removeItem(b->count() - 1);
  while (b->count() < n) b->addItem(QString());
}
void resize_list(QListWidget* l, int n) {
  while (l->count() > n) delete l->takeItem(l->count() - 1);
  while (l->count() < n) l->addItem(QString());
}

// Selection n (1-based); any n outside 1..count clears the selection.
template <typename L>
void select(L* l, int n) {
  const int count = l->count();
  const int index = (n >= 1 && n <= count) ? n - 1 : -1;
  if constexpr (std::is_same_v<L, QComboBox>) {
    l->setCurrentIndex(index);
    if (index < 0 && l->isEditable()) l->setEditText(QString());
  } else {
    l->setCurrentRow(index);
  }
}

void set_entry_text(QComboBox* b, int index, const QString& t) { b->setItemText(index, t); }
void set_entry_text(QListWidget* l, int index, const QString& t) { l->item(index)->setText(t); }

// What drop-down and list boxes share: entry n, the number of entries and
// the selection by number. No value when the attribute is none of these.
template <typename L>
std::optional<bool> set_list_value(L* l, Attr a, const Value& v) {
  if (a.code >= 1) {
    if (!is_text(v)) return false;
    if (a.code > l->count()) resize_list(l, a.code);
    set_entry_text(l, a.code - 1, qs(std::get<std::string>(v)));
    return true;
  }
  if (a.code == NUM_ITEMS.code && !is_text(v)) {
    resize_list(l, std::max(0, as_int(v)));
    return true;
  }
  if ((a.code == SELECTION.code || a.code == STATE.code) && !is_text(v)) {
    select(l, as_int(v));
    return true;
  }
  return std::nullopt;
}

bool set_value(Control& c, Attr a, const Value& v) {
  QWidget* w = c.widget;
  const ControlKind k = c.res->kind;
  QSignalBlocker block(w);
  if (a.code == ENABLED.code) {
    if (is_text(v)) return false;
    w->setEnabled(as_int(v) != 0);
    return true;
  }
  switch (k) {
    case ControlKind::push_button:
    case ControlKind::default_push_button:
    case ControlKind::check_box: {
      auto* b = static_cast<QAbstractButton*>(w);
      if ((a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code) && is_text(v)) {
        b->setText(qs(std::get<std::string>(v)));
        return true;
      }
      if (a.code == STATE.code && k == ControlKind::check_box && !is_text(v)) {
        b->setChecked(as_int(v) != 0);
        return true;
      }
      return false;
    }
    case ControlKind::static_text:
    case ControlKind::centred_static:
      if ((a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code) && is_text(v)) {
        static_cast<QLabel*>(w)->setText(qs(std::get<std::string>(v)));
        return true;
      }
      return false;
    case ControlKind::group_box:
      if ((a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code) && is_text(v)) {
        static_cast<QGroupBox*>(w)->setTitle(qs(std::get<std::string>(v)));
        return true;
      }
      return false;
    case ControlKind::edit:
      if ((a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code) && is_text(v)) {
        auto* e = static_cast<QLineEdit*>(w);
        e->setText(qs(std::get<std::string>(v)));
        e->setCursorPosition(0);  // a box narrower than its text shows the text's start
        return true;
      }
      return false;
    case ControlKind::drop_down_list:
    case ControlKind::editable_drop_down: {
      auto* b = static_cast<QComboBox*>(w);
      QSignalBlocker block_edit(b->lineEdit());
      if (auto done = set_list_value(b, a, v)) return *done;
      if ((a.code == STATE.code || a.code == TEXT.code || a.code == TITLE.code) && is_text(v)) {
        const std::string& t = std::get<std::string>(v);
        if (b->isEditable()) {
          b->setEditText(qs(t));
          b->lineEdit()->setCursorPosition(0);
        } else {
          b->setCurrentIndex(find_entry(b, t));  // none with that text: no selection
        }
        return true;
      }
      return false;
    }
    case ControlKind::list_box: {
      auto* l = static_cast<QListWidget*>(w);
      if (auto done = set_list_value(l, a, v)) return *done;
      if ((a.code == STATE.code || a.code == TEXT.code) && is_text(v)) {
        l->setCurrentRow(find_entry(l, std::get<std::string>(v)));
        return true;
      }
      return false;
    }
    case ControlKind::spin:
    case ControlKind::hscroll: {
      auto* s = static_cast<QScrollBar*>(w);
      if (is_text(v)) return false;
      const int n = as_int(v);
      if (a.code == RANGE_MAX.code) {
        s->setRange(std::min(s->minimum(), n), n);
      } else if (a.code == RANGE_MIN.code) {
        s->setRange(n, std::max(s->maximum(), n));
      } else if (a.code == POSITION.code || a.code == STATE.code) {
        s->setValue(n);
      } else if (a.code == SMALL_STEP.code) {
        s->setSingleStep(n);
      } else if (a.code == BIG_STEP.code) {
        s->setPageStep(n);
      } else {
        return false;
      }
      return true;
    }
  }
  return false;
}

bool get_value(Control& c, Attr a, Value& v) {
  QWidget* w = c.widget;
  const ControlKind k = c.res->kind;
  const bool want_text = is_text(v);
  if (a.code == ENABLED.code) {
    if (want_text) return false;
    v = w->isEnabled() ? 1 : 0;
    return true;
  }
  switch (k) {
    case ControlKind::push_button:
    case ControlKind::default_push_button:
    case ControlKind::check_box: {
      auto* b = static_cast<QAbstractButton*>(w);
      if (want_text && (a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code)) {
        v = ss(b->text());
        return true;
      }
      if (!want_text && a.code == STATE.code && k == ControlKind::check_box) {
        v = b->isChecked() ? 1 : 0;
        return true;
      }
      return false;
    }
    case ControlKind::static_text:
    case ControlKind::centred_static:
      if (want_text && (a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code)) {
        v = ss(static_cast<QLabel*>(w)->text());
        return true;
      }
      return false;
    case ControlKind::group_box:
      if (want_text && (a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code)) {
        v = ss(static_cast<QGroupBox*>(w)->title());
        return true;
      }
      return false;
    case ControlKind::edit:
      if (want_text && (a.code == STATE.code || a.code == TITLE.code || a.code == TEXT.code)) {
        v = ss(static_cast<QLineEdit*>(w)->text());
        return true;
      }
      return false;
    case ControlKind::drop_down_list:
    case ControlKind::editable_drop_down: {
      auto* b = static_cast<QComboBox*>(w);
      if (a.code >= 1) {
        if (!want_text || a.code > b->count()) return false;
        v = ss(b->itemText(a.code - 1));
        return true;
      }
      if (!want_text && a.code == NUM_ITEMS.code) {
        v = b->count();
        return true;
      }
      if (!want_text && (a.code == SELECTION.code || a.code == STATE.code)) {
        v = b->currentIndex() + 1;
        return true;
      }
      if (want_text && (a.code == STATE.code || a.code == TEXT.code || a.code == TITLE.code)) {
        v = ss(b->currentText());
        return true;
      }
      return false;
    }
    case ControlKind::list_box: {
      auto* l = static_cast<QListWidget*>(w);
      if (a.code >= 1) {
        if (!want_text || a.code > l->count()) return false;
        v = ss(l->item(a.code - 1)->text());
        return true;
      }
      if (!want_text && a.code == NUM_ITEMS.code) {
        v = l->count();
        return true;
      }
      if (!want_text && (a.code == SELECTION.code || a.code == STATE.code)) {
        v = l->currentRow() + 1;
        return true;
      }
      if (want_text && (a.code == STATE.code || a.code == TEXT.code)) {
        v = l->currentItem() ? ss(l->currentItem()->text()) : std::string();
        return true;
      }
      return false;
    }
    case ControlKind::spin:
    case ControlKind::hscroll: {
      auto* s = static_cast<QScrollBar*>(w);
      if (want_text) return false;
      if (a.code == RANGE_MAX.code) v = s->maximum();
      else if (a.code == RANGE_MIN.code) v = s->minimum();
      else if (a.code == POSITION.code || a.code == STATE.code) v = s->value();
      else if (a.code == SMALL_STEP.code) v = s->singleStep();
      else if (a.code == BIG_STEP.code) v = s->pageStep();
      else return false;
      return true;
    }
  }
  return false;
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

// --- scripted actions (GUI thread): as a person's input, signals on ----------

void perform(DialogImpl& d, const gui::scripted::DialogScript::Step& s) {
  using Step = gui::scripted::DialogScript::Step;
  if (s.kind == Step::save_png) {
    if (d.dialog) d.dialog->grab().save(QString::fromStdString(s.text), "PNG");
    return;
  }
  if (s.kind == Step::close) {
    if (d.dialog) d.dialog->reject();
    return;
  }
  auto it = d.controls.find(s.control);
  if (it == d.controls.end() || !it->second.widget->isEnabled()) return;  // a person cannot use it
  QWidget* w = it->second.widget;
  switch (s.kind) {
    case Step::type:
    case Step::append: {
      QLineEdit* e = qobject_cast<QLineEdit*>(w);
      if (auto* b = qobject_cast<QComboBox*>(w)) e = b->lineEdit();
      if (!e) return;
      if (s.kind == Step::type) {
        e->selectAll();
      } else {
        e->end(false);
      }
      e->insert(qs(s.text));  // as typed: emits textEdited, passes the validator
      break;
    }
    case Step::click:
    case Step::press:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
      break;
    case Step::choose:
      if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentIndex(s.number - 1);
      if (auto* l = qobject_cast<QListWidget*>(w)) l->setCurrentRow(s.number - 1);
      break;
    case Step::choose_text:
      if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentIndex(find_entry(b, s.text));
      if (auto* l = qobject_cast<QListWidget*>(w)) l->setCurrentRow(find_entry(l, s.text));
      break;
    case Step::scroll:
      if (auto* sb = qobject_cast<QScrollBar*>(w)) sb->setValue(s.number);
      break;
    default:
      break;
  }
}

// Takes queued events and runs their callbacks. With `until_empty` it
// returns once the queue is empty; otherwise it blocks until the dialog
// closes. Returns the closing result, or 0 while the dialog stays open, or
// -1 when the frame closed.
int process(DialogImpl& d, Dialog& handle, bool until_empty) {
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
    if (it != d.callbacks.end()) it->second(handle, ev.first, ev.second);
  }
}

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
  c.gui([&] { build(*impl, c.frame()); });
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
  int result = 0;
  if (c.scripted()) {
    auto script = gui::scripted::next_dialog_script(impl->res->number);
    if (script) {
      for (const auto& step : script->steps()) {
        if (step.kind == gui::scripted::DialogScript::Step::inspect) {
          if (step.check) step.check(dialog);
        } else {
          c.gui([&] { perform(*impl, step); });
        }
        result = process(*impl, dialog, true);
        if (result != 0) break;
      }
    }
    if (result == 0) {
      gui::scripted::record_unanswered("dialog " + std::to_string(impl->res->number));
      c.gui([&] {
        if (c.frame()) c.frame()->close();
      });
      c.close_frame();
      result = -1;
    }
  } else {
    result = process(*impl, dialog, false);
  }
  if (c.scripted()) gui::scripted::record_dialog(impl->res->number, result);
  return result;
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

bool set_callback(Dialog& d, int control, Callback routine, int event) {
  entry();
  auto impl = find(d);
  if (!impl) return false;
  auto it = impl->controls.find(control);
  if (it == impl->controls.end()) return false;
  if (event == EVENT_DEFAULT) event = default_event(it->second.res->kind);
  if (routine) {
    impl->callbacks[{control, event}] = routine;
  } else {
    impl->callbacks.erase({control, event});
  }
  return true;
}

}  // namespace qor::dlg
