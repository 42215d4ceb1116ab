// What the scripted user has queued, as the layer asks for it (internal).
// Outside a scripted run every query returns nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/gui/scripted_user.h"

namespace qor::gui::scripted {

struct MouseAction {
  int unit, kind, x, y, keystate;
  std::function<void()> look;  // when set: run in the wait instead of an event
};

std::optional<DialogScript> next_dialog_script(int resource);
std::optional<MsgAnswer> next_message_box_answer();
std::optional<MouseAction> next_mouse_action();
std::optional<std::string> next_file_name();

void record_dialog(int resource, int result);
void record_message_box(const MessageBoxRecord& record);
void record_unanswered(const std::string& what);
void record_file_name_offered(const std::string& name);

}  // namespace qor::gui::scripted
