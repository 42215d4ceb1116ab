// Shared helpers of the dialog tests: SETTINGS at its start values, the
// test's dialog memories cleared, and short readers of control values.
#pragma once

#include <string>

#include "core/settings.h"
#include "dialogs/controls.h"
#include "dialogs/dialog_memories.h"
#include "model/markers.h"
#include "platform/gui/dialog.h"

namespace qor::test {

// The start values of the settings record (as at program start), and the
// dialogs' memories as at program start.
inline void start_values(DialogMemories& memories) {
  Settings& s = SETTINGS;
  s = Settings{};
  s.TOPIC_TYPE(1) = 1;
  s.PLOT_TYPE = 1;
  for (int32_t& opt : s.MODELOPT) opt = 1;
  s.TEMPMODEL = "Standard";
  s.IONMODEL = "Standard";
  s.SSNin = NOT_GIVEN;
  s.IGin = NOT_GIVEN;
  s.SOLARMODE = "OBSEVED   ";
  s.XLAT = 42.6f;
  s.XLONG = 288.5f;
  s.UTDATE = {{1999, 10, 15, 288}};
  s.UTHOUR = 17.0f;
  s.LTDATE = {{1999, 10, 15, 288}};
  s.LTHOUR = 12.23333f;
  s.fixedHEIGHT = 280.0f;
  s.TABULATED = false;
  s.PLOTTED = true;
  memories = DialogMemories{};
}

inline std::string text(dlg::Dialog& d, int id) {
  std::string s;
  dlg::get_char(d, id, s);
  return std::string(trim_right(s));
}
inline std::string title(dlg::Dialog& d, int id) {
  std::string s;
  dlg::get_char(d, id, s, dlg::TITLE);
  return std::string(trim_right(s));
}
inline std::string item(dlg::Dialog& d, int id, int n) {
  std::string s;
  dlg::get_char(d, id, s, dlg::item(n));
  return std::string(trim_right(s));
}

}  // namespace qor::test

#include <gtest/gtest.h>

#include <functional>

#include "dialogs/dodialog1.h"
#include "dialogs/dodialog2.h"
#include "dialogs/error_messages.h"
#include "model/set_const.h"
#include "platform/gui/scripted_user.h"

namespace qor::test {

using gui::scripted::DialogScript;

// Runs `body` as the program with the queued answers; every dialog and box
// must have been answered.
inline void run_program_body(const std::function<void()>& body) {
  const auto end = gui::scripted::run_as_program(body);
  EXPECT_EQ(end, gui::scripted::ProgramEnd::returned) << gui::scripted::last_run().stop_text;
  for (const std::string& u : gui::scripted::last_run().unanswered) ADD_FAILURE() << "unanswered: " << u;
}

inline int32_t run_dialog1(DialogMemories& memories) {
  int32_t result = -9;
  const ModelConstants constants = fixed_blocks().MODEL_CONSTANTS;
  run_program_body([&] { DODIALOG1(result, memories, constants); });
  EXPECT_NE(result, -9) << "no dialog shown";
  return result;
}

inline int32_t run_dialog2(DialogMemories& memories) {
  int32_t result = -9;
  run_program_body([&] { DODIALOG2_1(result, memories.MESSAGE_BUFFER); });
  EXPECT_NE(result, -9) << "no dialog shown";
  return result;
}

// The error dialog's text (control 1080) as the box shows it.
inline std::string error_text(int32_t number) {
  const ErrorMessage* m = find_error_message(number);
  if (!m) return {};
  std::string t;
  for (std::string_view p : m->pieces) t += std::string(p);
  return t;
}

// Expects the error dialog with message `number` next, and closes it.
inline void expect_error_dialog(int32_t number) {
  gui::scripted::answer_dialog(116, DialogScript()
                                        .inspect([number](dlg::Dialog& d) {
                                          EXPECT_EQ(std::string(trim(text(d, 1080))), error_text(number))
                                              << "expected message " << number;
                                        })
                                        .press(1));
}

}  // namespace qor::test
