// The scripted user's queues and records, and the scripted program run.
#include "platform/gui/scripted_user.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

#include "platform/gui/core.h"
#include "platform/gui/frame.h"
#include "platform/gui/run_core.h"
#include "platform/gui/script_state.h"

namespace qor::gui::scripted {

namespace {

// Both sides of a scripted run meet here: the script functions fill the queues, the layer's
// queries empty them, and the record functions note what happened. The mutex is not recursive, so
// a function that holds it must not call another one here that locks it.
struct State {
  std::mutex m;
  // One queue for each resource, so scripts for different dialogs need not be queued in the order
  // the dialogs open; the other queues are served strictly in order.
  std::map<int, std::deque<DialogScript>> dialogs;
  std::deque<MsgAnswer> answers;
  std::deque<MouseAction> mouse;
  std::deque<std::string> files;
  // Filled while a run goes on, then moved to `last` when it ends.
  RunRecord record;
  RunRecord last;
};

State& state() {
  static State s;
  return s;
}

// False also when there is no Core at all; the queries then return nothing and leave their queues
// untouched.
bool scripted_run() {
  Core* c = Core::current();
  return c && c->scripted();
}

QApplication& application() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // Must come before the QApplication is built, which picks its platform then. The final 0 keeps a
  // value already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "qor_scripted";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives until the process ends
  QApplication::setQuitOnLastWindowClosed(false);
  return *app;
}

}  // namespace

using Step = DialogScript::Step;

// A step holds its kind, control, number, text and check, in that order; parts a kind does not use
// stay zero or empty. Returning *this lets calls be chained.
DialogScript& DialogScript::type(int control, std::string text) {
  steps_.push_back({Step::type, control, 0, std::move(text), {}});
  return *this;
}
// One step for each character: "AB" gives a type step with "A", then an append step with "B". An
// empty text adds no step, whereas type() adds one even then.
DialogScript& DialogScript::type_keys(int control, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    steps_.push_back({i == 0 ? Step::type : Step::append, control, 0, std::string(1, text[i]), {}});
  return *this;
}
DialogScript& DialogScript::click(int control) {
  steps_.push_back({Step::click, control, 0, {}, {}});
  return *this;
}
DialogScript& DialogScript::choose(int control, int entry) {
  steps_.push_back({Step::choose, control, entry, {}, {}});
  return *this;
}
DialogScript& DialogScript::choose_text(int control, std::string entry) {
  steps_.push_back({Step::choose_text, control, 0, std::move(entry), {}});
  return *this;
}
DialogScript& DialogScript::scroll(int control, int position) {
  steps_.push_back({Step::scroll, control, position, {}, {}});
  return *this;
}
DialogScript& DialogScript::inspect(std::function<void(dlg::Dialog&)> check) {
  steps_.push_back({Step::inspect, 0, 0, {}, std::move(check)});
  return *this;
}
DialogScript& DialogScript::save_png(std::string path) {
  steps_.push_back({Step::save_png, 0, 0, std::move(path), {}});
  return *this;
}
// The button travels in the step's control place.
DialogScript& DialogScript::press(int button) {
  steps_.push_back({Step::press, button, 0, {}, {}});
  return *this;
}
DialogScript& DialogScript::close() {
  steps_.push_back({Step::close, 0, 0, {}, {}});
  return *this;
}
DialogScript& DialogScript::key(int control, Key k) {
  // The key is carried as a number: 1 for enter, 0 for any other.
  steps_.push_back({Step::key, control, k == Key::enter ? 1 : 0, {}, {}});
  return *this;
}

void answer_dialog(int resource, DialogScript script) {
  std::lock_guard<std::mutex> lock(state().m);
  state().dialogs[resource].push_back(std::move(script));
}

void answer_message_box(MsgAnswer answer) {
  std::lock_guard<std::mutex> lock(state().m);
  state().answers.push_back(answer);
}

void deliver_mouse(int unit, int kind, int x, int y, int keystate) {
  std::lock_guard<std::mutex> lock(state().m);
  state().mouse.push_back({unit, kind, x, y, keystate, {}});
}

// The zeros are fillers; the set function marks the entry. It shares the queue with the real
// events, so it takes its turn among them.
void look_in_mouse_wait(std::function<void()> look) {
  std::lock_guard<std::mutex> lock(state().m);
  state().mouse.push_back({0, 0, 0, 0, 0, std::move(look)});
}

void answer_file_dialog(std::string path) {
  std::lock_guard<std::mutex> lock(state().m);
  state().files.push_back(std::move(path));
}

// A queued empty path is returned as an answer, distinct from nullopt for nothing queued.
std::optional<std::string> next_file_name() {
  if (!scripted_run()) return std::nullopt;
  std::lock_guard<std::mutex> lock(state().m);
  if (state().files.empty()) return std::nullopt;
  std::string f = std::move(state().files.front());
  state().files.pop_front();
  return f;
}

// Runs on the GUI thread and compares the whole text, so the entry needs its ampersand and dots,
// as in "&Save...". The search covers every menu of the bar, and an entry that matches nothing is
// passed over silently.
void use_file_menu(const std::string& entry) {
  Core& c = Core::need();
  c.gui([&] {
    if (!c.frame()) return;
    for (QAction* a : c.frame()->menuBar()->findChildren<QAction*>())
      if (a->text() == QString::fromStdString(entry)) a->trigger();
  });
}

std::optional<DialogScript> next_dialog_script(int resource) {
  if (!scripted_run()) return std::nullopt;
  std::lock_guard<std::mutex> lock(state().m);
  // A resource without scripts gets an empty queue here, which reads as nothing queued.
  auto& q = state().dialogs[resource];
  if (q.empty()) return std::nullopt;
  DialogScript s = std::move(q.front());
  q.pop_front();
  return s;
}

std::optional<MsgAnswer> next_message_box_answer() {
  if (!scripted_run()) return std::nullopt;
  std::lock_guard<std::mutex> lock(state().m);
  if (state().answers.empty()) return std::nullopt;
  MsgAnswer a = state().answers.front();
  state().answers.pop_front();
  return a;
}

// The action is copied out and the lock released on return, so its function can run without
// holding the lock.
std::optional<MouseAction> next_mouse_action() {
  if (!scripted_run()) return std::nullopt;
  std::lock_guard<std::mutex> lock(state().m);
  if (state().mouse.empty()) return std::nullopt;
  MouseAction a = state().mouse.front();
  state().mouse.pop_front();
  return a;
}

void record_dialog(int resource, int result) {
  std::lock_guard<std::mutex> lock(state().m);
  state().record.dialogs.push_back({resource, result});
}

void record_message_box(const MessageBoxRecord& record) {
  std::lock_guard<std::mutex> lock(state().m);
  state().record.message_boxes.push_back(record);
}

void record_unanswered(const std::string& what) {
  std::lock_guard<std::mutex> lock(state().m);
  state().record.unanswered.push_back(what);
}

void record_file_name_offered(const std::string& name) {
  std::lock_guard<std::mutex> lock(state().m);
  state().record.file_names_offered.push_back(name);
}

// Returns a copy made under the lock, usable while the run goes on. After the run this list is
// empty and last_run() has the names.
std::vector<std::string> file_names_offered() {
  std::lock_guard<std::mutex> lock(state().m);
  return state().record.file_names_offered;
}

std::vector<MessageBoxRecord> message_boxes_shown() {
  std::lock_guard<std::mutex> lock(state().m);
  return state().record.message_boxes;
}

std::vector<DialogRecord> dialogs_shown() {
  std::lock_guard<std::mutex> lock(state().m);
  return state().record.dialogs;
}

std::vector<std::string> unanswered() {
  std::lock_guard<std::mutex> lock(state().m);
  return state().record.unanswered;
}

ProgramEnd run_as_program(std::function<void()> body, const RunOptions& options) {
  application();
  RunOptions o = options;
  // One missing measure replaces both: 1920 x 0 becomes 1280 x 1024.
  if (o.screen_width <= 0 || o.screen_height <= 0) {
    o.screen_width = 1280;  // a test run offers a 1280 x 1024 screen unless told otherwise
    o.screen_height = 1024;
  }
  {
    std::lock_guard<std::mutex> lock(state().m);
    // Only the record is reset; answers queued before the run must stay for it.
    state().record = {};
  }
  // Called without the lock, since the queries and records made during the run take it.
  RunResult r = run_with_core(body, o, true);
  std::lock_guard<std::mutex> lock(state().m);
  state().last = std::move(state().record);
  state().last.stop_text = r.what;
  // A moved-from record has no dependable content, so it is emptied explicitly.
  state().record = {};
  // Leftover answers are dropped so that they cannot reach the next run.
  state().dialogs.clear();
  state().answers.clear();
  state().mouse.clear();
  state().files.clear();
  switch (r.end) {
    case RunEnd::returned: return ProgramEnd::returned;
    case RunEnd::frame_closed: return ProgramEnd::frame_closed;
    case RunEnd::stopped: break;
  }
  return ProgramEnd::stopped;
}

// A reference to the shared record, which the next run overwrites; copy it to compare runs.
const RunRecord& last_run() { return state().last; }

void close_frame() { Core::close_current_frame(); }

}  // namespace qor::gui::scripted
