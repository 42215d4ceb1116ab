// Golden outputs: whole programs, from the start to their end, through the
// scripted user, each on one thread and on many, must give the hashes of
// the table at the end of this file: every output file, the message
// window's text, every window's pixels and every table page, byte for byte.
//
// A change that is meant to change an output records the table again:
//
//   QOR_GOLDEN_PRINT=1 build/tests/test_e2e --gtest_filter='Cases/Golden.*' | grep '^    {"'
//
// prints every row in source form, in table order; paste them over the
// table. With QOR_GOLDEN_KEEP=<directory> every file and picture hashed is
// kept there as "<case>.<threads>.<item>" (pictures with ".png"), to be
// looked at. The runs on many threads use QOR_THREADS from the environment
// when it is set (4 otherwise); the runs on one thread set it to 1.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "dialogs/resources.h"
#include "platform/gui/window.h"
#include "tests/archive/qtf_fixture.h"
#include "tests/e2e/golden_record.h"
#include "tests/e2e/program_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using test::GoldenRecord;
namespace fs = std::filesystem;

// These texts are what choose_text looks for in the variable lists, so the spelling, the blanks
// and the units must match the entries exactly. ALT is also compared in step_text to pick the
// width of a step.
constexpr const char* ALT = "ALTITUDE (km)";
// LAT, ALT and SSN exist a second time in id101 as numbers of controls. In the cases the plain
// name is the list text of a plot variable, while id101::LAT, id101::ALT and id101::SSN are boxes
// to type into.
constexpr const char* LAT = "LATITUDE (Deg)";
// Longitude has two entries, one for each way of counting. Negative bounds belong to LON180 only:
// the cases use -90 to 90 there, and 0 to 360 at the widest here.
constexpr const char* LON360 = "LONGITUDE (Deg:0~360)";
constexpr const char* LON180 = "LONGITUDE (Deg:-180~180)";
constexpr const char* UT = "UT HOUR (hrs)";
constexpr const char* LT = "LT HOUR (hrs)";
constexpr const char* SSN = "SS NUMBER";

// A plot variable with the start and end entries of its lists (start ==
// end: the lists' defaults) and the tabulation step (0: the default).
struct Var {
  // Null means that the case does not touch this variable's lists. apply tests it before it calls
  // choose_variable, which needs a real name because step_text builds a string from it.
  const char* name = nullptr;
  // The defaults are encoded in the values: {ALT} alone leaves both range lists and the step list
  // as they stand. As equal bounds mean "default", a range of a single value cannot be asked for
  // here.
  int start = 0, end = 0, step = 0;
};

// The choices of one main dialog, made in this order: typed boxes, the
// coordinate system, the topics (item numbers; 0 = group off), the kind of
// run (0 one point, 1 one variable, 2 contour), the output switches, the
// plot variables.
struct Main {
  // Pairs of box number and text, typed in the order given. The cases name these fields with
  // designated initializers, which must follow the order of declaration, so moving a field here
  // breaks the cases that name it.
  std::vector<std::pair<int, std::string>> typed = {};
  // This only makes apply click the switch for typed indices. The value itself must stand in
  // `typed`, as {id101::SSN, "80"} does in the case with typed place, time and indices.
  bool user_indices = false;  // SSN and IG typed (in `typed`)
  // False leaves the coordinate system as the dialog opens with it; true makes apply click
  // GEOGRAPHIC once.
  bool geomagnetic = false;
  // Index 0 is group 1, and so on: {2, 0, 7} takes item 2 of the first group, leaves the second
  // off and takes item 7 of the third. The default is the state that needs the fewest clicks, with
  // only group 1 on.
  std::array<int, 3> topics{1, 0, 0};
  // For 1 apply clicks nothing, so this default relies on the dialog opening with one variable
  // selected.
  int kind = 1;
  // These defaults are the switch positions apply expects to find. It clicks a switch only when
  // the case asks for something else, so a changed default in the dialog would turn the meaning of
  // both fields round.
  bool tabulated = false, plotted = true;
  // A run over one variable fills v1, a contour fills both, and a one-point run leaves both
  // without a name.
  Var v1 = {}, v2 = {};
};

// Choices of the model-options dialog: list entries by text, then typed
// values.
struct Options {
  // `lists` comes first here and is also worked off first in run_with, so a list is already at
  // "User-input" when the value that belongs to it is typed.
  std::vector<std::pair<int, std::string>> lists = {}, typed = {};
};

// A list entry as the start and end lists show it (I4), a step as the step
// list shows it (3 characters for altitude, 2 for the others).
std::string entry_text(int v) {
  // Room for seven characters and the terminating zero. The entries used here need four, and
  // snprintf would cut a longer number short instead of writing past the end.
  char s[8];
  // The number is set to the right in four places: 0 becomes three blanks and "0", -45 becomes one
  // blank and "-45", and 1000 fills the field. The blanks are part of the text that is looked up.
  std::snprintf(s, sizeof s, "%4d", v);
  return s;
}
// Formats a step in the width of the list it is looked up in, so the result depends on the
// variable: 5 is " 5" for the latitude but would be "  5" for the altitude. `name` must not be
// null.
std::string step_text(const char* name, int step) {
  char s[8];
  // Making a string of `name` compares the characters; comparing the two pointers would only tell
  // whether they are the same literal. A step of 100 for the altitude fills its three places, and
  // 15 for the latitude its two.
  std::snprintf(s, sizeof s, std::string(name) == ALT ? "%3d" : "%2d", step);
  return s;
}

// Adds the steps for one plot variable to the script. `v` holds the values, while the int
// parameters are the numbers of the four controls, so the same code serves VAR1 and VAR2. The name
// is chosen first, then the range, then the step, whose width depends on that name.
void choose_variable(DialogScript& d, const Var& v, int name, int start, int end, int step) {
  d.choose_text(name, v.name);
  // Both bounds are chosen or neither. {LAT, -60, 60} looks up " -60" in the start list and "  60"
  // in the end list; a bound that is no entry of its list cannot be chosen this way.
  if (v.start != v.end) d.choose_text(start, entry_text(v.start)).choose_text(end, entry_text(v.end));
  // Zero leaves the step list alone. The tabulated case {LAT, -30, 30, 5} looks up " 5" here.
  if (v.step > 0) d.choose_text(step, step_text(v.name, v.step));
}

// Turns a Main into steps added to the end of `d`. Nothing is read back from the dialog: the
// clicks are changes against the state it opens with, so a field that equals its default adds no
// click. Steps already in `d`, such as the snapshot from next_main_dialog, stay in front and see
// the dialog before these choices.
void apply(DialogScript& d, const Main& m) {
  using namespace id101;
  // This goes before the typing below, so that the dialog is already switched to typed indices
  // when the text for the SSN box arrives.
  if (m.user_indices) d.click(USER_INPUT);
  // The texts go in as written, without formatting: "-12.5" and "2004" are typed character by
  // character as the case gives them.
  for (const auto& [box, text] : m.typed) d.type(box, text);
  // One click moves the dialog away from geographic coordinates. It comes before the variables are
  // chosen, so a latitude range picked further down is one of geomagnetic latitude.
  if (m.geomagnetic) d.click(GEOGRAPHIC);
  // The two arrays run in step with `topics`: the same index gives a group's item, its check box
  // and its list.
  const int boxes[] = {TOPIC_BOX1, TOPIC_BOX2, TOPIC_BOX3}, lists[] = {TOPIC_LIST1, TOPIC_LIST2, TOPIC_LIST3};
  // Group 1 gets no click on its box, because it is expected to be on when the dialog opens; only
  // the item is chosen. With 0 nothing happens here, and the group is switched off further down.
  if (m.topics[0] > 0) d.choose(TOPIC_LIST1, m.topics[0]);
  // Groups 2 and 3 are expected to be off, so each one in use needs its box clicked before an item
  // is chosen. For {1, 0, 5} only the third box is clicked and item 5 taken from the third list.
  for (int g = 1; g < 3; ++g)
    if (m.topics[g] > 0) d.click(boxes[g]).choose(lists[g], m.topics[g]);
  // group 1 goes off by hand unless an item that stands alone switched it off
  if (m.topics[0] == 0 && m.topics[1] != 5 && m.topics[2] != 8) d.click(TOPIC_BOX1);
  // The kind of run is set by at most one click: 0 clicks ONE_POINT, 2 clicks ONE_VARIABLE to
  // leave that mode for a contour, and 1 does neither.
  if (m.kind == 0) d.click(ONE_POINT);
  if (m.kind == 2) d.click(ONE_VARIABLE);
  // TABULATED is clicked to turn the tables on and PLOTTED below to turn the plots off, each from
  // its expected opening state. The tables-only case uses both clicks.
  if (m.tabulated) d.click(TABULATED);
  if (!m.plotted) d.click(PLOTTED);
  // The variables come last, after the kind of run, so the second variable of a contour is chosen
  // when the dialog already stands on contour. One-point cases name no variable and skip both
  // lines.
  if (m.v1.name) choose_variable(d, m.v1, VAR1, V1_START, V1_END, V1_STEP);
  if (m.v2.name) choose_variable(d, m.v2, VAR2, V2_START, V2_END, V2_STEP);
}

// The answers of one program, in the order the program asks, with the
// snapshots taken on the way: the files and the picture of every main
// dialog after the first ("dialogN.<file>", "dialogN": what its controls
// show), the windows at the end of every run
// ("runN"), the error dialog's text and the windows at a failed check.
class ProgramScript {
 public:
  // Keeps a reference to the record and does not own it. The queued callbacks hold `this` and
  // write through that reference while the program runs, so both the script and the record must
  // live until run_program returns.
  explicit ProgramScript(GoldenRecord& record) : r_(record) {}

  // Queues one run up to the OK of the options dialog. What happens next is not covered: the
  // caller must add completed() or failed(), whichever the run leads to, because both dialogs and
  // the number of the run are settled by then.
  ProgramScript& run(const Main& m, const Options& o = {}) {
    // next_main_dialog comes first so that its snapshot, if there is one, is taken of the dialog
    // as the program shows it, before apply adds the choices of this case.
    DialogScript d = next_main_dialog();
    apply(d, m);
    return run_with(d, o);
  }
  // A batch run: the main dialog preset from its record, kept as a picture,
  // and OK (with the altitude as variable for the first record).
  ProgramScript& batch_run(bool choose_altitude) {
    // The flag has to be set before next_main_dialog, which looks at it when it builds the first
    // dialog. Without it the values preset from the first record would not be in the hashes.
    keep_first_ = true;
    DialogScript d = next_main_dialog();
    // The choice follows the snapshot, so the picture shows the preset dialog only. The second
    // record is run with false: nothing is chosen and the dialog is answered with OK as it comes.
    if (choose_altitude) d.choose_text(id101::VAR1, ALT);
    // Empty options: the model-options dialog is answered with OK alone, so the layer values
    // preset from the record go into the run untouched.
    return run_with(d, {});
  }
  // The run completes; the right button restarts, the left ends the program.
  ProgramScript& completed(bool restart = true) {
    // The "no" is queued once for the whole program, at its first completed run. In a case of two
    // completed runs the second call adds none, and a failed run before it does not count.
    if (!box_answered_) answer_message_box(gui::MsgAnswer::no);
    box_answered_ = true;
    // run_with has already counted this run, so the first one is "run1". The text is made now and
    // copied into the callback, because runs_ has moved on to later runs by the time the callback
    // is called.
    const std::string tag = "run" + std::to_string(runs_);
    // The windows are hashed while the program waits for the mouse, when the run's plots and
    // tables are finished and still open. It is queued ahead of the button press, which ends that
    // wait.
    look_in_mouse_wait([this, tag] { r_.windows(tag); });
    // The button decides what the caller must queue next: after a restart another main dialog
    // opens and needs a run or exit(), while the left button needs no further answer. In a batch
    // the right button leads on to the next record.
    deliver_mouse(gui::MESSAGE_UNIT, restart ? gui::MOUSE_RBUTTONDOWN : gui::MOUSE_LBUTTONDOWN, 200, 200);
    return *this;
  }
  // A check fails during the run: its message in the error dialog.
  ProgramScript& failed() {
    // As in completed(), run_with has counted the run already, so the items of a failed run carry
    // its own number and the next run gets the following one.
    const std::string tag = "run" + std::to_string(runs_);
    // Answers the error dialog. No mouse press is queued, since a failed run does not reach the
    // wait for one: the next thing the program shows is the main dialog, and the caller goes on
    // with run() or exit().
    answer_dialog(116, DialogScript()
                           .inspect([this, tag](dlg::Dialog& d) {
                             // The message is read from its control while the dialog is open, and
                             // the windows are hashed behind it. This shows what the run had drawn
                             // before it stopped; in both failing cases the table has only the
                             // message window for run1.
                             std::string text;
                             // The text is hashed as it is read, without trimming, so a change in
                             // blanks at its ends changes the hash too.
                             dlg::get_char(d, 1080, text);
                             // The error text is added before the windows, which is why
                             // "run1.error" is the first row of a failed run in the table.
                             r_.add(tag + ".error", test::hash_of(text));
                             r_.windows(tag);
                           })
                           .press(1));
    // Returning the script lets a case be written as one chain in the order of the program's
    // questions.
    return *this;
  }
  // Queues a main dialog that is left with Exit. It is counted like the others, so a program with
  // one run ends with "dialog2": its files and picture are the state the run left behind.
  ProgramScript& exit() {
    answer_dialog(101, next_main_dialog().press(id101::EXIT));
    return *this;
  }
  // The first main dialog is kept as a picture too.
  ProgramScript& keep_first_dialog() {
    // Must be called before the first run() or exit(), because the decision falls when that dialog
    // is queued. Called later it has no effect.
    keep_first_ = true;
    return *this;
  }

 private:
  // The part shared by normal and batch runs: finishes the main dialog with OK and queues the
  // options dialog that follows. `d` already holds the snapshot and the choices; the press has to
  // be its last step.
  ProgramScript& run_with(DialogScript& d, const Options& o) {
    answer_dialog(101, d.press(id101::OK));
    // A fresh script, as the options dialog is answered on its own. With empty Options both loops
    // add nothing and only the OK remains.
    DialogScript options;
    // The lists go before the boxes: for the typed layers the list at FOF2_LIST is set to
    // "User-input" first, and "9.5" is typed into FOF2_BOX after that.
    for (const auto& [list, text] : o.lists) options.choose_text(list, text);
    for (const auto& [box, text] : o.typed) options.type(box, text);
    // Queued after the answer to 101, in the order in which the program opens the two dialogs.
    answer_dialog(112, options.press(id112::OK));
    // Counted after both answers are queued, so completed() and failed(), which are called next,
    // find the number of this run and not of the one before.
    ++runs_;
    return *this;
  }

  // Starts the script of every main dialog, including the one left by Exit, and puts the snapshot
  // in front of whatever the caller adds. The first dialog comes back empty unless it was asked
  // for, so most cases have no "dialog1" rows in the table.
  DialogScript next_main_dialog() {
    DialogScript d;
    // Counted while the answers are being queued, before the program has started. The numbers
    // match the dialogs on the screen only because each main dialog gets exactly one call, in
    // order.
    ++dialogs_;
    if (dialogs_ == 1 && !keep_first_) return d;
    // Made here and copied into the callback: dialogs_ has reached its final value when the
    // callbacks run, and a tag made there would be the same for all dialogs.
    const std::string tag = "dialog" + std::to_string(dialogs_);
    // The files are hashed before the picture. At dialog N they hold what the runs before it
    // wrote, so "dialog2.QORLOG.DAT" is the log of the first run. In the cases with one run it has
    // the same hash as "end.QORLOG.DAT", as Exit adds nothing to the log.
    return d.inspect([this, tag](dlg::Dialog& shown) {
      r_.files(tag);
      r_.dialog(tag, shown, RESOURCE_101);
    });
  }

  // Not owned; run_case creates the record before the script and returns it after the program has
  // ended.
  GoldenRecord& r_;
  // Both count what has been queued, not what has happened. With two runs and an Exit they end at
  // 2 and 3, so "dialog3" is the dialog after "run2".
  int runs_ = 0, dialogs_ = 0;
  // box_answered_ keeps the message box from being answered twice; keep_first_ is read only when
  // dialog 1 is queued.
  bool box_answered_ = false, keep_first_ = false;
};

// Archive records for the batch case: two usable ones, then one whose
// group 39 holds more items than it may, which ends the batch.
std::string batch_archive() {
  using namespace testing_archive;
  // The lines follow the index in order of group number, and the counts must fit them: four
  // numbers of seven characters with the first two blank, 17 characters of station and time, then
  // two lines of three numbers of eleven characters. So 0.625000E+1 is 6.25, and the time reads as
  // day 31 of 1998, 31 January, 09:45.
  const std::string southern = index_lines({{1, 4}, {3, 17}, {37, 3}, {39, 3}, {80, 2}}) +
                               "              -33.800 18.500\n" "ab199803101310945\n" +
                               "0.100000E+10.625000E+10.280500E+3\n" "0.200000E+10.275000E+10.105000E+3\n";
  // The count of 21 is what breaks this record, since group 39 may hold 20 items. Its index
  // promises group 39 but no line for it follows; the text ends with group 37.
  const std::string broken = index_lines({{1, 4}, {3, 18}, {37, 3}, {39, 21}, {80, 2}}) + G1 + G3 + G37;
  // The order sets the course of the case: one run for each of the first two records, then the
  // third ends the batch. That is why the script has two batch runs and no exit().
  return usable_record() + southern + broken;
}

// One whole program for the Golden test: what to answer, what to find on disk at the start and how
// the program should end. gtest keeps copies of these, and run_case uses each one twice, so
// nothing in a case may depend on an earlier use.
struct Case {
  // The key that ties a case to its rows in the table, and also the name of the gtest case and the
  // start of kept file names. It must be unique and made of letters, digits and underscores, which
  // is what gtest accepts.
  const char* name;
  // Only queues answers; the program starts later. It is called once for each number of threads,
  // with a new ProgramScript, and must queue the same answers both times.
  std::function<void(ProgramScript&)> script;
  // What run_program has to report. A case that leaves it out expects the program to return
  // normally.
  ProgramEnd end = ProgramEnd::returned;
  // Empty for a case without input files; run_case tests that before the call. It is called after
  // the leftovers of the run before are removed, so it must write its files anew each time.
  std::function<void()> files = {};  // writes the input files the case needs (TEMP.QTF)
};

// gtest finds this function by the type of its argument and uses it to show a parameter. Without
// it a failure would print the raw bytes of the struct, pointers and function objects included.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// One run of the case's answers and `m`, then a restart and Exit.
Case single(const char* name, Main m, Options o = {}) {
  // `m` and `o` are captured by value, since the lambda is called long after this function has
  // returned. The restart and Exit after the run give a second main dialog, where the files and
  // the picture left by the run are hashed.
  return {name, [m, o](ProgramScript& p) { p.run(m, o).completed().exit(); }};
}

// Lists and value boxes of the model-options dialog (MODEL_CHOICES).
constexpr int HMF2_LIST = 1112, B0_LIST = 1113, B1_LIST = 1119, TOPSIDE_LIST = 1110;
// The value boxes that go with the lists above, the same numbers the batch test reads: there 1151
// shows "312.5", 1152 "120.5" and 1153 "1.800" for the first record.
constexpr int HMF2_BOX = 1151, B0_BOX = 1152, B1_BOX = 1153;

// These two must stand above CASES. Objects like these are built at program start in the order of
// their definition, and the array copies them while it is being built.
const Options CCIR{.lists = {{id112::FOF2_LIST, "CCIR Model"}}};
// Used by the geographic world map only, so this choice of B0 is covered together with the full
// range of both variables.
const Options GULYAEVA_B0{.lists = {{B0_LIST, "Gulyaeva Formula"}}};

// The order here is the order in which the tests run and in which the rows are printed. A new case
// fails until its rows are in the table, with one failure for each item it makes. The range and
// step of a variable have to be entries of its lists, as they are chosen by their text.
const Case CASES[] = {
    {"start_and_exit", [](ProgramScript& p) { p.keep_first_dialog().exit(); }},
    // profiles and parameters over one variable
    single("ne_temperatures_ions_over_altitude_tabulated",
           {.topics = {1, 1, 1}, .tabulated = true, .v1 = {ALT, 100, 1000, 100}}),
    single("fn_tn_oplus_over_latitude", {.topics = {2, 2, 2}, .v1 = {LAT, -45, 45}}),
    single("tilt_zenith_ti_hplus_over_ut", {.topics = {18, 3, 3}, .v1 = {UT, 6, 18}}),
    single("tilt_azimuth_te_nplus_over_lt", {.topics = {19, 4, 4}, .v1 = {LT, 6, 18}}),
    single("ne_heplus_over_longitude_360", {.topics = {1, 0, 5}, .v1 = {LON360, 0, 90}}),
    single("ne_noplus_over_longitude_180", {.topics = {1, 0, 6}, .v1 = {LON180, -90, 90}}),
    single("fn_o2plus_over_altitude", {.topics = {2, 0, 7}, .v1 = {ALT, 200, 800}}),
    single("fof2_over_latitude_ccir", {.topics = {3, 0, 0}, .v1 = {LAT, -60, 60}}, CCIR),
    single("hmf2_over_longitude_360", {.topics = {4, 0, 0}, .v1 = {LON360, 90, 180}}),
    single("b0_over_ut", {.topics = {5, 0, 0}, .v1 = {UT, 0, 12}}),
    single("b1_over_lt", {.topics = {6, 0, 0}, .v1 = {LT, 9, 21}}),
    single("fof1_over_sunspot_number", {.topics = {7, 0, 0}, .v1 = {SSN, 0, 100}}),
    single("hmf1_over_latitude_tables_only",
           {.topics = {8, 0, 0}, .tabulated = true, .plotted = false, .v1 = {LAT, -30, 30, 5}}),
    single("c1d1_over_longitude_180", {.topics = {9, 0, 0}, .v1 = {LON180, -45, 45}}),
    single("foe_over_sunspot_number", {.topics = {10, 0, 0}, .v1 = {SSN, 50, 150}}),
    single("hme_over_ut", {.topics = {11, 0, 0}, .v1 = {UT, 3, 9}}),
    single("vw_over_lt", {.topics = {12, 0, 0}, .v1 = {LT, 0, 6}}),
    single("vd_over_latitude", {.topics = {13, 0, 0}, .v1 = {LAT, 0, 45}}),
    single("tec_over_ut", {.topics = {14, 0, 0}, .v1 = {UT, 12, 18}}),
    single("tec_bottom_over_lt", {.topics = {15, 0, 0}, .v1 = {LT, 12, 24}}),
    single("tec_top_over_sunspot_number", {.topics = {16, 0, 0}, .v1 = {SSN, 100, 200}}),
    single("any_more_over_latitude", {.topics = {20, 0, 0}, .v1 = {LAT, -15, 15}}),
    single("any_temperature_over_latitude", {.topics = {0, 5, 0}, .v1 = {LAT, 15, 60}}),
    single("any_ion_over_ut", {.topics = {0, 0, 8}, .v1 = {UT, 0, 6}}),
    single("ne_over_geomagnetic_latitude", {.geomagnetic = true, .topics = {1, 0, 0}, .v1 = {LAT, -60, 60}}),
    // the other model choices: typed layer values, the other topsides, the
    // storm model, the F1 probability, temperatures from typed densities and
    // the other ion composition
    single("typed_layers_vor_topside_over_latitude_tabulated",
           {.topics = {1, 0, 0}, .tabulated = true, .v1 = {LAT, -30, 30, 5}},
           {.lists = {{id112::FOF2_LIST, "User-input"}, {HMF2_LIST, "User-input"}, {B0_LIST, "User-input"},
                      {B1_LIST, "User-input"}, {TOPSIDE_LIST, "VOR-Model"}},
            .typed = {{id112::FOF2_BOX, "9.5"}, {HMF2_BOX, "320"}, {B0_BOX, "110"}, {B1_BOX, "2.5"}}}),
    single("storm_f1_probability_typed_densities_dys_over_altitude",
           {.topics = {1, 4, 6}, .tabulated = true, .v1 = {ALT, 100, 1000, 100}},
           {.lists = {{TOPSIDE_LIST, "QOR-79 topside"}, {id112::STORM_LIST, "Included"}, {id112::F1_PROB_LIST, "Included"},
                      {id112::TEMP_MODEL, "Related to User-input Ne"}, {id112::ION_MODEL, "Danilov-Yaichnikov-Smirnova"}},
            .typed = {{id112::NE300, "1.2e6"}, {id112::NE400, "8.0e5"}, {id112::NE600, "2.5e5"}}}),
    // one location and time
    single("point_of_every_group_tabulated", {.topics = {1, 1, 1}, .kind = 0, .tabulated = true}),
    single("point_fof2_typed_place_time_and_indices",
           {.typed = {{id101::LAT, "-12.5"}, {id101::LON, "35.0"}, {id101::UT_YEAR, "2004"}, {id101::UT_MONTH, "5"},
                      {id101::UT_DAY, "2"}, {id101::UT_HOUR, "9.5"}, {id101::SSN, "80"}},
            .user_indices = true,
            .topics = {3, 0, 0},
            .kind = 0}),
    // contours
    single("contour_ne_ti_heplus_over_altitude_and_latitude",
           {.topics = {1, 3, 5}, .kind = 2, .v1 = {ALT, 200, 500}, .v2 = {LAT, -15, 15}}),
    single("contour_fof2_over_latitude_and_ut", {.topics = {3, 0, 0}, .kind = 2, .v1 = {LAT, -15, 15}, .v2 = {UT, 6, 9}}),
    single("contour_hmf2_over_longitude_and_ut",
           {.topics = {4, 0, 0}, .kind = 2, .v1 = {LON180, -30, 30}, .v2 = {UT, 6, 8}}),
    single("contour_te_over_latitude_and_lt_tabulated",
           {.topics = {0, 4, 0}, .kind = 2, .tabulated = true, .v1 = {LAT, -30, 30, 15}, .v2 = {LT, 6, 12, 3}}),
    single("world_map_tec_geographic",
           {.topics = {14, 0, 0}, .kind = 2, .v1 = {LAT, -90, 90}, .v2 = {LON360, 0, 360}}, GULYAEVA_B0),
    single("world_map_fof2_geomagnetic_tabulated",
           {.geomagnetic = true, .topics = {3, 0, 0}, .kind = 2, .tabulated = true, .v1 = {LAT, -90, 90, 15},
            .v2 = {LON360, 0, 360, 30}}),
    // several runs in a row
    {"tec_to_height_then_ne_over_latitude",
     [](ProgramScript& p) {
       // Two runs in one program, the first with a typed altitude and topic 17, the second with
       // topic 1 over the same latitudes. The hashes at dialog2 belong to the first run and those
       // at dialog3 to the second, so an effect of the first run on the second shows in the "run2"
       // and "dialog3" rows.
       p.run({.typed = {{id101::ALT, "2000"}}, .topics = {17, 0, 0}, .v1 = {LAT, -30, 30}})
           .completed()
           .run({.topics = {1, 0, 0}, .v1 = {LAT, -30, 30}})
           .completed()
           .exit();
     }},
    {"failed_check_then_a_run",
     [](ProgramScript& p) {
       // a typed foF1 below foE, which rises with the sunspot number
       p.run({.topics = {1, 0, 0}, .v1 = {LAT, -90, 0}},
             {.lists = {{id112::FOF1_LIST, "User-input"}}, .typed = {{id112::FOF1_BOX, "3.3"}}})
           .failed()
           .run({.topics = {1, 0, 0}, .v1 = {LAT, -60, 60}}, {.lists = {{id112::FOF1_LIST, "Modeled"}}})
           .completed()
           .exit();
     }},
    {"index_error_then_a_run",
     [](ProgramScript& p) {
       // a year the solar indices cannot be predicted for: the first point stops the run
       p.run({.typed = {{id101::UT_YEAR, "2100"}}, .topics = {1, 0, 0}, .v1 = {LAT, -30, 30}})
           .failed()
           .run({.typed = {{id101::UT_YEAR, "2005"}}, .topics = {1, 0, 0}, .v1 = {LAT, -30, 30}})
           .completed()
           .exit();
     }},
    {"batch_of_two_records",
     [](ProgramScript& p) { p.batch_run(true).completed().batch_run(false).completed(); }, ProgramEnd::returned,
     [] { std::ofstream("TEMP.QTF") << batch_archive(); }},
};

// The golden table: case, item, hash.
struct GoldenRow {
  // The case name and the item together identify a row. The hash is kept as text and compared as
  // text, so its 16 digits must be written as the record writes them, in lower case and with
  // leading zeros.
  const char *name, *item, *hash;
};
// Declared here because the table stands at the end of the file, after the test that reads it.
// `extern` is needed: without it a const array would have to be defined on the spot. Its length is
// not known at this point, so sizeof cannot be used on it.
extern const GoldenRow GOLDEN[];
// Stands in for the length of the array, which the test cannot work out from the declaration
// above.
extern const std::size_t GOLDEN_SIZE;

// The case's program once, with `threads` grid threads, in a working
// directory that holds only the data and the case's input files.
GoldenRecord run_case(const Case& c, const std::string& threads) {
  // Both runs of a test share one working directory, so the files of the first must go before the
  // second starts; otherwise they would be found and hashed there. Removing a file that does not
  // exist is no error and just returns false.
  for (const char* f : {"QORLOG.DAT", "QORDEBUG.DAT", "TEMP.OUT", "TEMP.QTF"}) fs::remove(f);
  // Has to follow the removal, which would delete a TEMP.QTF written before it.
  if (c.files) c.files();
  // Set before the program starts, replacing any value already there. The environment belongs to
  // the whole process, so the value stays after this function returns; OutsideThreads puts the old
  // one back at the end of the test.
  setenv("QOR_THREADS", threads.c_str(), 1);
  GoldenRecord record;
  // Read for each run; when the variable is not set, the record only hashes and keeps nothing.
  if (const char* keep = std::getenv("QOR_GOLDEN_KEEP")) {
    record.keep_dir = keep;
    // The number of threads is part of the prefix so that the two runs of a case do not overwrite
    // each other: "start_and_exit.1." for the first and, with the default, "start_and_exit.4." for
    // the second.
    record.keep_prefix = std::string(c.name) + "." + threads + ".";
  }
  // Lives to the end of this function, past run_program, because the queued callbacks point to it.
  ProgramScript script(record);
  // Fills the queues of answers only. Every dialog, message box and mouse wait of the program has
  // to be provided for here, before run_program is called.
  c.script(script);
  // The program runs inside this call, and the lambda reads the message window's text at its end,
  // while that window can still be asked. EXPECT and not ASSERT, because ASSERT needs a function
  // without a return value, and the hashes are wanted even when the program ends in another way.
  EXPECT_EQ(test::run_program([&record] {
              record.add("end.message_text", test::hash_of(gui::window_text(gui::MESSAGE_UNIT)));
            }),
            c.end)
      << threads << " threads";
  // Hashed after the program has ended, so whatever it writes on its way out is included. In the
  // batch case that is the end of TEMP.OUT with the line about the broken record.
  record.files("end");
  return record;
}

// QOR_THREADS as the environment had it, given back when the test ends.
struct OutsideThreads {
  // Must be declared first: the two members below are initialized from it, and members are
  // initialized in order of declaration. The pointer is not used after that, because a later
  // setenv may make it invalid.
  const char* v = std::getenv("QOR_THREADS");
  // A copy of the text, taken before run_case changes the variable. A null pointer may not be
  // given to a string, hence the empty text in that case.
  const std::string outside = v ? v : "";
  // Tells a variable that is not set from one that is set to nothing; both have an empty
  // `outside`, but they are restored differently.
  const bool set = v != nullptr;
  // The number for the second run: "8" in the environment gives "8", while a variable that is
  // empty or not set gives "4".
  std::string many() const { return set && !outside.empty() ? outside : "4"; }
  // A destructor, so that the environment is restored also when an ASSERT leaves the test early.
  // Otherwise the next test would take this one's number of threads for the outside value.
  ~OutsideThreads() {
    if (set)
      setenv("QOR_THREADS", outside.c_str(), 1);
    else
      unsetenv("QOR_THREADS");
  }
};

// Holds no state of its own; it only gives the tests below a Case as parameter.
class Golden : public ::testing::TestWithParam<Case> {};

// Runs the case twice and checks two things apart from each other: that the number of threads
// makes no difference, and that the result is the one in the table. The first run, on one thread,
// is the reference for both, so a difference between threads is not reported a second time as a
// wrong table.
TEST_P(Golden, SameHashesOnOneThreadAndOnMany) {
  const Case& c = GetParam();
  // Must be created before the first run_case. After it the variable holds "1", and that would be
  // taken for the value from outside.
  const OutsideThreads outside;
  const std::string many = outside.many();
  // One directory serves both runs; run_case clears the files of the first before the second.
  test::WorkDir work;
  // The two programs run one after the other in this process, so anything the first leaves in
  // memory that changes the second also shows as a difference below.
  const GoldenRecord one = run_case(c, "1");
  const GoldenRecord more = run_case(c, many);

  // ASSERT, because the loop uses one index for both lists: with fewer items in `more` it would
  // read past the end.
  ASSERT_EQ(one.items().size(), more.items().size());
  // Item and hash are compared together and by position, so the same items in another order fail
  // as well.
  for (std::size_t i = 0; i < one.items().size(); ++i)
    EXPECT_EQ(one.items()[i], more.items()[i]) << "1 against " << many << " threads";

  // Done before the table is looked at, so new rows are printed even though the test then fails
  // against the old ones. The four blanks and the brace at the start of the line are what the grep
  // in the command above looks for.
  if (std::getenv("QOR_GOLDEN_PRINT"))
    for (const auto& [item, hash] : one.items()) std::printf("    {\"%s\", \"%s\", \"%s\"},\n", c.name, item.c_str(), hash.c_str());

  // The rows of this case only, by item. A second row for the same item replaces the first, and
  // the order of rows in the table does not matter for the check.
  std::map<std::string, std::string> golden;
  // Goes through the whole table for each case. The names are made into strings because comparing
  // the pointers would compare addresses.
  for (std::size_t i = 0; i < GOLDEN_SIZE; ++i)
    if (std::string(GOLDEN[i].name) == c.name) golden[GOLDEN[i].item] = GOLDEN[i].hash;
  // Takes each item made off the map, so that what is left afterwards are rows nobody made. Each
  // difference is reported by itself and the loop goes on, so one test run lists all the hashes
  // that changed in a case.
  for (const auto& [item, hash] : one.items()) {
    // Three outcomes: no row for the item, a row with another hash, or a match that passes
    // silently. A case missing from the table altogether gives the first outcome for every item.
    const auto it = golden.find(item);
    if (it == golden.end())
      ADD_FAILURE() << c.name << " " << item << ": not in the table; new hash " << hash;
    else if (it->second != hash)
      ADD_FAILURE() << c.name << " " << item << ": new hash " << hash << ", the table has " << it->second;
    // Erased after the messages, which still read the old hash through `it`. A row with a wrong
    // hash is erased too, so it is not reported again as not made.
    if (it != golden.end()) golden.erase(it);
  }
  // Catches an output that has disappeared, such as a window or a table page that is no longer
  // made. The loop above cannot see it, since it goes through the items that exist.
  for (const auto& [item, hash] : golden) ADD_FAILURE() << c.name << " " << item << ": in the table, not made";
}

// The last argument names each test after its case instead of its index, so one case can be run
// alone with a filter ending in, for example, "/start_and_exit". gtest stops on names that are
// repeated or hold other characters than letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The rows show which outputs a run makes. Windows 121, 122 and 123 go with topic groups 1, 2 and
// 3: the case with topics {0, 5, 0} has only win122. A run with plots off has pages but none of
// these windows. Rows are best replaced by printed ones, as each hash covers a whole file, text or
// picture and cannot be corrected by hand.
const GoldenRow GOLDEN[] = {
    {"start_and_exit", "dialog1.QORDEBUG.DAT", "cbf29ce484222325"},
    {"start_and_exit", "dialog1", "bf16f75b12c20af4"},
    {"start_and_exit", "end.message_text", "cbf29ce484222325"},
    {"start_and_exit", "end.QORDEBUG.DAT", "cbf29ce484222325"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.message_text", "cbf29ce484222325"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.message", "e7635279d73f523d"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.win121", "d0341799c0aa2cc1"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.win122", "73b5a793c138513a"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.win123", "ee2472a5056aaa4a"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.page1_text", "cc94aa964b56798f"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.page1", "6f1b4c2f7e876d80"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.page2_text", "c74dd80f7f3ba328"},
    {"ne_temperatures_ions_over_altitude_tabulated", "run1.page2", "7ddec93b58f156c7"},
    {"ne_temperatures_ions_over_altitude_tabulated", "dialog2.QORLOG.DAT", "ef30c31ccf8f0daf"},
    {"ne_temperatures_ions_over_altitude_tabulated", "dialog2.QORDEBUG.DAT", "a8e4e531237c8528"},
    {"ne_temperatures_ions_over_altitude_tabulated", "dialog2", "709d7c55590f84b5"},
    {"ne_temperatures_ions_over_altitude_tabulated", "end.message_text", "cbf29ce484222325"},
    {"ne_temperatures_ions_over_altitude_tabulated", "end.QORLOG.DAT", "ef30c31ccf8f0daf"},
    {"ne_temperatures_ions_over_altitude_tabulated", "end.QORDEBUG.DAT", "a8e4e531237c8528"},
    {"fn_tn_oplus_over_latitude", "run1.message_text", "cbf29ce484222325"},
    {"fn_tn_oplus_over_latitude", "run1.message", "4f6945f6b0b11c6d"},
    {"fn_tn_oplus_over_latitude", "run1.win121", "3b1e6e97c986599f"},
    {"fn_tn_oplus_over_latitude", "run1.win122", "fca01408939d607d"},
    {"fn_tn_oplus_over_latitude", "run1.win123", "03943a86e21303d3"},
    {"fn_tn_oplus_over_latitude", "dialog2.QORLOG.DAT", "8598a23c17b68430"},
    {"fn_tn_oplus_over_latitude", "dialog2.QORDEBUG.DAT", "eaaecc0565a9e85a"},
    {"fn_tn_oplus_over_latitude", "dialog2", "f8cfd76cbb083631"},
    {"fn_tn_oplus_over_latitude", "end.message_text", "cbf29ce484222325"},
    {"fn_tn_oplus_over_latitude", "end.QORLOG.DAT", "8598a23c17b68430"},
    {"fn_tn_oplus_over_latitude", "end.QORDEBUG.DAT", "eaaecc0565a9e85a"},
    {"tilt_zenith_ti_hplus_over_ut", "run1.message_text", "cbf29ce484222325"},
    {"tilt_zenith_ti_hplus_over_ut", "run1.message", "ec4ef8e5d7284943"},
    {"tilt_zenith_ti_hplus_over_ut", "run1.win121", "fb3e9a29c72fbb45"},
    {"tilt_zenith_ti_hplus_over_ut", "run1.win122", "2822121b233f9ecd"},
    {"tilt_zenith_ti_hplus_over_ut", "run1.win123", "68d77be5f38c8ba9"},
    {"tilt_zenith_ti_hplus_over_ut", "dialog2.QORLOG.DAT", "ecf2bcfb0f458d06"},
    {"tilt_zenith_ti_hplus_over_ut", "dialog2.QORDEBUG.DAT", "ceda803a92ac7516"},
    {"tilt_zenith_ti_hplus_over_ut", "dialog2", "87e0b64900427110"},
    {"tilt_zenith_ti_hplus_over_ut", "end.message_text", "cbf29ce484222325"},
    {"tilt_zenith_ti_hplus_over_ut", "end.QORLOG.DAT", "ecf2bcfb0f458d06"},
    {"tilt_zenith_ti_hplus_over_ut", "end.QORDEBUG.DAT", "ceda803a92ac7516"},
    {"tilt_azimuth_te_nplus_over_lt", "run1.message_text", "cbf29ce484222325"},
    {"tilt_azimuth_te_nplus_over_lt", "run1.message", "06a1243e31fda1ad"},
    {"tilt_azimuth_te_nplus_over_lt", "run1.win121", "e19c80f2b9b28b82"},
    {"tilt_azimuth_te_nplus_over_lt", "run1.win122", "62e2fdbbc3bf0f2e"},
    {"tilt_azimuth_te_nplus_over_lt", "run1.win123", "68d77be5f38c8ba9"},
    {"tilt_azimuth_te_nplus_over_lt", "dialog2.QORLOG.DAT", "0663d9e6bb859846"},
    {"tilt_azimuth_te_nplus_over_lt", "dialog2.QORDEBUG.DAT", "550d5a6a15c7ad02"},
    {"tilt_azimuth_te_nplus_over_lt", "dialog2", "ef5f0b1dd54a6e12"},
    {"tilt_azimuth_te_nplus_over_lt", "end.message_text", "cbf29ce484222325"},
    {"tilt_azimuth_te_nplus_over_lt", "end.QORLOG.DAT", "0663d9e6bb859846"},
    {"tilt_azimuth_te_nplus_over_lt", "end.QORDEBUG.DAT", "550d5a6a15c7ad02"},
    {"ne_heplus_over_longitude_360", "run1.message_text", "cbf29ce484222325"},
    {"ne_heplus_over_longitude_360", "run1.message", "fc52b5d0914d7499"},
    {"ne_heplus_over_longitude_360", "run1.win121", "7214323c0402e0b1"},
    {"ne_heplus_over_longitude_360", "run1.win123", "68d77be5f38c8ba9"},
    {"ne_heplus_over_longitude_360", "dialog2.QORLOG.DAT", "59fd93119f85cfe2"},
    {"ne_heplus_over_longitude_360", "dialog2.QORDEBUG.DAT", "f78cb5a2a54f1e17"},
    {"ne_heplus_over_longitude_360", "dialog2", "5c34b57d3a4459cb"},
    {"ne_heplus_over_longitude_360", "end.message_text", "cbf29ce484222325"},
    {"ne_heplus_over_longitude_360", "end.QORLOG.DAT", "59fd93119f85cfe2"},
    {"ne_heplus_over_longitude_360", "end.QORDEBUG.DAT", "f78cb5a2a54f1e17"},
    {"ne_noplus_over_longitude_180", "run1.message_text", "cbf29ce484222325"},
    {"ne_noplus_over_longitude_180", "run1.message", "d39d450c3833a90b"},
    {"ne_noplus_over_longitude_180", "run1.win121", "8776f0bd3072ff38"},
    {"ne_noplus_over_longitude_180", "run1.win123", "61c72f68712696dd"},
    {"ne_noplus_over_longitude_180", "dialog2.QORLOG.DAT", "98fc7920c1d190f7"},
    {"ne_noplus_over_longitude_180", "dialog2.QORDEBUG.DAT", "11f49a46f4958e82"},
    {"ne_noplus_over_longitude_180", "dialog2", "f2a8a81ccc4e1708"},
    {"ne_noplus_over_longitude_180", "end.message_text", "cbf29ce484222325"},
    {"ne_noplus_over_longitude_180", "end.QORLOG.DAT", "98fc7920c1d190f7"},
    {"ne_noplus_over_longitude_180", "end.QORDEBUG.DAT", "11f49a46f4958e82"},
    {"fn_o2plus_over_altitude", "run1.message_text", "cbf29ce484222325"},
    {"fn_o2plus_over_altitude", "run1.message", "5b22e1103c5d64cf"},
    {"fn_o2plus_over_altitude", "run1.win121", "b7e8b3de0d0e9d8c"},
    {"fn_o2plus_over_altitude", "run1.win123", "81e0c599cb2d02b8"},
    {"fn_o2plus_over_altitude", "dialog2.QORLOG.DAT", "2882fba035981db4"},
    {"fn_o2plus_over_altitude", "dialog2.QORDEBUG.DAT", "64d94f5ec5e6b10a"},
    {"fn_o2plus_over_altitude", "dialog2", "85c5adb5697e8e85"},
    {"fn_o2plus_over_altitude", "end.message_text", "cbf29ce484222325"},
    {"fn_o2plus_over_altitude", "end.QORLOG.DAT", "2882fba035981db4"},
    {"fn_o2plus_over_altitude", "end.QORDEBUG.DAT", "64d94f5ec5e6b10a"},
    {"fof2_over_latitude_ccir", "run1.message_text", "cbf29ce484222325"},
    {"fof2_over_latitude_ccir", "run1.message", "eaf69a80295d0bb3"},
    {"fof2_over_latitude_ccir", "run1.win121", "84d0aea4613952d0"},
    {"fof2_over_latitude_ccir", "dialog2.QORLOG.DAT", "31b82901e8f35ff8"},
    {"fof2_over_latitude_ccir", "dialog2.QORDEBUG.DAT", "b1173f8e01c75b9d"},
    {"fof2_over_latitude_ccir", "dialog2", "dac5ebbe51c7fa2b"},
    {"fof2_over_latitude_ccir", "end.message_text", "cbf29ce484222325"},
    {"fof2_over_latitude_ccir", "end.QORLOG.DAT", "31b82901e8f35ff8"},
    {"fof2_over_latitude_ccir", "end.QORDEBUG.DAT", "b1173f8e01c75b9d"},
    {"hmf2_over_longitude_360", "run1.message_text", "cbf29ce484222325"},
    {"hmf2_over_longitude_360", "run1.message", "1b7acad6e60ffe6d"},
    {"hmf2_over_longitude_360", "run1.win121", "e3d6e0e492d295e4"},
    {"hmf2_over_longitude_360", "dialog2.QORLOG.DAT", "cbae8cd749f0af4b"},
    {"hmf2_over_longitude_360", "dialog2.QORDEBUG.DAT", "676621520785c0b0"},
    {"hmf2_over_longitude_360", "dialog2", "81c3b3b199ced4c0"},
    {"hmf2_over_longitude_360", "end.message_text", "cbf29ce484222325"},
    {"hmf2_over_longitude_360", "end.QORLOG.DAT", "cbae8cd749f0af4b"},
    {"hmf2_over_longitude_360", "end.QORDEBUG.DAT", "676621520785c0b0"},
    {"b0_over_ut", "run1.message_text", "cbf29ce484222325"},
    {"b0_over_ut", "run1.message", "2fb987297c58a759"},
    {"b0_over_ut", "run1.win121", "95de0fe1f87467f3"},
    {"b0_over_ut", "dialog2.QORLOG.DAT", "4e013a6db15d3111"},
    {"b0_over_ut", "dialog2.QORDEBUG.DAT", "78dfb3f19d912d92"},
    {"b0_over_ut", "dialog2", "9c7a1729b3459ae5"},
    {"b0_over_ut", "end.message_text", "cbf29ce484222325"},
    {"b0_over_ut", "end.QORLOG.DAT", "4e013a6db15d3111"},
    {"b0_over_ut", "end.QORDEBUG.DAT", "78dfb3f19d912d92"},
    {"b1_over_lt", "run1.message_text", "cbf29ce484222325"},
    {"b1_over_lt", "run1.message", "f2496a0d9d1aae61"},
    {"b1_over_lt", "run1.win121", "0c3f5120101e7e81"},
    {"b1_over_lt", "dialog2.QORLOG.DAT", "4fd94b86fa81291c"},
    {"b1_over_lt", "dialog2.QORDEBUG.DAT", "a772cc1b4eb08466"},
    {"b1_over_lt", "dialog2", "1d05070779eaad86"},
    {"b1_over_lt", "end.message_text", "cbf29ce484222325"},
    {"b1_over_lt", "end.QORLOG.DAT", "4fd94b86fa81291c"},
    {"b1_over_lt", "end.QORDEBUG.DAT", "a772cc1b4eb08466"},
    {"fof1_over_sunspot_number", "run1.message_text", "cbf29ce484222325"},
    {"fof1_over_sunspot_number", "run1.message", "3d255256e5e792bd"},
    {"fof1_over_sunspot_number", "run1.win121", "5345e085a73906b1"},
    {"fof1_over_sunspot_number", "dialog2.QORLOG.DAT", "299a67d4f07a7d63"},
    {"fof1_over_sunspot_number", "dialog2.QORDEBUG.DAT", "0632e3e6190288c2"},
    {"fof1_over_sunspot_number", "dialog2", "0b2c9f6370e7f4c6"},
    {"fof1_over_sunspot_number", "end.message_text", "cbf29ce484222325"},
    {"fof1_over_sunspot_number", "end.QORLOG.DAT", "299a67d4f07a7d63"},
    {"fof1_over_sunspot_number", "end.QORDEBUG.DAT", "0632e3e6190288c2"},
    {"hmf1_over_latitude_tables_only", "run1.message_text", "cbf29ce484222325"},
    {"hmf1_over_latitude_tables_only", "run1.message", "68c034d312ad3751"},
    {"hmf1_over_latitude_tables_only", "run1.page1_text", "51aa2cee53442eaa"},
    {"hmf1_over_latitude_tables_only", "run1.page1", "1fdc04a700e772ac"},
    {"hmf1_over_latitude_tables_only", "run1.page2_text", "832e2b6672dc0335"},
    {"hmf1_over_latitude_tables_only", "run1.page2", "3d589f4b94b20c92"},
    {"hmf1_over_latitude_tables_only", "dialog2.QORLOG.DAT", "790cb83cebe012e9"},
    {"hmf1_over_latitude_tables_only", "dialog2.QORDEBUG.DAT", "79fe641d022a0f35"},
    {"hmf1_over_latitude_tables_only", "dialog2", "1ed9d18c6ca4d56d"},
    {"hmf1_over_latitude_tables_only", "end.message_text", "cbf29ce484222325"},
    {"hmf1_over_latitude_tables_only", "end.QORLOG.DAT", "790cb83cebe012e9"},
    {"hmf1_over_latitude_tables_only", "end.QORDEBUG.DAT", "79fe641d022a0f35"},
    {"c1d1_over_longitude_180", "run1.message_text", "cbf29ce484222325"},
    {"c1d1_over_longitude_180", "run1.message", "f0a55316e9d48f3f"},
    {"c1d1_over_longitude_180", "run1.win121", "835b65af4c30ca5c"},
    {"c1d1_over_longitude_180", "dialog2.QORLOG.DAT", "aa0c3ed892632f49"},
    {"c1d1_over_longitude_180", "dialog2.QORDEBUG.DAT", "e454b06157c7d4fd"},
    {"c1d1_over_longitude_180", "dialog2", "ce50412da1142657"},
    {"c1d1_over_longitude_180", "end.message_text", "cbf29ce484222325"},
    {"c1d1_over_longitude_180", "end.QORLOG.DAT", "aa0c3ed892632f49"},
    {"c1d1_over_longitude_180", "end.QORDEBUG.DAT", "e454b06157c7d4fd"},
    {"foe_over_sunspot_number", "run1.message_text", "cbf29ce484222325"},
    {"foe_over_sunspot_number", "run1.message", "084b2e90832bb9b1"},
    {"foe_over_sunspot_number", "run1.win121", "210ee25d29ee973f"},
    {"foe_over_sunspot_number", "dialog2.QORLOG.DAT", "9638b24b4508ea0d"},
    {"foe_over_sunspot_number", "dialog2.QORDEBUG.DAT", "fb3dce1b06452332"},
    {"foe_over_sunspot_number", "dialog2", "d998bce641d3cda3"},
    {"foe_over_sunspot_number", "end.message_text", "cbf29ce484222325"},
    {"foe_over_sunspot_number", "end.QORLOG.DAT", "9638b24b4508ea0d"},
    {"foe_over_sunspot_number", "end.QORDEBUG.DAT", "fb3dce1b06452332"},
    {"hme_over_ut", "run1.message_text", "cbf29ce484222325"},
    {"hme_over_ut", "run1.message", "4948ba3e0aa56ea1"},
    {"hme_over_ut", "run1.win121", "c489bece45b3ffbd"},
    {"hme_over_ut", "dialog2.QORLOG.DAT", "1361a7440ed261ae"},
    {"hme_over_ut", "dialog2.QORDEBUG.DAT", "957c9ba9ae7f634b"},
    {"hme_over_ut", "dialog2", "5a31eebc1782bb0c"},
    {"hme_over_ut", "end.message_text", "cbf29ce484222325"},
    {"hme_over_ut", "end.QORLOG.DAT", "1361a7440ed261ae"},
    {"hme_over_ut", "end.QORDEBUG.DAT", "957c9ba9ae7f634b"},
    {"vw_over_lt", "run1.message_text", "cbf29ce484222325"},
    {"vw_over_lt", "run1.message", "1ef92fd720fd21d5"},
    {"vw_over_lt", "run1.win121", "391d1e8349051f93"},
    {"vw_over_lt", "dialog2.QORLOG.DAT", "55b89fa0483dcda1"},
    {"vw_over_lt", "dialog2.QORDEBUG.DAT", "808473982749405b"},
    {"vw_over_lt", "dialog2", "285c940653ea05c3"},
    {"vw_over_lt", "end.message_text", "cbf29ce484222325"},
    {"vw_over_lt", "end.QORLOG.DAT", "55b89fa0483dcda1"},
    {"vw_over_lt", "end.QORDEBUG.DAT", "808473982749405b"},
    {"vd_over_latitude", "run1.message_text", "cbf29ce484222325"},
    {"vd_over_latitude", "run1.message", "8a9842dc158e9bdf"},
    {"vd_over_latitude", "run1.win121", "447e09fca996d1bb"},
    {"vd_over_latitude", "dialog2.QORLOG.DAT", "0891be5e3737bb3a"},
    {"vd_over_latitude", "dialog2.QORDEBUG.DAT", "fa356279adc2eb16"},
    {"vd_over_latitude", "dialog2", "258aef25b078efbc"},
    {"vd_over_latitude", "end.message_text", "cbf29ce484222325"},
    {"vd_over_latitude", "end.QORLOG.DAT", "0891be5e3737bb3a"},
    {"vd_over_latitude", "end.QORDEBUG.DAT", "fa356279adc2eb16"},
    {"tec_over_ut", "run1.message_text", "cbf29ce484222325"},
    {"tec_over_ut", "run1.message", "fad066d038c5769f"},
    {"tec_over_ut", "run1.win121", "83f1ee16a297bf46"},
    {"tec_over_ut", "dialog2.QORLOG.DAT", "091189c45a9efe5a"},
    {"tec_over_ut", "dialog2.QORDEBUG.DAT", "913b09481de4f52a"},
    {"tec_over_ut", "dialog2", "d3f3f01b2d0167c5"},
    {"tec_over_ut", "end.message_text", "cbf29ce484222325"},
    {"tec_over_ut", "end.QORLOG.DAT", "091189c45a9efe5a"},
    {"tec_over_ut", "end.QORDEBUG.DAT", "913b09481de4f52a"},
    {"tec_bottom_over_lt", "run1.message_text", "cbf29ce484222325"},
    {"tec_bottom_over_lt", "run1.message", "19025bc779849ef5"},
    {"tec_bottom_over_lt", "run1.win121", "50dfed163aa61685"},
    {"tec_bottom_over_lt", "dialog2.QORLOG.DAT", "e8147b1af93a7a19"},
    {"tec_bottom_over_lt", "dialog2.QORDEBUG.DAT", "0ef0d37dd3661bd5"},
    {"tec_bottom_over_lt", "dialog2", "3b52ed548fab60a6"},
    {"tec_bottom_over_lt", "end.message_text", "cbf29ce484222325"},
    {"tec_bottom_over_lt", "end.QORLOG.DAT", "e8147b1af93a7a19"},
    {"tec_bottom_over_lt", "end.QORDEBUG.DAT", "0ef0d37dd3661bd5"},
    {"tec_top_over_sunspot_number", "run1.message_text", "cbf29ce484222325"},
    {"tec_top_over_sunspot_number", "run1.message", "5ef06eec8da41ad1"},
    {"tec_top_over_sunspot_number", "run1.win121", "5f6d8e7afcd31c2a"},
    {"tec_top_over_sunspot_number", "dialog2.QORLOG.DAT", "40195b699de5332a"},
    {"tec_top_over_sunspot_number", "dialog2.QORDEBUG.DAT", "458c5b9e095e94a2"},
    {"tec_top_over_sunspot_number", "dialog2", "cf182cfc7e5adf51"},
    {"tec_top_over_sunspot_number", "end.message_text", "cbf29ce484222325"},
    {"tec_top_over_sunspot_number", "end.QORLOG.DAT", "40195b699de5332a"},
    {"tec_top_over_sunspot_number", "end.QORDEBUG.DAT", "458c5b9e095e94a2"},
    {"any_more_over_latitude", "run1.message_text", "cbf29ce484222325"},
    {"any_more_over_latitude", "run1.message", "3cefa89d610693b9"},
    {"any_more_over_latitude", "run1.win121", "5637d7a12d547cbf"},
    {"any_more_over_latitude", "dialog2.QORLOG.DAT", "49e3908643733eb3"},
    {"any_more_over_latitude", "dialog2.QORDEBUG.DAT", "90676d4a105059d1"},
    {"any_more_over_latitude", "dialog2", "3dd1b129601cfadb"},
    {"any_more_over_latitude", "end.message_text", "cbf29ce484222325"},
    {"any_more_over_latitude", "end.QORLOG.DAT", "49e3908643733eb3"},
    {"any_more_over_latitude", "end.QORDEBUG.DAT", "90676d4a105059d1"},
    {"any_temperature_over_latitude", "run1.message_text", "cbf29ce484222325"},
    {"any_temperature_over_latitude", "run1.message", "c70b5052f8db1689"},
    {"any_temperature_over_latitude", "run1.win122", "68d77be5f38c8ba9"},
    {"any_temperature_over_latitude", "dialog2.QORLOG.DAT", "18101cfbdb88e7d6"},
    {"any_temperature_over_latitude", "dialog2.QORDEBUG.DAT", "bce66d2d5e5d319a"},
    {"any_temperature_over_latitude", "dialog2", "39a0ea5af15f09df"},
    {"any_temperature_over_latitude", "end.message_text", "cbf29ce484222325"},
    {"any_temperature_over_latitude", "end.QORLOG.DAT", "18101cfbdb88e7d6"},
    {"any_temperature_over_latitude", "end.QORDEBUG.DAT", "bce66d2d5e5d319a"},
    {"any_ion_over_ut", "run1.message_text", "cbf29ce484222325"},
    {"any_ion_over_ut", "run1.message", "1e8f4980ea40ad01"},
    {"any_ion_over_ut", "run1.win123", "68d77be5f38c8ba9"},
    {"any_ion_over_ut", "dialog2.QORLOG.DAT", "09b7b7f054e1d4ab"},
    {"any_ion_over_ut", "dialog2.QORDEBUG.DAT", "f52773eea2ba503d"},
    {"any_ion_over_ut", "dialog2", "8f7d17e8e924e7d2"},
    {"any_ion_over_ut", "end.message_text", "cbf29ce484222325"},
    {"any_ion_over_ut", "end.QORLOG.DAT", "09b7b7f054e1d4ab"},
    {"any_ion_over_ut", "end.QORDEBUG.DAT", "f52773eea2ba503d"},
    {"ne_over_geomagnetic_latitude", "run1.message_text", "cbf29ce484222325"},
    {"ne_over_geomagnetic_latitude", "run1.message", "a0a0145a031b0271"},
    {"ne_over_geomagnetic_latitude", "run1.win121", "196d115bde130032"},
    {"ne_over_geomagnetic_latitude", "dialog2.QORLOG.DAT", "c3546366c4af497c"},
    {"ne_over_geomagnetic_latitude", "dialog2.QORDEBUG.DAT", "52f8c887ab8de598"},
    {"ne_over_geomagnetic_latitude", "dialog2", "d62f12b500568b3d"},
    {"ne_over_geomagnetic_latitude", "end.message_text", "cbf29ce484222325"},
    {"ne_over_geomagnetic_latitude", "end.QORLOG.DAT", "c3546366c4af497c"},
    {"ne_over_geomagnetic_latitude", "end.QORDEBUG.DAT", "52f8c887ab8de598"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.message_text", "cbf29ce484222325"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.message", "04bc616d17f8c7ff"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.win121", "61e8a56f691d57f5"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.page1_text", "055a2709ff36ba48"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.page1", "b12813f570166584"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.page2_text", "d0e2b684563db74a"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "run1.page2", "c25763fabc2ec85b"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "dialog2.QORLOG.DAT", "e2d51712af150c10"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "dialog2.QORDEBUG.DAT", "662cb66fc2e464b5"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "dialog2", "4a02ba668a03cb2a"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "end.message_text", "cbf29ce484222325"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "end.QORLOG.DAT", "e2d51712af150c10"},
    {"typed_layers_vor_topside_over_latitude_tabulated", "end.QORDEBUG.DAT", "662cb66fc2e464b5"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.message_text", "cbf29ce484222325"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.message", "6e34c16f1d533cb5"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.win121", "ca6ed5f969cfca65"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.win122", "69dab5145ab64703"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.win123", "1c0e76b83756abee"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.page1_text", "807b922d7cf73455"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.page1", "f8b28d8fe08c8ee5"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.page2_text", "5e7e26d9f2308b62"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "run1.page2", "b5aa9cbdbca3f515"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "dialog2.QORLOG.DAT", "90fca432d778d6ce"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "dialog2.QORDEBUG.DAT", "f7a3e9c47fcab2e3"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "dialog2", "a3187f92adfab70b"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "end.message_text", "cbf29ce484222325"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "end.QORLOG.DAT", "90fca432d778d6ce"},
    {"storm_f1_probability_typed_densities_dys_over_altitude", "end.QORDEBUG.DAT", "f7a3e9c47fcab2e3"},
    {"point_of_every_group_tabulated", "run1.message_text", "cbf29ce484222325"},
    {"point_of_every_group_tabulated", "run1.message", "dbbe31b2272a24bf"},
    {"point_of_every_group_tabulated", "run1.win121", "72f9183597a38c2c"},
    {"point_of_every_group_tabulated", "run1.win122", "1ffa4127255c1a9e"},
    {"point_of_every_group_tabulated", "run1.win123", "bbd4adce32c1cd8b"},
    {"point_of_every_group_tabulated", "dialog2.QORLOG.DAT", "9b4ab25b76d70b58"},
    {"point_of_every_group_tabulated", "dialog2.QORDEBUG.DAT", "7499b2976f84a864"},
    {"point_of_every_group_tabulated", "dialog2", "36d445c6d3bbca3a"},
    {"point_of_every_group_tabulated", "end.message_text", "cbf29ce484222325"},
    {"point_of_every_group_tabulated", "end.QORLOG.DAT", "9b4ab25b76d70b58"},
    {"point_of_every_group_tabulated", "end.QORDEBUG.DAT", "7499b2976f84a864"},
    {"point_fof2_typed_place_time_and_indices", "run1.message_text", "cbf29ce484222325"},
    {"point_fof2_typed_place_time_and_indices", "run1.message", "2f92d8d0bb0a6e81"},
    {"point_fof2_typed_place_time_and_indices", "run1.win121", "badde6705118f6b9"},
    {"point_fof2_typed_place_time_and_indices", "dialog2.QORLOG.DAT", "db17d1fea9fa492d"},
    {"point_fof2_typed_place_time_and_indices", "dialog2.QORDEBUG.DAT", "1c82818991980ff9"},
    {"point_fof2_typed_place_time_and_indices", "dialog2", "d874d86f0e94ff00"},
    {"point_fof2_typed_place_time_and_indices", "end.message_text", "cbf29ce484222325"},
    {"point_fof2_typed_place_time_and_indices", "end.QORLOG.DAT", "db17d1fea9fa492d"},
    {"point_fof2_typed_place_time_and_indices", "end.QORDEBUG.DAT", "1c82818991980ff9"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "run1.message_text", "cbf29ce484222325"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "run1.message", "feb956573706aff5"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "run1.win121", "34a186df8f4233d1"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "run1.win122", "c74e777d12011c3d"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "run1.win123", "60f8ff1652988cf7"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "dialog2.QORLOG.DAT", "cd441bedcf58c406"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "dialog2.QORDEBUG.DAT", "13585c1ade334839"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "dialog2", "5b9d53e16a65df44"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "end.message_text", "cbf29ce484222325"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "end.QORLOG.DAT", "cd441bedcf58c406"},
    {"contour_ne_ti_heplus_over_altitude_and_latitude", "end.QORDEBUG.DAT", "13585c1ade334839"},
    {"contour_fof2_over_latitude_and_ut", "run1.message_text", "cbf29ce484222325"},
    {"contour_fof2_over_latitude_and_ut", "run1.message", "aa94282bd2421729"},
    {"contour_fof2_over_latitude_and_ut", "run1.win121", "cb425de1fc9d1840"},
    {"contour_fof2_over_latitude_and_ut", "dialog2.QORLOG.DAT", "cc9ba6b909f197dc"},
    {"contour_fof2_over_latitude_and_ut", "dialog2.QORDEBUG.DAT", "e247447add0876c2"},
    {"contour_fof2_over_latitude_and_ut", "dialog2", "1cbc49767caa244f"},
    {"contour_fof2_over_latitude_and_ut", "end.message_text", "cbf29ce484222325"},
    {"contour_fof2_over_latitude_and_ut", "end.QORLOG.DAT", "cc9ba6b909f197dc"},
    {"contour_fof2_over_latitude_and_ut", "end.QORDEBUG.DAT", "e247447add0876c2"},
    {"contour_hmf2_over_longitude_and_ut", "run1.message_text", "cbf29ce484222325"},
    {"contour_hmf2_over_longitude_and_ut", "run1.message", "4dd9e22aea4e3641"},
    {"contour_hmf2_over_longitude_and_ut", "run1.win121", "459d3ca23e8a6cd0"},
    {"contour_hmf2_over_longitude_and_ut", "dialog2.QORLOG.DAT", "81e3f92bce0adac0"},
    {"contour_hmf2_over_longitude_and_ut", "dialog2.QORDEBUG.DAT", "73374f12a67a1ad9"},
    {"contour_hmf2_over_longitude_and_ut", "dialog2", "87e320a9114ab9b2"},
    {"contour_hmf2_over_longitude_and_ut", "end.message_text", "cbf29ce484222325"},
    {"contour_hmf2_over_longitude_and_ut", "end.QORLOG.DAT", "81e3f92bce0adac0"},
    {"contour_hmf2_over_longitude_and_ut", "end.QORDEBUG.DAT", "73374f12a67a1ad9"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.message_text", "cbf29ce484222325"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.message", "f330a80f66cc2a31"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.win122", "73035739e2de4177"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.page1_text", "3f19677863290a9c"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.page1", "6f7eefe164dd097a"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.page2_text", "836618bb5e9e4ee9"},
    {"contour_te_over_latitude_and_lt_tabulated", "run1.page2", "6848bebce18bf7dd"},
    {"contour_te_over_latitude_and_lt_tabulated", "dialog2.QORLOG.DAT", "012c514298de94a6"},
    {"contour_te_over_latitude_and_lt_tabulated", "dialog2.QORDEBUG.DAT", "c40bc4b9e317df72"},
    {"contour_te_over_latitude_and_lt_tabulated", "dialog2", "f310c30a07d54dfd"},
    {"contour_te_over_latitude_and_lt_tabulated", "end.message_text", "cbf29ce484222325"},
    {"contour_te_over_latitude_and_lt_tabulated", "end.QORLOG.DAT", "012c514298de94a6"},
    {"contour_te_over_latitude_and_lt_tabulated", "end.QORDEBUG.DAT", "c40bc4b9e317df72"},
    {"world_map_tec_geographic", "run1.message_text", "cbf29ce484222325"},
    {"world_map_tec_geographic", "run1.message", "74a4ce0d23a9d9d3"},
    {"world_map_tec_geographic", "run1.win121", "1f8964b3c16c1f3a"},
    {"world_map_tec_geographic", "dialog2.QORLOG.DAT", "9d2fbcf3ce49920c"},
    {"world_map_tec_geographic", "dialog2.QORDEBUG.DAT", "88f6a6cec46f7127"},
    {"world_map_tec_geographic", "dialog2", "f5b5f036b4c9b2f3"},
    {"world_map_tec_geographic", "end.message_text", "cbf29ce484222325"},
    {"world_map_tec_geographic", "end.QORLOG.DAT", "9d2fbcf3ce49920c"},
    {"world_map_tec_geographic", "end.QORDEBUG.DAT", "88f6a6cec46f7127"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.message_text", "cbf29ce484222325"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.message", "c3fe938e2d7db98f"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.win121", "d3e200415ef10612"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page1_text", "36e1db626d4e5ff1"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page1", "9505a4ddb7de9d80"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page2_text", "bb03e5e220033e77"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page2", "454ae50b06d76365"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page3_text", "5b3d9fa1d8a96150"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page3", "320d99c6687884d4"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page4_text", "46e7df46a2893929"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page4", "c54937cb9b343ae0"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page5_text", "5627f6148a7125fa"},
    {"world_map_fof2_geomagnetic_tabulated", "run1.page5", "739f7e999dafd831"},
    {"world_map_fof2_geomagnetic_tabulated", "dialog2.QORLOG.DAT", "81ec6fd390df3870"},
    {"world_map_fof2_geomagnetic_tabulated", "dialog2.QORDEBUG.DAT", "c7117d37633411bd"},
    {"world_map_fof2_geomagnetic_tabulated", "dialog2", "292879c70a6e77f1"},
    {"world_map_fof2_geomagnetic_tabulated", "end.message_text", "cbf29ce484222325"},
    {"world_map_fof2_geomagnetic_tabulated", "end.QORLOG.DAT", "81ec6fd390df3870"},
    {"world_map_fof2_geomagnetic_tabulated", "end.QORDEBUG.DAT", "c7117d37633411bd"},
    {"tec_to_height_then_ne_over_latitude", "run1.message_text", "cbf29ce484222325"},
    {"tec_to_height_then_ne_over_latitude", "run1.message", "a50f78a058533549"},
    {"tec_to_height_then_ne_over_latitude", "run1.win121", "20ebc297d0c47ebd"},
    {"tec_to_height_then_ne_over_latitude", "dialog2.QORLOG.DAT", "5a1d33bb799d6bc4"},
    {"tec_to_height_then_ne_over_latitude", "dialog2.QORDEBUG.DAT", "d8d2c7519832a51d"},
    {"tec_to_height_then_ne_over_latitude", "dialog2", "4487861fbd626bfa"},
    {"tec_to_height_then_ne_over_latitude", "run2.message_text", "cbf29ce484222325"},
    {"tec_to_height_then_ne_over_latitude", "run2.message", "635920ef3587fca1"},
    {"tec_to_height_then_ne_over_latitude", "run2.win121", "65f3388ebb54cced"},
    {"tec_to_height_then_ne_over_latitude", "dialog3.QORLOG.DAT", "ef48062248254f2a"},
    {"tec_to_height_then_ne_over_latitude", "dialog3.QORDEBUG.DAT", "252d30e9b256fb5b"},
    {"tec_to_height_then_ne_over_latitude", "dialog3", "dd476c82ee39bfc8"},
    {"tec_to_height_then_ne_over_latitude", "end.message_text", "cbf29ce484222325"},
    {"tec_to_height_then_ne_over_latitude", "end.QORLOG.DAT", "ef48062248254f2a"},
    {"tec_to_height_then_ne_over_latitude", "end.QORDEBUG.DAT", "252d30e9b256fb5b"},
    {"failed_check_then_a_run", "run1.error", "65b690094b2d6ac8"},
    {"failed_check_then_a_run", "run1.message_text", "cbf29ce484222325"},
    {"failed_check_then_a_run", "run1.message", "a8d0f78c18b09027"},
    {"failed_check_then_a_run", "dialog2.QORLOG.DAT", "cba449a00b8ef79a"},
    {"failed_check_then_a_run", "dialog2.QORDEBUG.DAT", "7e47bb4160d53d4a"},
    {"failed_check_then_a_run", "dialog2", "2922ebf4e78b2b4c"},
    {"failed_check_then_a_run", "run2.message_text", "cbf29ce484222325"},
    {"failed_check_then_a_run", "run2.message", "a0a0145a031b0271"},
    {"failed_check_then_a_run", "run2.win121", "45cfffdde0825e17"},
    {"failed_check_then_a_run", "dialog3.QORLOG.DAT", "3e1ce095f58139fe"},
    {"failed_check_then_a_run", "dialog3.QORDEBUG.DAT", "4a141093d4e6958f"},
    {"failed_check_then_a_run", "dialog3", "f995e5d421051cf2"},
    {"failed_check_then_a_run", "end.message_text", "cbf29ce484222325"},
    {"failed_check_then_a_run", "end.QORLOG.DAT", "3e1ce095f58139fe"},
    {"failed_check_then_a_run", "end.QORDEBUG.DAT", "4a141093d4e6958f"},
    {"index_error_then_a_run", "run1.error", "21ec0ef2211312f2"},
    {"index_error_then_a_run", "run1.message_text", "cbf29ce484222325"},
    {"index_error_then_a_run", "run1.message", "a9ee76e72b1439bb"},
    {"index_error_then_a_run", "dialog2.QORLOG.DAT", "1c110c5e13687b7b"},
    {"index_error_then_a_run", "dialog2.QORDEBUG.DAT", "ad54681795177be0"},
    {"index_error_then_a_run", "dialog2", "aa3225379577df9b"},
    {"index_error_then_a_run", "run2.message_text", "cbf29ce484222325"},
    {"index_error_then_a_run", "run2.message", "635920ef3587fca1"},
    {"index_error_then_a_run", "run2.win121", "4a1c4e21263d5c67"},
    {"index_error_then_a_run", "dialog3.QORLOG.DAT", "6c910444849e2ea3"},
    {"index_error_then_a_run", "dialog3.QORDEBUG.DAT", "f9373d10d9ae3790"},
    {"index_error_then_a_run", "dialog3", "506de7c755c3258d"},
    {"index_error_then_a_run", "end.message_text", "cbf29ce484222325"},
    {"index_error_then_a_run", "end.QORLOG.DAT", "6c910444849e2ea3"},
    {"index_error_then_a_run", "end.QORDEBUG.DAT", "f9373d10d9ae3790"},
    {"batch_of_two_records", "dialog1.QORDEBUG.DAT", "cbf29ce484222325"},
    {"batch_of_two_records", "dialog1.TEMP.OUT", "cbf29ce484222325"},
    {"batch_of_two_records", "dialog1", "89e32eb6ee3f42a6"},
    {"batch_of_two_records", "run1.message_text", "cbf29ce484222325"},
    {"batch_of_two_records", "run1.message", "2803c38d8c20222b"},
    {"batch_of_two_records", "run1.win121", "9abc2f4b4ca6499b"},
    {"batch_of_two_records", "dialog2.QORLOG.DAT", "7f42f03358d51585"},
    {"batch_of_two_records", "dialog2.QORDEBUG.DAT", "ebd1b0fe6e7d531e"},
    {"batch_of_two_records", "dialog2.TEMP.OUT", "f823f9eca4e0c6d8"},
    {"batch_of_two_records", "dialog2", "9778fe277ea081a3"},
    {"batch_of_two_records", "run2.message_text", "cbf29ce484222325"},
    {"batch_of_two_records", "run2.message", "2803c38d8c20222b"},
    {"batch_of_two_records", "run2.win121", "f79e54431df0c903"},
    {"batch_of_two_records", "end.message_text", "64e30509e3c58eb0"},
    {"batch_of_two_records", "end.QORLOG.DAT", "735e205bd9a49000"},
    {"batch_of_two_records", "end.QORDEBUG.DAT", "33c04b5cd357438d"},
    {"batch_of_two_records", "end.TEMP.OUT", "508185ed6a48c4cd"},
};
// Taken from the array itself, so rows can be added or removed without a count to keep up. It has
// to stand below the table, where the length is known.
const std::size_t GOLDEN_SIZE = std::size(GOLDEN);

}  // namespace
}  // namespace qor
