// The table of control kinds and what the titled controls share.
#include "platform/gui/control.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace qor::dlg {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// to a kind left out.
const ControlAdapter& control_adapter(ControlKind kind) {
  switch (kind) {
    case ControlKind::push_button: return push_button_adapter();
    case ControlKind::default_push_button: return default_push_button_adapter();
    case ControlKind::check_box: return check_box_adapter();
    case ControlKind::static_text: return static_text_adapter();
    case ControlKind::centred_static: return centred_static_adapter();
    case ControlKind::group_box: return group_box_adapter();
    case ControlKind::drop_down_list: return drop_down_list_adapter();
    case ControlKind::editable_drop_down: return editable_drop_down_adapter();
    case ControlKind::edit: return edit_adapter();
    case ControlKind::spin: return spin_adapter();
    case ControlKind::hscroll: return hscroll_adapter();
    case ControlKind::list_box: return list_box_adapter();
  }
  return static_text_adapter();  // not reached: every kind is listed above
}

// Numbers are refused, so a derived control can try this first and then handle its own integer
// state, as the check box does.
bool TitledControl::set(QWidget* w, Attr a, const Value& v) const {
  if (!is_title_attr(a) || !is_text(v)) return false;
  set_title(w, qs(text_of(v)));
  return true;
}

// The type v holds on entry is the request; its old text is overwritten.
bool TitledControl::get(QWidget* w, Attr a, Value& v) const {
  if (!is_title_attr(a) || !is_text(v)) return false;
  v = ss(title(w));
  return true;
}

// Returns the base font when the text fits. Otherwise the search starts at the proportional guess,
// 100 * 80 / 100 = 80 percent for 100 pixels of text in a width of 80, and goes down. At
// MIN_STRETCH it gives up, so the text may still be too wide.
QFont fitted_font(const QFont& base, const QString& text, int width) {
  QFont f = base;
  const int needed = QFontMetrics(base).horizontalAdvance(text);
  if (needed > width && needed > 0) {
    // a stretched font is not exactly proportional: narrow it step by step
    for (int stretch = std::max(MIN_STRETCH, 100 * width / needed); stretch >= MIN_STRETCH; --stretch) {
      f.setStretch(stretch);
      if (QFontMetrics(f).horizontalAdvance(text) <= width) break;
    }
  }
  return f;
}

QString whole_characters(const QFont& font, const QString& text, int width) {
  const QFontMetrics fm(font);
  qsizetype n = text.size();
  while (n > 0 && fm.horizontalAdvance(text.left(n)) > width) --n;
  return text.left(n);
}

namespace {
// Pixels QLineEdit keeps free on each side of its text inside its contents.
constexpr int LINE_MARGIN = 2;
QString trimmed_right(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}
}  // namespace

FitLineEdit::FitLineEdit(QWidget* parent) : QLineEdit(parent) {}

int FitLineEdit::text_width() const {
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
  return r.width() - 2 * LINE_MARGIN;
}

// Measures from the font saved on the first call, not the current one, which may already be
// narrowed; so the font can widen again when the text gets shorter.
void FitLineEdit::refit() {
  if (!have_base_) {
    base_ = font();
    have_base_ = true;
  }
  const QFont f = fitted_font(base_, trimmed_right(text()), text_width());
  // Skipped when nothing changed, because paintEvent calls this and a font change asks for another
  // paint.
  if (f != font()) setFont(f);
}

QString FitLineEdit::visible_text() {
  refit();
  // A line scrolled sideways (its cursor past the area) hides its start.
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
  // Where the cursor would stand if the line were not scrolled.
  const int unscrolled = area.left() + LINE_MARGIN + QFontMetrics(font()).horizontalAdvance(text().left(cursorPosition()));
  // Three pixels of slack; a cursor further left means the text has moved, and the empty result
  // says its start is hidden.
  if (cursorRect().center().x() < unscrolled - 3) return {};
  return whole_characters(font(), trimmed_right(text()), text_width());
}

void FitLineEdit::paintEvent(QPaintEvent* event) {
  // Must come before the base class paints, so that the text is drawn in the fitted font.
  refit();
  QLineEdit::paintEvent(event);
}

void FitLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  setCursorPosition(0);  // a box the person left shows its text's start
}

// insert replaces a selection: selectAll makes it overwrite the old text, while end(false) drops
// any selection so that nothing is lost.
void type_into(QLineEdit* line, const QString& text, bool append) {
  if (append) {
    line->end(false);
  } else {
    line->selectAll();
  }
  line->insert(text);
}

}  // namespace qor::dlg
