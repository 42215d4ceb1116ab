// The model-options dialog: lists by topic item, markers, typed values and
// their checks, "GO BACK", the conversion scale; and the notice of dialog 118.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/vocabulary.h"
#include "dialogs/dialog2_ids.h"
#include "dialogs/resources.h"
#include "dialogs/vocabulary.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qor {
namespace {

using namespace id112;
using gui::scripted::answer_dialog;
using test::DialogScript;
using test::item;
using test::text;
using test::title;
using ctl::enabled;
using ctl::num_items;
using ctl::selection;

// Each test starts from the values of test::start_values plus one topic and one variable name. S
// refers to the global SETTINGS, not to a copy, so what a test writes through S is what the dialog
// run reads, and the results are read back the same way.
class Dialog2 : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_values(memories);
    S.TOPICNAME(1) = TOPIC_ITEMS(1, 1);
    S.VAR1NAME = "ALTITUDE (km)";
  }
  Settings& S = SETTINGS;
  DialogMemories memories;
};

// These two take a slot number to its list control and its value box. As namespace functions they
// can be called from the inspect lambdas that capture nothing.
int list_of(int k) { return MODEL_CHOICES(k).list; }
int box_of(int k) { return MODEL_CHOICES(k).value_box; }

TEST_F(Dialog2, ListsEnabledByTopicItemAndTheirMarkers) {
  using namespace slot;
  // For each topic-1 item, the slots whose lists must be enabled; a slot left out must be
  // disabled. F1_FORMULA is in no row, because it is checked by its fixed option and text further
  // down.
  const std::map<int32_t, std::vector<int>> cases = {
      {topic1::NE, {FOF2, HMF2, B0, B1, FOF1, C1D1, FOE, HME, TOPSIDE, STORM, F1_PROBABILITY}},
      {topic1::TILT_AZIMUTH, {FOF2, HMF2, B0, B1, FOF1, C1D1, FOE, HME, TOPSIDE, STORM, F1_PROBABILITY}},
      {topic1::HMF1, {FOF2, HMF2, B0, B1, FOF1, C1D1, FOE, HME, STORM, F1_PROBABILITY}},
      {topic1::FOF2, {FOF2, STORM}},
      {topic1::HMF2, {FOF2, HMF2, STORM, FOE}},
      {topic1::B0, {B0}},
      {topic1::B1, {B1}},
      {topic1::FOF1, {FOF1, F1_PROBABILITY, FOF2, STORM, FOE}},
      {topic1::C1D1, {FOF1, F1_PROBABILITY, FOF2, STORM, FOE, C1D1}},
      {topic1::FOE, {FOE}},
      {topic1::HME, {HME}},
      {topic1::VD, {FOE, HME}},
  };
  for (const auto& [t1, on] : cases) {
    SCOPED_TRACE(testing::Message() << "topic-1 item " << t1);
    // The passes share SETTINGS and memories, and each run writes options, texts and markers
    // there, so the start values are set again before the next topic item goes in. The item must
    // be set after this call, or the call could undo it.
    test::start_values(memories);
    S.TOPIC_TYPE(1) = t1;
    answer_dialog(112, DialogScript()
                           .inspect([on = on](dlg::Dialog& d) {
                             for (int k = 1; k <= 12; ++k) {
                               // This slot has list number 0 in MODEL_CHOICES, so there is no
                               // control whose state could be asked.
                               if (k == F1_FORMULA) continue;
                               const bool want = std::find(on.begin(), on.end(), k) != on.end();
                               EXPECT_EQ(enabled(d, list_of(k)), want) << "slot " << k;
                             }
                           })
                           .press(OK));
    EXPECT_EQ(test::run_dialog2(memories), OK);
    // A marker is 0 where the slot is needed and NOT_NEEDED elsewhere: for topic1::HMF2 the foF2
    // marker is 0 and the B0 marker NOT_NEEDED. The capture is written as an initialiser because
    // C++17 lambdas cannot capture a structured binding by its name alone.
    auto needed = [&on = on](int k) { return std::find(on.begin(), on.end(), k) != on.end() ? 0.0f : NOT_NEEDED; };
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.foF2, needed(FOF2));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.hmF2, needed(HMF2));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.B0, needed(B0));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.B1, needed(B1));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.foF1, needed(FOF1));
    // One slot sets two markers here: C1 and D1F1 are needed together or not at all.
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.C1, needed(C1D1));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.D1F1, needed(C1D1));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.foE, needed(FOE));
    EXPECT_EQ(SETTINGS.LAYER_MARKERS.hmE, needed(HME));
    // The formula slot holds option 1 and its text for every topic item, also where no F1 value is
    // needed.
    EXPECT_EQ(S.MODELOPT(F1_FORMULA), 1);
    EXPECT_TRUE(S.MODELTEXT(F1_FORMULA) == "VOR MODEL");
    // texts of disabled slots are blank once the foF2 list was read
    if (needed(FOF2) == 0.0f) {
      // With topic1::FOF2 the hmF2 slot is off and its text must be blank; with topic1::HMF2 it is
      // on and must have a text. Items such as topic1::B0, which do not need foF2, skip this
      // check.
      EXPECT_EQ(S.MODELTEXT(HMF2).blank(), needed(HMF2) != 0.0f);
    }
  }
}

// The option, text and marker set beforehand serve as sentinels: with topic 1 at 0 the run must
// leave all three as they are. The temperature model is chosen in the same run and must still be
// stored, so the rule covers the topic-1 slots and not the whole dialog.
TEST_F(Dialog2, WithoutTopic1NothingIsWritten) {
  S.TOPIC_TYPE(1) = 0;
  S.TOPIC_TYPE(2) = 2;
  S.TOPICNAME(1) = "";
  S.TOPICNAME(2) = TOPIC_ITEMS(2, 2);
  S.MODELOPT(3) = 2;
  S.MODELTEXT(3) = "Gulyaeva Formula";
  SETTINGS.LAYER_MARKERS.foF2 = 123.0f;
  answer_dialog(112, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_FALSE(enabled(d, FOF2_LIST));
                           EXPECT_TRUE(enabled(d, TEMP_MODEL));
                           EXPECT_FALSE(enabled(d, ION_MODEL));
                           // With topic 1 at 0 the title names the second topic alone, with no
                           // separator before it.
                           EXPECT_EQ(title(d, TOPICS), "Neutral Temperature(Tn)");
                         })
                         .choose(TEMP_MODEL, 2)
                         .press(OK));
  // OK is refused because entry 2 of the temperature list needs densities. After the message the
  // dialog is shown again, so a second script has to be queued to leave it.
  test::expect_error_dialog(122);  // "Related to User-input Ne" with nothing typed
  answer_dialog(112, DialogScript().press(GO_BACK));
  EXPECT_EQ(test::run_dialog2(memories), GO_BACK);
  EXPECT_EQ(SETTINGS.LAYER_MARKERS.foF2, 123.0f);
  EXPECT_EQ(S.MODELOPT(3), 2);
  EXPECT_TRUE(S.MODELTEXT(3) == "Gulyaeva Formula");
  // The choice made in the first showing outlives the refused OK and the GO BACK.
  EXPECT_TRUE(S.TEMPMODEL == "Related to User-input Ne");
}

TEST_F(Dialog2, SingleParameterListsLeaveOutUserInput) {
  S.TOPIC_TYPE(1) = topic1::FOF2;
  // Option 3 is "User-input" in the full foF2 list. The list for a single parameter has only two
  // entries, so the stored 3 has no entry to select, and the dialog falls back to entry 1,
  // "URSI-88 Model", which is also what OK stores.
  S.MODELOPT(slot::FOF2) = 3;
  answer_dialog(112, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(num_items(d, FOF2_LIST), 2);
                           EXPECT_EQ(text(d, FOF2_LIST), "URSI-88 Model");
                           EXPECT_FALSE(enabled(d, FOF2_BOX));
                         })
                         .press(OK));
  EXPECT_EQ(test::run_dialog2(memories), OK);
  EXPECT_EQ(S.MODELOPT(slot::FOF2), 1);
}

TEST_F(Dialog2, TypedFoF2NeverGetsTheStormCorrection) {
  // The order of the steps matters. Storm is included first, so that choosing "User-input" for
  // foF2 has something to switch off; it is then chosen again while foF2 is typed, and must fall
  // back at once. Only after foF2 returns to a map model does the same choice hold.
  answer_dialog(112, DialogScript()
                         .choose_text(list_of(slot::STORM), "Included")
                         .choose_text(FOF2_LIST, "User-input")
                         .inspect([](dlg::Dialog& d) {
                           // Choosing "User-input" has two effects within the callback: the value
                           // box opens and the storm list goes back to "Not Included".
                           EXPECT_TRUE(enabled(d, FOF2_BOX));
                           EXPECT_EQ(text(d, STORM_LIST), "Not Included");
                         })
                         .choose_text(STORM_LIST, "Included")
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, STORM_LIST), "Not Included"); })
                         // a third decimal other than 0 goes at once
                         .type(FOF2_BOX, "8.555")
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, FOF2_BOX), "8.55"); })
                         .type(FOF2_BOX, "8.550")
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(text(d, FOF2_BOX), "8.550"); })
                         .choose_text(FOF2_LIST, "CCIR Model")
                         .inspect([](dlg::Dialog& d) {
                           // Leaving "User-input" closes the box and also clears it, so the 8.550
                           // typed before cannot reach the settings.
                           EXPECT_FALSE(enabled(d, FOF2_BOX));
                           EXPECT_EQ(text(d, FOF2_BOX), "");
                         })
                         .choose_text(STORM_LIST, "Included")  // with foF2 from the maps it stays
                         .choose_text(list_of(slot::HMF2), "User-input")
                         .type(box_of(slot::HMF2), "300")
                         .press(OK));
  EXPECT_EQ(test::run_dialog2(memories), OK);
  EXPECT_EQ(S.MODELOPT(slot::FOF2), 2);
  EXPECT_TRUE(S.MODELTEXT(slot::FOF2) == "CCIR Model");
  // The cleared box is stored as NOT_GIVEN, while the hmF2 typed in the same run comes through as
  // 300.
  EXPECT_EQ(S.TYPED_FOF2, NOT_GIVEN);
  EXPECT_EQ(S.MODELOPT(slot::HMF2), 2);
  EXPECT_FLOAT_EQ(S.TYPED_HMF2, 300.0f);
  EXPECT_EQ(S.MODELOPT(slot::STORM), 2);  // storm included, foF2 from the maps
}

TEST_F(Dialog2, TypedValueChecks) {
  struct Typed {
    int k;  // slot, 0 for a density box
    int box;
    const char* text;
  };
  // The entries are typed in the order given, into one showing of the dialog, and OK is pressed
  // once after the last.
  struct Case {
    std::vector<Typed> typed;
    int32_t message;  // 0: accepted
  };
  using namespace slot;
  // The rows pin the edges of the ranges. For foF2, 25 passes while 25.1 and 0 do not; for hmF2,
  // 150 and 600 pass while 149.9 does not. Other rows compare two values: foE 8.5 is refused
  // beside a typed foF2 of 8.0 but accepted when foF2 is not typed. Of the densities, 5000000
  // passes and 6000000 gives 123, a box left empty gives 122 and a zero gives 124.
  const Case cases[] = {
      {{{FOF2, 0, ""}}, 101},          {{{FOF2, 0, "25.1"}}, 101},     {{{FOF2, 0, "25"}}, 0},
      {{{FOF2, 0, "0"}}, 101},         {{{FOF2, 0, "abc"}}, 101},      {{{HMF2, 0, "150"}}, 0},
      {{{HMF2, 0, "600"}}, 0},         {{{HMF2, 0, "149.9"}}, 102},    {{{B0, 0, "49"}}, 103},
      {{{B1, 0, "6.1"}}, 104},         {{{B1, 0, "6"}}, 0},            {{{C1D1, 0, "-1"}}, 107},
      {{{FOF2, 0, "8.5"}, {FOF1, 0, "9.0"}}, 106},
      {{{FOF2, 0, "8.0"}, {FOE, 0, "8.5"}}, 109},
      {{{FOE, 0, "8.5"}}, 0},          {{{HME, 0, "50"}}, 110},        {{{HME, 0, "200"}}, 0},
      {{{0, NE400, "6000000"}, {0, NE300, "100000"}, {0, NE600, "100000"}}, 123},
      {{{0, NE400, "5000000"}, {0, NE300, "100000"}, {0, NE600, "100000"}}, 0},
      {{{0, NE400, "5000000"}, {0, NE600, "100000"}}, 122},
      {{{0, NE300, "100000"}, {0, NE400, "100000"}, {0, NE600, "0"}}, 124},
      // normalised first: "1E5" becomes "1E5.", which is no number; "1.0E5" stays as typed
      {{{0, NE300, "1E5"}, {0, NE400, "100000"}, {0, NE600, "100000"}}, 122},
      {{{0, NE300, "1.0E5"}, {0, NE400, "100000"}, {0, NE600, "100000"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first typed \"" << c.typed.front().text << "\"");
    test::start_values(memories);
    S.TOPIC_TYPE(1) = topic1::NE;
    // The densities depend on the temperature model, so a temperature topic is set for every case,
    // including those that type only topic-1 values.
    S.TOPIC_TYPE(2) = topic2::ALL_TEMPERATURES;
    DialogScript script;
    // Only the first entry is looked at, so a case that types densities must have one of them in
    // front.
    if (c.typed.front().k == 0) script.choose(TEMP_MODEL, 2);  // the densities are typed
    for (const Typed& t : c.typed) {
      // "User-input" has to be chosen before the typing, since the value box is disabled until
      // then.
      if (t.k != 0) script.choose_text(list_of(t.k), "User-input").type(box_of(t.k), t.text);
      else script.type(t.box, t.text);
    }
    answer_dialog(112, script.press(OK));
    // A refused value brings up the message and then the dialog again. The second script leaves by
    // GO BACK, so the result of the run tells a refused case from an accepted one, which ends with
    // OK.
    if (c.message != 0) {
      test::expect_error_dialog(c.message);
      answer_dialog(112, DialogScript().press(GO_BACK));
    }
    EXPECT_EQ(test::run_dialog2(memories), c.message != 0 ? GO_BACK : OK);
  }
}

// foF2 is set to "User-input" with nothing typed and hmF2 is out of range. OK would refuse either,
// but no error dialog is expected here, because GO BACK stores without checking.
TEST_F(Dialog2, GoBackShowsNoMessageAndKeepsTheValues) {
  answer_dialog(112, DialogScript()
                         .choose_text(FOF2_LIST, "User-input")
                         .choose_text(list_of(slot::HMF2), "User-input")
                         .type(box_of(slot::HMF2), "1000")  // out of range, kept as read
                         .press(GO_BACK));
  EXPECT_EQ(test::run_dialog2(memories), GO_BACK);
  // An empty box is stored as NOT_GIVEN, though the option itself stays at "User-input".
  EXPECT_EQ(S.TYPED_FOF2, NOT_GIVEN);
  EXPECT_FLOAT_EQ(S.TYPED_HMF2, 1000.0f);
  EXPECT_EQ(S.MODELOPT(slot::FOF2), 3);
  // shown again: too wide for its width of 5
  answer_dialog(112, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           // 1000.0 needs six characters, so the five-character field is filled
                           // with asterisks. The stored number is not changed by that.
                           EXPECT_EQ(text(d, box_of(slot::HMF2)), "*****");
                           EXPECT_TRUE(enabled(d, FOF2_BOX));
                         })
                         .press(GO_BACK));
  EXPECT_EQ(test::run_dialog2(memories), GO_BACK);
}

TEST_F(Dialog2, ConversionScaleAndRunTexts) {
  S.TOPIC_TYPE(3) = 2;
  S.TOPICNAME(3) = TOPIC_ITEMS(3, 2);
  S.PLOT_TYPE = 2;
  S.VAR1NAME = "LATITUDE (Deg)";
  S.VAR2NAME = "UT HOUR (hrs)";
  S.TABULATED = true;
  answer_dialog(112, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           // The scale position is the frequency times 100: 2100 reads 21.00 and
                           // 50 reads 0.50. The density follows as 1.24E4 times the frequency
                           // squared, so 3.00 gives 12400 * 9 = 111600, shown as 1.116E+5, and
                           // 21.00 gives 12400 * 441 = 5468400.
                           EXPECT_EQ(item(d, FN_READOUT, 1), " 3.00");
                           EXPECT_EQ(item(d, NE_READOUT, 1), "1.116E+5");
                           // The topics that are set are joined by a comma. The title uses a
                           // wording for the ion topic that names it as a percentage.
                           EXPECT_EQ(title(d, TOPICS), "Ne (1/cm^3) (Electron density), Percentage of Ion O+");
                           EXPECT_EQ(title(d, VARIABLES), "LATITUDE (Deg) and UT HOUR (hrs)");
                           EXPECT_EQ(title(d, OUTPUT_GROUP), "TO BE PLOTTED and TABULATED");
                           EXPECT_TRUE(enabled(d, ION_MODEL));
                           EXPECT_EQ(text(d, ION_MODEL), "Standard");
                         })
                         .scroll(SCALE, 2100)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(item(d, FN_READOUT, 1), "21.00");
                           EXPECT_EQ(item(d, NE_READOUT, 1), "5.468E+6");
                         })
                         .scroll(SCALE, 50)
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(item(d, FN_READOUT, 1), " 0.50");
                           EXPECT_EQ(item(d, NE_READOUT, 1), "3.100E+3");
                         })
                         .choose(ION_MODEL, 2)
                         .press(OK));
  EXPECT_EQ(test::run_dialog2(memories), OK);
  EXPECT_TRUE(S.IONMODEL == "Danilov-Yaichnikov-Smirnova");
}

TEST(Dialog2Notice, ShowsItsButtonsAndReportsAMissingResource) {
  answer_dialog(118, DialogScript().save_png("dialog_118.png").press(2));
  int32_t result = 0;
  test::run_program_body([&result] { DODIALOG2_2(result); });
  EXPECT_EQ(result, 2);

  // The resource is taken out of a registry that outlasts this test, so it has to be put back
  // below before anything else shows dialog 118. The 5 is a sentinel: a run that finds no dialog
  // must leave the result alone.
  dlg::unregister_dialog_resource(118);
  result = 5;
  std::string shown;
  test::run_program_body([&] {
    DODIALOG2_2(result);
    // The message window is read while the program body is still running, after the call that
    // wrote to it.
    shown = gui::window_text(gui::MESSAGE_UNIT);
  });
  dlg::register_dialog_resource(&RESOURCE_118);
  EXPECT_EQ(result, 5);
  EXPECT_NE(shown.find(" ERROR: dialog2_2 not found"), std::string::npos);
}

}  // namespace
}  // namespace qor
