// The table of control kinds and what the titled controls share.
#include "platform/gui/control.h"

#include <QLineEdit>

namespace qor::dlg {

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

bool TitledControl::set(QWidget* w, Attr a, const Value& v) const {
  if (!is_title_attr(a) || !is_text(v)) return false;
  set_title(w, qs(text_of(v)));
  return true;
}

bool TitledControl::get(QWidget* w, Attr a, Value& v) const {
  if (!is_title_attr(a) || !is_text(v)) return false;
  v = ss(title(w));
  return true;
}

void type_into(QLineEdit* line, const QString& text, bool append) {
  if (append) {
    line->end(false);
  } else {
    line->selectAll();
  }
  line->insert(text);
}

}  // namespace qor::dlg
