// The scripted user, for tests only: runs a test body as the program
// routine (on a program thread, while the calling thread runs the Qt event
// loop, headless on the offscreen platform) and answers what the program
// asks of a person: dialogs by resource number, message boxes, mouse waits.
//
//   using namespace qor::gui::scripted;
//   answer_dialog(116, DialogScript().inspect([](qor::dlg::Dialog& d) {
//     std::string s; qor::dlg::get_char(d, 1080, s); EXPECT_EQ(s.substr(0, 3), " fo");
//   }).press(1));
//   ProgramEnd end = run_as_program([] { qor::DODIALOG3(130); });
//   EXPECT_EQ(end, ProgramEnd::returned);
//
// Every scripted action goes through the real widgets: typing sets an edit
// box's text as a keyboard would, so the control's change callback runs;
// clicking a check box toggles it and fires its click callback; choosing a
// list entry fires the selection callback; pressing a push button closes
// the dialog with its number. Actions run in order; after each one the
// callbacks it caused have run (on the program thread) before the next.
// A dialog, message box or mouse wait that the script does not answer
// closes the frame (the program ends with FrameClosed) and is recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/interaction.h"
#include "platform/gui/runner.h"

namespace qor::gui::scripted {

class DialogScript {
 public:
  struct Step {
    enum Kind { type, append, click, choose, choose_text, scroll, inspect, save_png, press, close, key } kind;
    int control = 0;
    int number = 0;
    std::string text;
    std::function<void(dlg::Dialog&)> check;
  };

  DialogScript& type(int control, std::string text);         // edit box / editable list text, as one change
  // The same key by key: the box's text is replaced by the first character,
  // the others follow at the end of the text, one change (and its callback)
  // each.
  DialogScript& type_keys(int control, const std::string& text);
  DialogScript& click(int control);                           // check box (toggles) or push button
  DialogScript& choose(int control, int entry);               // list entry, 1-based
  DialogScript& choose_text(int control, std::string entry);  // list entry by its text
  DialogScript& scroll(int control, int position);            // spin / scroll bar position
  // Runs `check` on the program thread with the running dialog (read
  // values with the dlg:: getters, EXPECT on them).
  DialogScript& inspect(std::function<void(dlg::Dialog&)> check);
  DialogScript& save_png(std::string path);                   // picture of the dialog
  DialogScript& press(int button);                            // closes with the button's number
  DialogScript& close();                                      // the close box
  // A key pressed while the control (0: the dialog itself) has the focus;
  // what it does is the dialog's: Enter presses the default button, Escape
  // closes the dialog as its close box does.
  enum class Key { enter, escape };
  DialogScript& key(int control, Key k);

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

// Queues the answer to the next showing of dialog `resource` (FIFO per
// resource number).
void answer_dialog(int resource, DialogScript script);
// Queues the answer to the next message box.
void answer_message_box(MsgAnswer answer);
// Queues the file name typed into the next file dialog of the File menu
// (Print without a printer, Save); "" cancels it.
void answer_file_dialog(std::string path);
// The file name that the program offered in each file dialog of the run
// (the default name a person would see), in order.
std::vector<std::string> file_names_offered();
// Chooses a File menu entry ("&Print...", "&Save...") for the window shown
// active in the frame (the program's active window), as a person would.
void use_file_menu(const std::string& entry);
// Queues a mouse event, delivered to the window of `unit` when the program
// next waits for the mouse (x, y in the window's picture).
void deliver_mouse(int unit, int kind, int x, int y, int keystate = 0);
// Queues a look at the program while it waits for the mouse: `look` runs on
// the program thread in the wait, in its place among the queued events
// (read windows through the layer, EXPECT on them).
void look_in_mouse_wait(std::function<void()> look);

struct MessageBoxRecord {
  std::string caption, text;
  MsgIcon icon;
  MsgAnswer answer;
};
struct DialogRecord {
  int resource;
  int result;  // closing button, -1 when the frame closed it
};

std::vector<MessageBoxRecord> message_boxes_shown();
std::vector<DialogRecord> dialogs_shown();
// Resource numbers of dialogs and "message box" / "mouse wait" of waits
// that no script answered.
std::vector<std::string> unanswered();

enum class ProgramEnd { returned, frame_closed, stopped };

// Runs `body` as the program routine with a fresh frame and fresh windows;
// returns when it has ended: `returned`; `frame_closed` when FrameClosed
// ended it; `stopped` when any other exception (a ProgramStop) escaped it,
// its what() kept in last_run().stop_text. Queued answers left over and
// the records are moved into last_run() when the run ends.
struct RunRecord {
  std::vector<MessageBoxRecord> message_boxes;
  std::vector<DialogRecord> dialogs;
  std::vector<std::string> unanswered;
  std::vector<std::string> file_names_offered;
  std::string stop_text;
};
ProgramEnd run_as_program(std::function<void()> body, const RunOptions& options = {});
const RunRecord& last_run();

// Closes the frame as the user would, from any thread.
void close_frame();

}  // namespace qor::gui::scripted
