// The dialog layer: dialogs described by resources (data), run modally from
// the program thread, with change callbacks that run on the program thread.
//
// A resource gives the dialog's size and position in dialog units, its font,
// caption and controls. Dialog units map to pixels by the average character
// of the dialogs' 10-point font, 7 x 16 pixels: x pixels = x units * 7 / 4,
// y pixels = y units * 16 / 8; the font is drawn 11 pixels high so that the
// texts fit the controls the resources give them.
// Resources are registered by number (register_dialog_resource) by the file
// that defines them, at static initialisation; see DialogResourceRegistrar.
//
//   qor::dlg::Dialog d;
//   if (!qor::dlg::dialog_create(116, d)) { ... resource missing ... }
//   qor::dlg::set_char(d, 1080, text);                  // attribute state
//   qor::dlg::set_callback(d, 1041, UPDATE, qor::dlg::EVENT_CHANGE);
//   qor::dlg::set_callback(d, 1042, [&memory](qor::dlg::Dialog& d, int c, int e) { UPDATE2(d, c, e, memory); });
//   int button = qor::dlg::dialog_run_modal(d);          // 1 for "OK"
//   qor::dlg::dialog_release(d);
//
// Values by control number and attribute:
//   check box:  state (logical or 0/1), enabled, title
//   static, group box, buttons: title (= state as text), enabled
//   edit box:   state / text (the text), enabled
//   drop-down list, editable drop-down list, one-line list box:
//     num_items (set: the list gets that many entries, new ones blank),
//     item(n) (text of entry n, 1-based), selection (1-based, 0 none;
//     selecting num_items + 1 clears the selection), state as text (the
//     shown text: the edit field of an editable list, the selected entry of
//     a plain list; setting it on a plain list selects the entry of that
//     text, or clears the selection when none has it), enabled
//   spin (vertical scroll bar, position 1 at the top) and horizontal scroll
//     bar: range_min, range_max (positions range_min .. range_max; setting
//     range_max N gives 1 .. N), position (= state as integer),
//     small_step, big_step, enabled
// A get or set with an attribute the control does not have returns false.
//
// Callbacks: set_callback(d, control, routine, event) registers `routine`,
// called on the program thread inside dialog_run_modal() as
// routine(d, control, event) for each user event of that kind on that
// control, one at a time. A routine is a plain function or a callable bound
// to what it works on (a lambda capturing the state it keeps from one event
// to the next); the layer keeps a copy until the dialog is released, and a
// routine may register another in its own place while it runs. A change that
// any routine makes through this layer does not call a callback again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/fixed_text.h"

namespace qor::dlg {

enum class ControlKind {
  push_button,
  default_push_button,
  check_box,
  static_text,        // left-aligned label (wraps long texts)
  centred_static,
  group_box,
  drop_down_list,     // offers its entries only
  editable_drop_down, // entries, and a typed text
  edit,
  spin,               // small vertical scroll bar used as a spin button
  hscroll,            // horizontal scroll bar
  list_box,           // one-line list box
};

// Options of a control, or-ed.
inline constexpr unsigned OPT_NONE = 0;
inline constexpr unsigned OPT_DIGITS_ONLY = 1;   // edit: accepts digits alone
inline constexpr unsigned OPT_AUTO_HSCROLL = 2;  // edit: scrolls sideways past its width
inline constexpr unsigned OPT_DISABLED = 4;      // starts disabled

struct ControlResource {
  int id;            // control number; -1 for a control that is never addressed
  ControlKind kind;
  const char* text;  // initial text ("" for none)
  int x, y;          // top-left corner, dialog units
  int w, h;          // size, dialog units (a drop-down list: height open)
  unsigned options = OPT_NONE;
};

struct DialogResource {
  int number;            // resource number
  int x, y;              // position, dialog units, in the frame; 0, 0: centred over it
  int w, h;              // size, dialog units
  const char* font_face; // e.g. "MS Sans Serif"
  int font_size;         // points
  const char* caption;   // "" for a caption bar without a title
  std::vector<ControlResource> controls;
};

// Resource registry. register_dialog_resource() keeps a pointer: the
// resource must live for the program run (a namespace-scope constant).
void register_dialog_resource(const DialogResource* resource);
void unregister_dialog_resource(int number);  // tests: a missing resource
const DialogResource* find_dialog_resource(int number);

// Registers a resource at static initialisation:
//   const qor::dlg::DialogResource RESOURCE_116{...};
//   static const qor::dlg::DialogResourceRegistrar reg116(&RESOURCE_116);
// The file that uses the resource must refer to the resource's object (for
// example take its address) so that the linker keeps the defining file.
struct DialogResourceRegistrar {
  explicit DialogResourceRegistrar(const DialogResource* r) { register_dialog_resource(r); }
};

// A dialog made from a resource; a plain handle, copyable.
struct Dialog {
  int handle = 0;    // 0: none
  int resource = 0;  // resource number
};

// Event kinds for callbacks.
inline constexpr int EVENT_DEFAULT = 0;           // the control's own: click, change or selection change
inline constexpr int EVENT_CLICKED = 1;           // buttons, check boxes
inline constexpr int EVENT_CHANGE = 2;            // edit text, spin or scroll bar position
inline constexpr int EVENT_SELCHANGE = 3;         // list selection
inline constexpr int EVENT_DBLCLICK = 4;          // list boxes

using Callback = std::function<void(Dialog& dialog, int control, int event)>;

// Attributes. item(n) is entry n of a list (n >= 1).
struct Attr {
  int code;
};
inline constexpr Attr STATE{-1};
inline constexpr Attr ENABLED{-2};
inline constexpr Attr TITLE{-3};
inline constexpr Attr TEXT{-4};
inline constexpr Attr NUM_ITEMS{-5};
inline constexpr Attr SELECTION{-6};
inline constexpr Attr RANGE_MIN{-7};
inline constexpr Attr RANGE_MAX{-8};
inline constexpr Attr POSITION{-9};
inline constexpr Attr SMALL_STEP{-10};
inline constexpr Attr BIG_STEP{-11};
inline constexpr Attr item(int n) { return Attr{n}; }

// Makes the dialog (hidden) from the resource; false for an unknown number.
bool dialog_create(int resource, Dialog& dialog);
// Shows it modally over the frame, inside the screen (a dialog larger than
// the screen scrolls); returns the number of the button that closed it
// (every push button closes the dialog with its number; the close box and
// Escape give 2, the usual number of a cancel button). Enter presses the
// default button: where several push buttons carry the default style, the
// one numbered 1.
int dialog_run_modal(Dialog& dialog);
// Destroys the dialog; the handle becomes empty.
void dialog_release(Dialog& dialog);

bool set_int(Dialog& dialog, int control, int value, Attr attr = STATE);
bool get_int(Dialog& dialog, int control, int& value, Attr attr = STATE);
bool set_log(Dialog& dialog, int control, bool value, Attr attr = STATE);
bool get_log(Dialog& dialog, int control, bool& value, Attr attr = STATE);
bool set_char(Dialog& dialog, int control, std::string_view value, Attr attr = STATE);
// The text as the control holds it (no padding added).
bool get_char(Dialog& dialog, int control, std::string& value, Attr attr = STATE);
// The same into a blank-padded fixed text (truncated to N).
template <std::size_t N>
bool get_char(Dialog& dialog, int control, Text<N>& value, Attr attr = STATE) {
  std::string s;
  bool ok = get_char(dialog, control, s, attr);
  if (ok) value = s;
  return ok;
}

bool set_callback(Dialog& dialog, int control, Callback routine, int event = EVENT_DEFAULT);

// What a person sees: the part of an edit box's or a drop-down list's text
// that its box shows whole, from the text's first character (trailing
// blanks dropped); other controls show none (""). The title on the dialog's
// caption bar: the resource's caption, or the program's title where the
// resource gives none.
bool get_visible_text(Dialog& dialog, int control, std::string& value);
std::string dialog_title(Dialog& dialog);

}  // namespace qor::dlg
