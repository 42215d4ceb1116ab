// The dialog layer through the scripted user: a test resource with every
// control kind, the attributes, and callbacks as a person's input fires them.
#include <gtest/gtest.h>

#include <QImage>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/scripted_user.h"

namespace {

using namespace qor::dlg;
using namespace qor::gui::scripted;

enum : int {
  OK = 1, CANCEL = 2, CHECK = 10, LABEL = 11, CENTRED = 12, GROUP = 13, LIST = 14, EDIT_LIST = 15,
  EDIT = 16, DIGITS = 17, SPIN = 18, SCROLL = 19, LISTBOX = 20, ECHO = 21,
};

const DialogResource TEST_RESOURCE{
    9001, 60, 120, 300, 200, "MS Sans Serif", 10, "TEST",
    {
        {OK, ControlKind::default_push_button, "OK", 20, 180, 50, 12},
        {CANCEL, ControlKind::push_button, "CANCEL", 80, 180, 50, 12},
        {CHECK, ControlKind::check_box, "Tabulated", 10, 10, 60, 10},
        {LABEL, ControlKind::static_text, "Variable 1:", 10, 25, 60, 8},
        {CENTRED, ControlKind::centred_static, " Altitude  (km)", 80, 25, 60, 16},
        {GROUP, ControlKind::group_box, "Solar index", 150, 5, 140, 90},
        {LIST, ControlKind::drop_down_list, "", 10, 45, 80, 60},
        {EDIT_LIST, ControlKind::editable_drop_down, "", 100, 45, 80, 60},
        {EDIT, ControlKind::edit, "", 10, 70, 40, 12, OPT_AUTO_HSCROLL},
        {DIGITS, ControlKind::edit, "", 60, 70, 30, 12, OPT_DIGITS_ONLY},
        {SPIN, ControlKind::spin, "", 92, 70, 8, 12},
        {SCROLL, ControlKind::hscroll, "", 10, 90, 120, 10},
        {LISTBOX, ControlKind::list_box, "", 10, 110, 60, 12},
        {ECHO, ControlKind::edit, "", 80, 110, 60, 12},
        {-1, ControlKind::static_text, "never addressed", 10, 130, 80, 8},
    }};

struct Registered {
  Registered() { register_dialog_resource(&TEST_RESOURCE); }
  ~Registered() { unregister_dialog_resource(TEST_RESOURCE.number); }
};

// Events seen by the callback, in order.
using Events = std::vector<std::pair<int, int>>;

// Records the event; copies the typed text of EDIT into ECHO through the
// layer, a change that must not call a callback again.
void on_event(Events& events, Dialog& d, int control, int event) {
  events.emplace_back(control, event);
  if (control == EDIT) {
    std::string text;
    get_char(d, EDIT, text);
    set_char(d, ECHO, "echo:" + text);
    set_int(d, SPIN, 7, POSITION);  // a spin moved by the callback: no event either
  }
}

// The callback bound to the test's own record of events.
Callback recording(Events& events) {
  return [&events](Dialog& d, int control, int event) { on_event(events, d, control, event); };
}

void fill(Dialog& d, Events& events) {
  set_int(d, LIST, 3, NUM_ITEMS);
  set_char(d, LIST, "ALTITUDE (km)", item(1));
  set_char(d, LIST, "LATITUDE (Deg)", item(2));
  set_char(d, LIST, "SS NUMBER", item(3));
  set_int(d, EDIT_LIST, 2, NUM_ITEMS);
  set_char(d, EDIT_LIST, "UT HOUR (hrs)", item(1));
  set_char(d, EDIT_LIST, "LT HOUR (hrs)", item(2));
  set_int(d, SPIN, 1801, RANGE_MAX);
  set_int(d, SPIN, 1, SMALL_STEP);
  set_int(d, SPIN, 1, BIG_STEP);
  set_int(d, SCROLL, 2100, RANGE_MAX);
  set_int(d, SCROLL, 100, BIG_STEP);
  set_int(d, SCROLL, 300, POSITION);
  set_char(d, LISTBOX, "3.00", item(1));
  for (int id : {CHECK, LIST, EDIT_LIST, EDIT, DIGITS, SPIN, SCROLL, LISTBOX, ECHO})
    EXPECT_TRUE(set_callback(d, id, recording(events)));  // each kind's own event
  EXPECT_TRUE(set_callback(d, EDIT_LIST, recording(events), EVENT_CHANGE));  // and typing into the list
}

TEST(GuiDialogs, UnknownResourceIsNotCreated) {
  const ProgramEnd end = run_as_program([] {
    Dialog d;
    EXPECT_FALSE(dialog_create(4242, d));
    EXPECT_EQ(d.handle, 0);
  });
  EXPECT_EQ(end, ProgramEnd::returned);
}

TEST(GuiDialogs, AttributesByControlKind) {
  Registered reg;
  answer_dialog(9001, DialogScript().press(OK));
  Events events;
  const ProgramEnd end = run_as_program([&events] {
    Dialog d;
    ASSERT_TRUE(dialog_create(9001, d));
    fill(d, events);
    int n = 0;
    std::string s;
    bool b = true;
    // Check box state and title; statics and group box titles.
    EXPECT_TRUE(get_log(d, CHECK, b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(set_log(d, CHECK, true));
    EXPECT_TRUE(get_int(d, CHECK, n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(get_char(d, CENTRED, s, TITLE));
    EXPECT_EQ(s, " Altitude  (km)");
    EXPECT_TRUE(set_char(d, GROUP, "TO BE PLOTTED", TITLE));
    EXPECT_TRUE(get_char(d, GROUP, s, TITLE));
    EXPECT_EQ(s, "TO BE PLOTTED");
    // Enabled state of any control.
    EXPECT_TRUE(set_log(d, EDIT, false, ENABLED));
    EXPECT_TRUE(get_log(d, EDIT, b, ENABLED));
    EXPECT_FALSE(b);
    set_log(d, EDIT, true, ENABLED);
    // Lists: entries, selection, past-the-last clears, selection by text.
    EXPECT_TRUE(get_int(d, LIST, n, NUM_ITEMS));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(get_char(d, LIST, s, item(2)));
    EXPECT_EQ(s, "LATITUDE (Deg)");
    EXPECT_FALSE(get_char(d, LIST, s, item(4)));
    EXPECT_TRUE(set_int(d, LIST, 2, SELECTION));
    EXPECT_TRUE(get_char(d, LIST, s));
    EXPECT_EQ(s, "LATITUDE (Deg)");
    set_int(d, LIST, 4, SELECTION);  // past the last entry
    get_int(d, LIST, n, SELECTION);
    EXPECT_EQ(n, 0);
    set_char(d, LIST, "SS NUMBER     ");  // trailing blanks do not count
    get_int(d, LIST, n, SELECTION);
    EXPECT_EQ(n, 3);
    set_char(d, LIST, "nothing of that name");
    get_int(d, LIST, n, SELECTION);
    EXPECT_EQ(n, 0);
    // Editable list: its shown text is free.
    EXPECT_TRUE(set_char(d, EDIT_LIST, "Options listed below:"));
    get_char(d, EDIT_LIST, s);
    EXPECT_EQ(s, "Options listed below:");
    set_int(d, EDIT_LIST, 2, SELECTION);
    get_char(d, EDIT_LIST, s);
    EXPECT_EQ(s, "LT HOUR (hrs)");
    set_int(d, EDIT_LIST, 3, SELECTION);
    get_char(d, EDIT_LIST, s);
    EXPECT_EQ(s, "");
    // Spin and scroll bar: range 1..N, position, steps.
    EXPECT_TRUE(get_int(d, SPIN, n, RANGE_MAX));
    EXPECT_EQ(n, 1801);
    get_int(d, SPIN, n, RANGE_MIN);
    EXPECT_EQ(n, 1);
    set_int(d, SPIN, 5000, POSITION);  // beyond the range: the last position
    get_int(d, SPIN, n, POSITION);
    EXPECT_EQ(n, 1801);
    get_int(d, SCROLL, n, BIG_STEP);
    EXPECT_EQ(n, 100);
    get_int(d, SCROLL, n);
    EXPECT_EQ(n, 300);
    // Attributes a control does not have, and unknown controls.
    EXPECT_FALSE(set_int(d, SPIN, 1, NUM_ITEMS));
    EXPECT_FALSE(get_char(d, SCROLL, s));
    EXPECT_FALSE(set_char(d, 555, "x"));
    EXPECT_FALSE(set_callback(d, 555, recording(events)));
    EXPECT_EQ(dialog_run_modal(d), OK);
    dialog_release(d);
    EXPECT_FALSE(set_int(d, LIST, 1, SELECTION));  // released
  });
  EXPECT_EQ(end, ProgramEnd::returned);  // every check above ran
}

TEST(GuiDialogs, ScriptedUserFiresCallbacksAsAPersonWould) {
  Registered reg;
  Events events;
  const std::string png = (std::filesystem::temp_directory_path() /
                           ("qor_gui_dialog_" + std::to_string(getpid()) + ".png")).string();
  std::string echo, digits, typed_list;
  int spin = 0, list = 0, listbox = 0, scroll = 0;
  bool checked = false;
  answer_dialog(9001, DialogScript()
                          .type(EDIT, "12.5")
                          .click(CHECK)
                          .choose(LIST, 2)
                          .choose_text(EDIT_LIST, "LT HOUR (hrs)")
                          .type(EDIT_LIST, "typed")
                          .type(DIGITS, "1995")
                          .type(DIGITS, "19a5")  // refused: digits only
                          .scroll(SPIN, 42)
                          .scroll(SCROLL, 1250)
                          .choose(LISTBOX, 1)
                          .save_png(png)
                          .inspect([&](Dialog& d) {
                            get_char(d, ECHO, echo);
                            get_char(d, DIGITS, digits);
                            get_char(d, EDIT_LIST, typed_list);
                            get_int(d, SPIN, spin);
                            get_int(d, LIST, list, SELECTION);
                            get_int(d, LISTBOX, listbox, SELECTION);
                            get_int(d, SCROLL, scroll);
                            get_log(d, CHECK, checked);
                          })
                          .press(CANCEL));
  int result = 0;
  ASSERT_EQ(run_as_program([&] {
              Dialog d;
              ASSERT_TRUE(dialog_create(9001, d));
              fill(d, events);
              result = dialog_run_modal(d);
              dialog_release(d);
            }),
            ProgramEnd::returned);
  EXPECT_EQ(result, CANCEL);
  const std::vector<std::pair<int, int>> expected{
      {EDIT, EVENT_CHANGE},     {CHECK, EVENT_CLICKED},   {LIST, EVENT_SELCHANGE}, {EDIT_LIST, EVENT_SELCHANGE},
      {EDIT_LIST, EVENT_CHANGE}, {DIGITS, EVENT_CHANGE},  {SPIN, EVENT_CHANGE},    {SCROLL, EVENT_CHANGE},
      {LISTBOX, EVENT_SELCHANGE},
  };
  EXPECT_EQ(events, expected);  // no event for ECHO or the spin moved by the callback
  EXPECT_EQ(echo, "echo:12.5");
  EXPECT_EQ(digits, "1995");
  EXPECT_EQ(typed_list, "typed");
  EXPECT_EQ(spin, 42);
  EXPECT_EQ(list, 2);
  EXPECT_EQ(listbox, 1);
  EXPECT_EQ(scroll, 1250);
  EXPECT_TRUE(checked);
  QImage shot(QString::fromStdString(png));
  EXPECT_EQ(shot.width(), 300 * 7 / 4);  // dialog units to pixels
  EXPECT_EQ(shot.height(), 200 * 2);
  std::remove(png.c_str());
}

TEST(GuiDialogs, TypingKeyByKeyCallsTheCallbackForEachKey) {
  Registered reg;
  Events events;
  std::string echo, digits;
  answer_dialog(9001, DialogScript()
                          .type_keys(EDIT, "-12.5")
                          .type_keys(DIGITS, "19x9")  // the x is refused, no change for it
                          .inspect([&](Dialog& d) {
                            get_char(d, ECHO, echo);
                            get_char(d, DIGITS, digits);
                          })
                          .press(OK));
  run_as_program([&events] {
    Dialog d;
    dialog_create(9001, d);
    fill(d, events);
    dialog_run_modal(d);
    dialog_release(d);
  });
  EXPECT_EQ(echo, "echo:-12.5");
  EXPECT_EQ(digits, "199");
  std::vector<std::pair<int, int>> expected(5, {EDIT, EVENT_CHANGE});
  expected.insert(expected.end(), 3, {DIGITS, EVENT_CHANGE});
  EXPECT_EQ(events, expected);
}

// A routine may put another in its own place while it runs: it runs to its
// end with what it captured, and the next event calls the new one.
TEST(GuiDialogs, CallbackReplacedByItselfRunsToItsEndAndTheNextEventCallsTheNewOne) {
  Registered reg;
  std::vector<std::string> calls;
  answer_dialog(9001, DialogScript().click(CHECK).click(CHECK).click(CHECK).press(OK));
  ASSERT_EQ(run_as_program([&calls] {
              Dialog d;
              ASSERT_TRUE(dialog_create(9001, d));
              const std::string first = "first";
              set_callback(d, CHECK, [&calls, first](Dialog& dialog, int control, int) {
                set_callback(dialog, control, [&calls](Dialog&, int, int) { calls.push_back("second"); });
                calls.push_back(first);  // the replaced routine's own copy of its capture
              });
              dialog_run_modal(d);
              dialog_release(d);
            }),
            ProgramEnd::returned);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(GuiDialogs, CloseBoxGivesTwoAndAnUnansweredDialogClosesTheFrame) {
  Registered reg;
  answer_dialog(9001, DialogScript().close());
  int first = 0, second = 0;
  EXPECT_EQ(run_as_program([&] {
              Dialog d;
              dialog_create(9001, d);
              first = dialog_run_modal(d);
              second = dialog_run_modal(d);  // no script left
              dialog_release(d);
              dialog_create(9001, d);  // the frame has closed: the program ends here
              ADD_FAILURE() << "a call after the frame closed returned";
            }),
            ProgramEnd::frame_closed);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, -1);
  ASSERT_EQ(last_run().unanswered.size(), 1u);
  EXPECT_EQ(last_run().unanswered[0], "dialog 9001");
  ASSERT_EQ(last_run().dialogs.size(), 2u);
  EXPECT_EQ(last_run().dialogs[0].result, 2);
}

}  // namespace
