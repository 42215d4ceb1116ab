// The user's answers the program thread waits for: a message box with Yes
// and No buttons, and a blocking wait for a mouse event in the active
// window. Both are synchronous calls to the GUI thread that block the
// program thread only; closing the frame meanwhile wakes the wait with a
// closed result (and every later call throws FrameClosed).
//
//   if (qor::gui::message_box("INSTRUCTION", text, MsgIcon::exclamation) == MsgAnswer::no) ...
//   int key, x, y;
//   if (qor::gui::wait_on_mouse_event(MOUSE_RBUTTONDOWN, key, x, y) != MOUSE_RBUTTONDOWN) end();
#pragma once

#include <string_view>

namespace qor::gui {

enum class MsgIcon { none, information, exclamation, question, stop };
enum class MsgAnswer { yes, no, closed };

// Modal box over the frame with caption, text, icon and the buttons Yes and
// No. closed: the box was closed otherwise (Escape, frame closed).
MsgAnswer message_box(std::string_view caption, std::string_view text, MsgIcon icon);

// Mouse event kinds, as bits of a mask.
inline constexpr int MOUSE_LBUTTONDOWN = 0x0001;
inline constexpr int MOUSE_LBUTTONUP = 0x0002;
inline constexpr int MOUSE_LBUTTONDBLCLK = 0x0004;
inline constexpr int MOUSE_RBUTTONDOWN = 0x0008;
inline constexpr int MOUSE_RBUTTONUP = 0x0010;
inline constexpr int MOUSE_RBUTTONDBLCLK = 0x0020;
inline constexpr int MOUSE_MOVE = 0x0040;
inline constexpr int MOUSE_CLOSED = 0;  // the wait ended without an event (frame closed)

// Key state bits reported with the event.
inline constexpr int MOUSE_KS_LBUTTON = 0x0001;
inline constexpr int MOUSE_KS_RBUTTON = 0x0002;
inline constexpr int MOUSE_KS_SHIFT = 0x0004;
inline constexpr int MOUSE_KS_CONTROL = 0x0008;

// Blocks until a mouse event whose kind is in `mask` happens in the active
// window (pixel position in its picture), or until a mouse button event of
// a kind outside the mask happens there, or the frame closes. Returns the
// kind of the event that ended the wait (MOUSE_CLOSED when none), with the
// key state and position.
int wait_on_mouse_event(int mask, int& keystate, int& x, int& y);

}  // namespace qor::gui
