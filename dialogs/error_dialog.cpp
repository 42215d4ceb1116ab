// DODIALOG3: the numbered error box of resource 116.
#include "dialogs/error_dialog.h"

#include "dialogs/error_messages.h"
#include "dialogs/resource_116.h"
#include "core/program_stop.h"
#include "platform/io/units.h"

namespace qor {

namespace {

// Keeps the defining file of resource 116 in the link: it registers the
// resource when the program starts.
[[gnu::used]] const dlg::DialogResource* const KEEP_RESOURCE_116 = &RESOURCE_116;

constexpr int32_t REPEAT_PREVIOUS = 502;
constexpr std::string_view UNLISTED_TEXT = "The Programing is to be completed. Sorry, the execution stops.";

// The buffer as a plain character field (from the first column) or as a
// free-format record (one blank, then the text); the pieces follow one
// another with nothing between them, the rest of the 256 characters blank.
void fill_buffer(const ErrorMessage& m, bool free_format, MessageBuffer& MESSAGE_BUFFER) {
  std::string text = free_format ? " " : "";
  for (std::string_view piece : m.pieces) text += piece;
  MESSAGE_BUFFER = text;
}

}  // namespace

void DODIALOG3(int32_t number, MessageBuffer& MESSAGE_BUFFER) {
  if (number < 1) return;
  dlg::Dialog dialog;
  if (!dlg::dialog_create(116, dialog)) {
    write_line(kDefaultOutput, " ERROR: dialog3 not found");
    return;
  }
  const ErrorMessage* m = find_error_message(number);
  if (m == nullptr) {
    MESSAGE_BUFFER = std::string(" ").append(UNLISTED_TEXT);
  } else if (number != REPEAT_PREVIOUS) {
    fill_buffer(*m, number > 3, MESSAGE_BUFFER);
  }
  dlg::set_char(dialog, ERROR_TEXT_CONTROL, MESSAGE_BUFFER.view());
  dlg::dialog_run_modal(dialog);  // "OK" or the close box; the button is not examined
  dlg::dialog_release(dialog);
  // The user has read the stop in this box: the program ends without the
  // stop handler telling it a second time.
  if (m == nullptr) throw ProgramStop(StopRequest{0, std::string(UNLISTED_TEXT)});
}

}  // namespace qor
