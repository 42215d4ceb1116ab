// The main input dialog as DODIALOG1 fills it, reads it back at OK and
// refuses it.
#include <gtest/gtest.h>

#include "dialogs/dialog1_ids.h"
#include "dialogs/resources.h"
#include "dialogs/number_text.h"
#include "model/geometry/calendar.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qor {
namespace {

using namespace id101;
using gui::scripted::answer_dialog;
using test::DialogScript;
using test::text;
using test::title;
using ctl::checked;
using ctl::enabled;
using ctl::num_items;
using ctl::position;
using ctl::range;
using ctl::selection;

// Runs dialog 101 from prepared scripts and checks how settings and remembered values fill the
// controls, what OK writes back and which input is refused with an error dialog. A test first
// queues its dialog answers and expected errors, then starts the dialog, so the inspection lambdas
// run later, inside run_dialog1. A refused OK brings the dialog up again, which is why such tests
// queue a second answer. Results are read from the global SETTINGS and from memories, which
// carries values from one call to the next.
class Dialog1Fill : public ::testing::Test {
 protected:
  // SETTINGS is global and outlives a test, so it is reset before a script runs. The local hour is
  // then derived from longitude and UT: 17 + 288.5 / 15 = 36.2333, less 24 gives 12.2333.
  void SetUp() override {
    test::start_values(memories);
    UT_LT_HOUR(S.XLONG, S.UTHOUR, S.LTHOUR);  // 12.233333 as at start-up
  }
  // Shorthand for the test bodies. Lambdas without a capture cannot reach this member and use
  // SETTINGS directly.
  Settings& S = SETTINGS;
  // New for every test, because gtest builds a new fixture object each time, but shared by
  // successive run_dialog1 calls within one test.
  DialogMemories memories;
};

// OK without a variable must lead to error 2 and back to the dialog; EXIT in the second showing
// ends the run and is the value returned.
TEST_F(Dialog1Fill, StartValuesAndOkWithoutVariable) {
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(checked(d, TOPIC_BOX1));
                           EXPECT_TRUE(enabled(d, TOPIC_LIST1));
                           EXPECT_EQ(selection(d, TOPIC_LIST1), 1);
                           EXPECT_EQ(num_items(d, TOPIC_LIST1), 20);
                           EXPECT_FALSE(checked(d, TOPIC_BOX2));
                           EXPECT_FALSE(enabled(d, TOPIC_LIST2));
                           EXPECT_EQ(num_items(d, TOPIC_LIST3), 8);
                           EXPECT_TRUE(checked(d, ONE_VARIABLE));
                           EXPECT_FALSE(checked(d, ONE_POINT));
                           EXPECT_EQ(title(d, VAR1_LABEL), "Variable:");
                           // A prompt stands in place of a variable name, and the range list stays
                           // empty while no variable is chosen.
                           EXPECT_EQ(text(d, VAR1), "Options listed below:");
                           EXPECT_EQ(num_items(d, V1_START), 0);
                           EXPECT_FALSE(enabled(d, V1_STEP));
                           EXPECT_FALSE(enabled(d, VAR2));
                           EXPECT_TRUE(checked(d, GEOGRAPHIC));
                           EXPECT_EQ(title(d, LAT_LABEL), "Geo. Latitude (-90.90)");
                           EXPECT_EQ(text(d, LAT), "42.6");
                           EXPECT_EQ(text(d, LON), "288.5");
                           EXPECT_EQ(text(d, ALT), "280.0");
                           // Spins count downwards, with the largest value at position 1. Latitude
                           // moves in tenths of a degree, so 42.6 sits at 901 - 426 = 475.
                           EXPECT_EQ(position(d, LAT_SPIN), 901 - 426);
                           EXPECT_EQ(position(d, LON_SPIN), 3601 - 2885);
                           EXPECT_EQ(position(d, ALT_SPIN), 3001 - 280);
                           const int ut_boxes[] = {UT_YEAR, UT_MONTH, UT_DAY, UT_DOY, UT_HOUR};
                           const char* ut_texts[] = {"1999", "10", "15", "288", "17.000000"};
                           const int lt_boxes[] = {LT_YEAR, LT_MONTH, LT_DAY, LT_DOY, LT_HOUR};
                           // The local hour is a float without an exact short decimal form, so the
                           // expected text is formatted from the setting itself.
                           const std::string lt_texts[] = {"1999", "10", "15", "288", format_f_left(SETTINGS.LTHOUR, 9, 6)};
                           for (int i = 0; i < 5; ++i) {
                             EXPECT_EQ(text(d, ut_boxes[i]), ut_texts[i]);
                             EXPECT_EQ(text(d, lt_boxes[i]), lt_texts[i]);
                           }
                           EXPECT_NEAR(SETTINGS.LTHOUR, 12.233333f, 1e-5);
                           EXPECT_EQ(range(d, UT_DAY_SPIN), 31);
                           // Counted down from the end of the month: 31 - 15 + 1 = 17. The day of
                           // year below works the same way, 365 - 288 + 1 = 78.
                           EXPECT_EQ(position(d, UT_DAY_SPIN), 17);
                           EXPECT_EQ(range(d, UT_DOY_SPIN), 365);
                           EXPECT_EQ(position(d, UT_DOY_SPIN), 78);
                           // The hour spin moves in quarter hours with 0 h at position 97; 17.0 h
                           // is 68 quarters, which gives position 29.
                           EXPECT_EQ(position(d, UT_HOUR_SPIN), 97 - 68);
                           EXPECT_EQ(range(d, LT_HOUR_SPIN), 97);
                           EXPECT_TRUE(checked(d, OBSERVED));
                           EXPECT_FALSE(checked(d, USER_INPUT));
                           EXPECT_FALSE(enabled(d, SSN));
                           EXPECT_TRUE(checked(d, PLOTTED));
                           EXPECT_FALSE(checked(d, TABULATED));
                         })
                         .press(OK));
  test::expect_error_dialog(2);  // no variable chosen
  answer_dialog(101, DialogScript().press(EXIT));
  EXPECT_EQ(test::run_dialog1(memories), EXIT);
}

// Latitude is the variable here, so its box is disabled at OK. The setting is then marked as not
// given while the old number survives in memories, from where the second call brings it back.
TEST_F(Dialog1Fill, OkReadsBackAndMarksDisabledBoxesNotGiven) {
  answer_dialog(101, DialogScript().choose_text(VAR1, "LATITUDE (Deg)").press(OK));
  EXPECT_EQ(test::run_dialog1(memories), OK);
  EXPECT_TRUE(S.VAR1NAME == "LATITUDE (Deg)");
  EXPECT_FLOAT_EQ(S.V1_START, -90.0f);
  EXPECT_FLOAT_EQ(S.V1_END, 90.0f);
  EXPECT_FLOAT_EQ(S.V1_STEP, 0.0f);  // tables off: no step
  EXPECT_TRUE(S.TOPICNAME(1) == "Ne (1/cm^3) (Electron density)");
  // Group 2 is unchecked, so its name is left blank.
  EXPECT_TRUE(S.TOPICNAME(2).blank());
  EXPECT_EQ(S.XLAT, NOT_GIVEN);
  EXPECT_FLOAT_EQ(memories.DIALOG1_MEMORY.LAST_XLAT, 42.6f);
  EXPECT_TRUE(S.SOLARMODE == "OBSERVED  ");

  // the next call shows the latitude that was there before
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(text(d, VAR1), "LATITUDE (Deg)");
                           EXPECT_EQ(text(d, V1_START), " -90");
                           EXPECT_EQ(text(d, V1_END), "  90");
                           EXPECT_FALSE(enabled(d, LAT));
                         })
                         .choose_text(VAR1, "ALTITUDE (km)")
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_TRUE(enabled(d, LAT));
                           EXPECT_EQ(text(d, LAT), "42.6");
                         })
                         .press(EXIT));
  test::run_dialog1(memories);
  // EXIT reads nothing back, so this value comes from the memory and not from the box: the
  // NOT_GIVEN left by the first OK has been replaced.
  EXPECT_FLOAT_EQ(S.XLAT, 42.6f);
}

// The order of steps matters: the variable is chosen while tables are off, so turning them on
// afterwards leaves the step list without a selection, and OK ends in error 6.
TEST_F(Dialog1Fill, TabulatedRunWithoutStepIsRefused) {
  answer_dialog(101, DialogScript()
                         .choose_text(VAR1, "ALTITUDE (km)")
                         .click(TABULATED)  // enables the step list but selects nothing
                         .press(OK));
  test::expect_error_dialog(6);
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) { EXPECT_EQ(selection(d, V1_STEP), 0); })
                         .choose(V1_STEP, 1)
                         .press(OK));
  EXPECT_EQ(test::run_dialog1(memories), OK);
  // The first entry of the altitude step list is 100 km.
  EXPECT_FLOAT_EQ(S.V1_STEP, 100.0f);
  EXPECT_TRUE(S.TABULATED);
}

// CONTOUR is clicked first because the second variable belongs to that kind of run. The lists
// accept this pair of hours; the refusal comes at OK, with error 17.
TEST_F(Dialog1Fill, MeaninglessContourIsRefused) {
  answer_dialog(101, DialogScript()
                         .click(CONTOUR)
                         .choose_text(VAR1, "UT HOUR (hrs)")
                         .choose_text(VAR2, "LT HOUR (hrs)")
                         .press(OK));
  test::expect_error_dialog(17);
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(text(d, VAR2), "LT HOUR (hrs)");  // the choice is shown again
                           EXPECT_TRUE(checked(d, CONTOUR));
                         })
                         .press(EXIT));
  EXPECT_EQ(test::run_dialog1(memories), EXIT);
}

// A run leaves one longitude name for both display forms, while the dialog has a name for each, so
// the remembered range has to decide between them.
TEST_F(Dialog1Fill, DisplayFormOfLongitudeMapsToADialogName) {
  struct Case {
    float start, end;
    const char* name;
    const char* start_text;
  };
  const Case cases[] = {{-180, 180, "LONGITUDE (Deg:-180~180)", "-180"}, {0, 360, "LONGITUDE (Deg:0~360)", "   0"}};
  for (const Case& c : cases) {
    // The previous pass changed the global settings, VAR1NAME among them, so each case starts from
    // a full reset.
    test::start_values(memories);
    S.TOPIC_TYPE(1) = topic1::FOF2;
    S.VAR1NAME = "LONGITUDE (Deg)";  // as the run left it
    S.V1_START = c.start;
    S.V1_END = c.end;
    answer_dialog(101, DialogScript()
                           .inspect([c](dlg::Dialog& d) {
                             EXPECT_EQ(text(d, VAR1), c.name);
                             EXPECT_EQ(text(d, V1_START), c.start_text);
                             EXPECT_EQ(num_items(d, V1_START), 25);
                             // With longitude as the variable there is no single local time, so
                             // the local date and hour are off along with the longitude box.
                             EXPECT_FALSE(enabled(d, LON));
                             EXPECT_FALSE(enabled(d, LT_YEAR));
                             EXPECT_FALSE(enabled(d, LT_HOUR));
                             EXPECT_EQ(text(d, LT_HOUR), "");  // disabled and never written
                           })
                           .press(EXIT));
    test::run_dialog1(memories);
    // The dialog was left by EXIT, so the name was replaced while the dialog was filled and not by
    // reading it back.
    EXPECT_TRUE(S.VAR1NAME == c.name);
  }
}

// Both axes of a tabulated contour are preset, and OK is pressed without touching a control. Each
// remembered value must be found in its list, or it could not come back unchanged.
TEST_F(Dialog1Fill, RememberedStartOfVariable2IsFoundInTheHourList) {
  S.PLOT_TYPE = 2;
  S.TABULATED = true;
  S.VAR1NAME = "LATITUDE (Deg)";
  S.V1_START = -90;
  S.V1_END = 90;
  S.V1_STEP = 15;
  S.VAR2NAME = "UT HOUR (hrs)";
  // An hour list in 3-hour steps would hold neither 5 nor 20; the 25 entries offered for variable
  // 2 hold both.
  S.V2_START = 5;
  S.V2_END = 20;
  S.V2_STEP = 3;
  answer_dialog(101, DialogScript()
                         .inspect([](dlg::Dialog& d) {
                           EXPECT_EQ(num_items(d, V2_START), 25);
                           EXPECT_EQ(text(d, V2_START), "   5");
                           EXPECT_EQ(text(d, V2_END), "  20");
                           EXPECT_EQ(text(d, V2_STEP), " 3");
                           EXPECT_EQ(text(d, V1_STEP), "15");
                           EXPECT_EQ(title(d, VAR2_LABEL), "Variable 2:");
                         })
                         .press(OK));
  EXPECT_EQ(test::run_dialog1(memories), OK);
  EXPECT_FLOAT_EQ(S.V2_START, 5.0f);
  EXPECT_FLOAT_EQ(S.V2_STEP, 3.0f);
}

// Separates what the callback stores at once from what is read at OK: the typed latitude stays
// after EXIT, the table switch and the range do not.
TEST_F(Dialog1Fill, ExitReadsNothingBack) {
  answer_dialog(101, DialogScript().type(LAT, "10").click(TABULATED).choose_text(VAR1, "ALTITUDE (km)").press(EXIT));
  EXPECT_EQ(test::run_dialog1(memories), EXIT);
  EXPECT_FLOAT_EQ(S.XLAT, 10.0f);  // stored by the callback while typing
  EXPECT_FALSE(S.TABULATED);       // not read back
  EXPECT_TRUE(S.TOPICNAME(1).blank());
  // Choosing altitude fills the range lists on screen, yet the setting keeps its start value.
  EXPECT_FLOAT_EQ(S.V1_END, 0.0f);
}

// Without its resource the dialog cannot be built; the call must come back with nothing shown and
// its result argument untouched.
TEST_F(Dialog1Fill, MissingResourceShowsNothing) {
  dlg::unregister_dialog_resource(101);
  // An arbitrary marker: finding 7 again afterwards shows that nothing was written to the result.
  int32_t result = 7;
  const ModelConstants constants = fixed_blocks().MODEL_CONSTANTS;
  test::run_program_body([&] { DODIALOG1(result, memories, constants); });
  // Registration is shared by the whole test program, so it is restored before the checks, for the
  // tests that run later.
  dlg::register_dialog_resource(&RESOURCE_101);
  EXPECT_EQ(result, 7);
  EXPECT_TRUE(gui::scripted::last_run().dialogs.empty());
}

}  // namespace
}  // namespace qor
