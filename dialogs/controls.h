// Short forms of the dialog-layer calls the input dialogs make over and
// over: check state, enabled state, titles and texts, list contents and
// selection, spin ranges and positions.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/dialog.h"
#include "platform/io/fixed_text.h"

namespace qor::ctl {

using dlg::Dialog;

inline bool checked(Dialog& d, int id) {
  bool v = false;
  dlg::get_log(d, id, v);
  return v;
}
inline void check(Dialog& d, int id, bool on) { dlg::set_log(d, id, on); }

inline bool enabled(Dialog& d, int id) {
  bool v = false;
  dlg::get_log(d, id, v, dlg::ENABLED);
  return v;
}
inline void enable(Dialog& d, int id, bool on) { dlg::set_log(d, id, on, dlg::ENABLED); }

inline void set_title(Dialog& d, int id, std::string_view t) { dlg::set_char(d, id, t, dlg::TITLE); }
inline void set_text(Dialog& d, int id, std::string_view t) { dlg::set_char(d, id, t); }

// The text of a box (the shown text of a list) as a 40-character text.
inline Text<40> text40(Dialog& d, int id) {
  Text<40> t;
  dlg::get_char(d, id, t);
  return t;
}
inline bool text_blank(Dialog& d, int id) { return text40(d, id).blank(); }

// Blank text and disabled.
inline void blank_disable(Dialog& d, int id) {
  set_text(d, id, "");
  enable(d, id, false);
}

// Lists.
inline int num_items(Dialog& d, int id) {
  int n = 0;
  dlg::get_int(d, id, n, dlg::NUM_ITEMS);
  return n;
}
inline void empty_list(Dialog& d, int id) { dlg::set_int(d, id, 0, dlg::NUM_ITEMS); }
inline void set_items_count(Dialog& d, int id, int n) { dlg::set_int(d, id, n, dlg::NUM_ITEMS); }
inline void set_item(Dialog& d, int id, int n, std::string_view t) { dlg::set_char(d, id, t, dlg::item(n)); }
inline void select(Dialog& d, int id, int n) { dlg::set_int(d, id, n, dlg::SELECTION); }
inline int selection(Dialog& d, int id) {
  int n = 0;
  dlg::get_int(d, id, n, dlg::SELECTION);
  return n;
}
// Selecting the entry past the last clears the selection.
inline void clear_selection(Dialog& d, int id) { select(d, id, num_items(d, id) + 1); }
// Selects the entry whose text equals t (trailing blanks ignored); none
// matching leaves the list without a selection.
inline void select_text(Dialog& d, int id, std::string_view t) {
  const int n = num_items(d, id);
  for (int i = 1; i <= n; ++i) {
    std::string e;
    dlg::get_char(d, id, e, dlg::item(i));
    if (trim_right(e) == trim_right(t)) {
      select(d, id, i);
      return;
    }
  }
  clear_selection(d, id);
}

// Spins and scroll bars.
inline void set_range(Dialog& d, int id, int n) { dlg::set_int(d, id, n, dlg::RANGE_MAX); }
inline int range(Dialog& d, int id) {
  int n = 0;
  dlg::get_int(d, id, n, dlg::RANGE_MAX);
  return n;
}
inline void set_position(Dialog& d, int id, int p) { dlg::set_int(d, id, p, dlg::POSITION); }
inline int position(Dialog& d, int id) {
  int p = 0;
  dlg::get_int(d, id, p, dlg::POSITION);
  return p;
}
inline void set_steps(Dialog& d, int id, int small_step, int big_step) {
  dlg::set_int(d, id, small_step, dlg::SMALL_STEP);
  dlg::set_int(d, id, big_step, dlg::BIG_STEP);
}

}  // namespace qor::ctl
