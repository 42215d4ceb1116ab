// Whole runs over real grids with the delivered data: the log's header,
// result lines, value limits, trailer, and an abandoned run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/run_values.h"
#include "core/settings.h"
#include "dialogs/error_messages.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "model/move_variable.h"
#include "model/profile/tec_tilt.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"
#include "platform/io/fixed_text.h"
#include "tests/app/run_fixture.h"

namespace qor::testing_run {
namespace {

using LogTest = RunTest;

std::string rtrim(const std::string& s) { return std::string(trim_right(s)); }

// Field of a result line: columns first..last (1-based) parsed as a number.
double column(const std::string& line, std::size_t first, std::size_t last) {
  if (line.size() < last) return NAN;
  return std::stod(line.substr(first - 1, last - first + 1));
}

const std::string* line_at(const std::vector<std::string>& lines, double xvar1) {
  for (const std::string& l : lines)
    if (std::fabs(column(l, 2, 8) - xvar1) < 1e-3) return &l;
  return nullptr;
}

TEST_F(LogTest, ElectronDensityProfileHeaderResultsAndTrailer) {
  SETTINGS.V1_START = 50.0f;
  SETTINGS.V1_END = 3000.0f;
  ASSERT_EQ(run(), RunOutcome::completed);
  const auto lines = log();
  ASSERT_GE(lines.size(), 22u);
  const char* header[] = {
      "** QORLOG.DAT",
      "**  PLOT_TYPE:  1 VARIABLE SELECTED: ALTITUDE (km)",
      "**  TOPIC_TYPE(1-3) :   1  0  0",
      "**            TOPIC1: Ne (1/cm^3)",
      "**            TOPIC2: NONE",
      "**            TOPIC3: NONE",
      "**    YEAR   MONTH    DATE  DAY/YEAR  UT HOUR",
      "**    1999      10      15     288   17.00",
      "**   LYEAR  LMONTH   LDATE LDAY/YEAR  LT HOUR",
      "**    1999      10      15     288   12.23",
      "** LATITUDE LONGITUDE   UT TIME   LT TIME SS NUMBER  ALTITUDE",
      "**   999999    999999    999999    999999    999999        50",
      "**   999999    999999    999999    999999    999999      3000",
      "**        1         1         1         1         1         5",
      "**  TOTAL NUMBER OF DATA SETS:      591",
      "**  ---VARIABLE 1------------ V1_START V1_END V1_STEP",
      "**  ALTITUDE (km)                50.00 3000.00  100.00   6",
      "**  ---VARIABLE 2------------ V2_START V2_END V2_STEP",
      "**  NONE                       9999.00 9999.00    0.00   0",
      "*ALTITUDE   ELECTRON DENSITY",
      "*(km)       Ne (1/cm^3)",
      "*---------  ----------------",
  };
  for (std::size_t i = 0; i < std::size(header); ++i) EXPECT_EQ(rtrim(lines[i]), header[i]) << "line " << i + 1;
  EXPECT_EQ(lines[19].size(), 111u);  // "*" and the 110 columns of a heading line

  const auto results = result_lines(lines);
  ASSERT_EQ(results.size(), 591u);
  // Outside 65 to 2000 km the density is not available.
  for (double h : {50.0, 60.0, 2005.0, 3000.0}) {
    const std::string* l = line_at(results, h);
    ASSERT_TRUE(l) << h;
    EXPECT_EQ(rtrim(l->substr(12)), "       -1.000") << h;
  }
  double vmin = 1e30, vmax = 0;
  for (double h : {65.0, 300.0, 2000.0}) {
    const std::string* l = line_at(results, h);
    ASSERT_TRUE(l) << h;
    EXPECT_GT(column(*l, 13, 25), 0.0) << h;
  }
  for (const std::string& l : results) {
    const double v = column(l, 13, 25);
    if (v > 1e-4) vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  // Peak near hmF2, with a plausible daytime density.
  EXPECT_GT(vmax, 1.0e4);
  EXPECT_LT(vmax, 1.0e7);

  // Trailer: value range, smoothed sunspot number, TEC total.
  const std::size_t t = 22 + results.size();
  ASSERT_EQ(lines.size(), t + 4);
  // E12.3: "0." and three digits of mantissa, so the value to half a unit
  // of its third significant digit.
  const auto half_unit = [](double v) { return 0.501 * std::pow(10.0, std::floor(std::log10(v)) - 2.0); };
  const auto e12_3 = [](const std::string& f) {  // "   0.dddE+dd" of a positive value
    const auto digit = [&f](std::size_t i) { return f[i] >= '0' && f[i] <= '9'; };
    return f.size() == 12 && f.compare(0, 5, "   0.") == 0 && digit(5) && digit(6) && digit(7) && f[8] == 'E' &&
           (f[9] == '+' || f[9] == '-') && digit(10) && digit(11);
  };
  EXPECT_EQ(lines[t].substr(0, 14), "*  VALUE MIN: ");
  EXPECT_EQ(lines[t + 1].substr(0, 14), "*  VALUE MAX: ");
  EXPECT_TRUE(e12_3(lines[t].substr(14))) << lines[t];
  EXPECT_TRUE(e12_3(lines[t + 1].substr(14))) << lines[t + 1];
  EXPECT_NEAR(std::stod(lines[t].substr(14, 12)), vmin, half_unit(vmin));
  EXPECT_NEAR(std::stod(lines[t + 1].substr(14, 12)), vmax, half_unit(vmax));
  EXPECT_EQ(lines[t].size(), 26u);
  char ssn[80];
  std::snprintf(ssn, sizeof ssn, "*  SMOOTHED SUNSPOT NUMBER FOR THE MONTH (OBSERVED): %6.1f",
                model().point.SOLAR_INDEX.RZAR(1));
  EXPECT_EQ(lines[t + 2], ssn);
  EXPECT_EQ(lines[t + 3].substr(0, 23), "*  TEC-TOTAL(0~1000km)=");
  EXPECT_GT(std::stod(lines[t + 3].substr(23)), 1.0);
}

TEST_F(LogTest, SinglePointRecordsTheUtHourAndHasNoValueRange) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 0;
  s.VAR1NAME = "";
  s.TOPIC_TYPE(1) = 3;  // foF2
  s.TOPICNAME(1) = "foF2";
  ASSERT_EQ(run(), RunOutcome::completed);
  const auto lines = log();
  ASSERT_GE(lines.size(), 24u);
  EXPECT_EQ(rtrim(lines[1]), "**  PLOT_TYPE:  0 VARIABLE SELECTED:  and");
  EXPECT_EQ(rtrim(lines[14]), "**  TOTAL NUMBER OF DATA SETS:        1");
  EXPECT_EQ(rtrim(lines[16]), "**  TIME (hrs)                 9999.99 9999.99  100.00   1");
  EXPECT_EQ(rtrim(lines[18]), "**  NONE                       9999.00 9999.00    0.00   0");
  EXPECT_EQ(rtrim(lines[19]), "*TIME       ELECTRON DENSITY");
  const auto results = result_lines(lines);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].substr(0, 12), "   17.00    ");
  EXPECT_NEAR(column(results[0], 13, 25), model().point.PEAK_PARAMS.foF2, 5e-4);
  ASSERT_EQ(lines.size(), 24u);  // no VALUE MIN/MAX, no TEC total
  EXPECT_EQ(lines[23].substr(0, 42), "*  SMOOTHED SUNSPOT NUMBER FOR THE MONTH (");
  EXPECT_EQ(SETTINGS.VAR1NAME, "TIME (hrs)");
  EXPECT_EQ(SETTINGS.VAR2NAME, "NONE");
}

TEST_F(LogTest, SinglePointGivenInLocalTimeRecordsTheUtHourOfThatTime) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 0;
  s.VAR1NAME = "";
  s.TOPIC_TYPE(1) = 3;
  s.UTDATE(1) = 0;  // the main dialog leaves the UT date and hour unset
  s.UTHOUR = NOT_GIVEN;
  s.LTHOUR = 12.0f;  // 288.5 E: UT 12 + 71.5 / 15 = 16.77 h
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto results = result_lines(log());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NEAR(column(results[0], 2, 8), 12.0 + 71.5 / 15.0, 0.006) << results[0];
}

TEST_F(LogTest, LatitudeLongitudeContourOrdersTheVariablesByRank) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.TOPIC_TYPE(1) = 3;
  s.PLOTTED = false;  // the grid is the tabulation grid
  s.TABULATED = true;
  s.VAR1NAME = "LATITUDE (Deg)";
  s.V1_START = -30.0f;
  s.V1_END = 30.0f;
  s.V1_STEP = 15.0f;
  s.VAR2NAME = "LONGITUDE (Deg:0~360)";
  s.V2_START = 0.0f;
  s.V2_END = 60.0f;
  s.V2_STEP = 20.0f;
  s.XLAT = s.XLONG = NOT_GIVEN;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto lines = log();
  EXPECT_EQ(rtrim(lines[1]), "**  PLOT_TYPE:  2 VARIABLE SELECTED: LATITUDE (Deg) and LONGITUDE (Deg:0~360)");
  EXPECT_EQ(rtrim(lines[14]), "**  TOTAL NUMBER OF DATA SETS:       20");
  // Longitude is plot variable 1 and takes its own typed step.
  EXPECT_EQ(rtrim(lines[16]), "**  LONGITUDE (Deg)               0.00   60.00   20.00   2");
  EXPECT_EQ(rtrim(lines[18]), "**  LATITUDE (Deg)              -30.00   30.00   15.00   1");
  EXPECT_EQ(rtrim(lines[19]), "*LONGITUDE  LATITUDE   ELECTRON DENSITY");
  EXPECT_EQ(rtrim(lines[20]), "*(Deg)      (Deg)      foF2 (MHz)");
  const auto results = result_lines(lines);
  ASSERT_EQ(results.size(), 20u);
  // Latitude is the outer loop: longitude (plot variable 1) runs fastest.
  EXPECT_EQ(results[0].substr(0, 23), "    0.00     -30.00    ");
  EXPECT_EQ(results[1].substr(0, 23), "   20.00     -30.00    ");
  EXPECT_EQ(results[4].substr(0, 23), "    0.00     -15.00    ");
  EXPECT_EQ(results[19].substr(0, 23), "   60.00      30.00    ");
  EXPECT_GT(column(results[0], 24, 36), 1.0);  // foF2, MHz
  // A contour: value range, smoothed sunspot number, no TEC total.
  ASSERT_EQ(lines.size(), 22u + 20u + 3u);
  EXPECT_EQ(lines[22 + 20].substr(0, 14), "*  VALUE MIN: ");
  EXPECT_EQ(lines[22 + 21].substr(0, 14), "*  VALUE MAX: ");
  EXPECT_EQ(SETTINGS.VAR1NAME, "LONGITUDE (Deg)");
  EXPECT_EQ(SETTINGS.VAR2NAME, "LATITUDE (Deg)");
}

// Result-line columns of every topic group, and the height limits of each
// (density 65-2000 km, temperatures 120-3000 km, ions 100-2000 km).
TEST_F(LogTest, ColumnsAndHeightLimitsOfAllThreeGroups) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(2) = 1;
  s.TOPIC_TYPE(3) = 1;
  s.V1_START = 50.0f;
  s.V1_END = 3000.0f;
  ASSERT_EQ(run(), RunOutcome::completed);
  const auto lines = log();
  EXPECT_EQ(rtrim(lines[19]), "*ALTITUDE   ELECTRON DENSITY  PLASMA TEMPERATURE  POSITIVE ION COMPOSITION (%)");
  EXPECT_EQ(rtrim(lines[20]),
            "*(km)       Ne (1/cm^3)       Tn(K) Ti(K) Te(K)      O+    H+    N+   He+   NO+   O2+   Clust");
  const auto results = result_lines(lines);
  struct Case {
    double h;
    bool ne, temps, ions;
  } cases[] = {{60, false, false, false}, {65, true, false, false},  {100, true, false, true},
               {115, true, false, true},  {120, true, true, true},   {2000, true, true, true},
               {2005, false, true, false}, {3000, false, true, false}};
  for (const Case& c : cases) {
    const std::string* l = line_at(results, c.h);
    ASSERT_TRUE(l) << c.h;
    ASSERT_EQ(l->size(), 12u + 18u + 20u + 42u - 1u) << c.h << "[" << *l << "]";  // last blank of the ion field not required
    EXPECT_EQ(column(*l, 13, 25) > 0, c.ne) << c.h;
    for (int k = 0; k < 3; ++k) {
      const double t = column(*l, 31 + 6 * k, 34 + 6 * k);
      EXPECT_EQ(t > 0, c.temps) << c.h << " T" << k;
      if (!c.temps) {
        EXPECT_EQ(t, -1.0);
      }
    }
    for (int k = 0; k < 7; ++k) {
      const double p = column(*l, 51 + 6 * k, 55 + 6 * k);
      const bool standard_value = k != 2 && k != 6;  // N+ and cluster ions are not modelled
      EXPECT_EQ(p >= 0, c.ions && standard_value) << c.h << " ion " << k;
    }
  }
}

TEST_F(LogTest, OneIonAndOneTemperatureKeepOnlyTheirColumns) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 0;
  s.VAR1NAME = "";
  s.TOPIC_TYPE(1) = 0;
  s.TOPIC_TYPE(2) = 3;  // Ti
  s.TOPIC_TYPE(3) = 3;  // H+
  s.fixedHEIGHT = 500.0f;
  ASSERT_EQ(run(), RunOutcome::completed);
  const auto results = result_lines(log());
  ASSERT_EQ(results.size(), 1u);
  const std::string& l = results[0];
  //  var (12) | temperatures (20) | ions (36)
  EXPECT_EQ(l.substr(12, 6), "  -1  ");
  EXPECT_GT(column(l, 19, 22), 100.0);  // Ti
  EXPECT_EQ(l.substr(24, 8), "  -1    ");
  for (int k = 0; k < 7; ++k) {
    const double p = column(l, 33 + 6 * k, 37 + 6 * k);
    if (k == 1) {
      EXPECT_GT(p, 0.0);
    } else {
      EXPECT_EQ(p, -1.0) << k;
    }
  }
}

// A single point of each layer item logs the value the chain left in the
// model's blocks; the chain ends at the item, so later slots keep their
// markers (0.0 here).
TEST_F(LogTest, EveryLayerItemLogsItsParameter) {
  const PeakParams& peak = model().point.PEAK_PARAMS;  // what the run leaves
  const EValley& valley = model().point.E_VALLEY;
  struct Case {
    int32_t item;
    const float* value;  // where the run leaves the item's value
  } cases[] = {
      {3, &peak.foF2},  {4, &peak.hmF2},     {5, &peak.B0},        {6, &peak.B1},
      {7, &peak.foF1},  {8, &peak.hmF1},     {9, &peak.D1F1},      {10, &peak.foE},
      {11, &peak.hmE},  {12, &valley.WIDTH}, {13, &valley.DEPTH},  {20, &peak.HEF},
  };
  for (const Case& c : cases) {
    default_run_settings();
    SETTINGS.PLOT_TYPE = 0;
    SETTINGS.VAR1NAME = "";
    SETTINGS.TOPIC_TYPE(1) = c.item;
    ASSERT_EQ(run(), RunOutcome::completed) << c.item << shown_message_;
    const auto results = result_lines(log());
    ASSERT_EQ(results.size(), 1u) << c.item;
    EXPECT_GT(*c.value, 0.0f) << c.item;
    EXPECT_NEAR(column(results[0], 13, 25), *c.value, 5e-4) << c.item;
  }
  // The chain stopped at foF2: hmF2 was not computed in that run.
  default_run_settings();
  SETTINGS.PLOT_TYPE = 0;
  SETTINGS.VAR1NAME = "";
  SETTINGS.TOPIC_TYPE(1) = 3;
  ASSERT_EQ(run(), RunOutcome::completed);
  EXPECT_EQ(peak.hmF2, 0.0f);
}

TEST_F(LogTest, TecItemsLogTheIntegralsOfThePoint) {
  for (int32_t item : {14, 15, 16}) {
    default_run_settings();
    SETTINGS.PLOT_TYPE = 0;
    SETTINGS.VAR1NAME = "";
    SETTINGS.TOPIC_TYPE(1) = item;
    ASSERT_EQ(run(), RunOutcome::completed) << item;
    const auto results = result_lines(log());
    ASSERT_EQ(results.size(), 1u);
    float end = 1500.0f, total = 0, top = 0, bottom = 0, running = 0;
    CAL_TEC(model().context(), 50.0f, end, total, top, bottom, running);  // same model state as the run's point
    const float expect = item == 14 ? total : item == 15 ? bottom : top;
    EXPECT_GT(expect, 0.0f);
    EXPECT_NEAR(column(results[0], 13, 25), expect, 5e-4) << item;
  }
}

TEST_F(LogTest, NightF1AndSkippedSlots) {
  // foF1 at night: no F1 region, NO_RESULT, and no check 132 or 133.
  default_run_settings();
  SETTINGS.PLOT_TYPE = 0;
  SETTINGS.VAR1NAME = "";
  SETTINGS.TOPIC_TYPE(1) = 7;
  SETTINGS.UTHOUR = 5.0f;  // local time 0.23 h
  SETTINGS.LTDATE(1) = 0;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  EXPECT_FALSE(model().point.PEAK_PARAMS.F1REG);
  EXPECT_EQ(result_lines(log()).at(0).substr(12, 13), "       -1.000");

  // A typed foE above foF2 fails check 130 only while the foE slot is needed.
  for (float slot : {0.0f, NOT_NEEDED}) {
    default_run_settings();
    SETTINGS.TOPIC_TYPE(1) = 3;
    SETTINGS.MODELOPT(8) = 2;
    SETTINGS.TYPED_FOE = 30.0f;
    SETTINGS.LAYER_MARKERS.foE = slot;  // as the model-options dialog leaves it
    const RunOutcome outcome = run();
    EXPECT_EQ(outcome, slot == NOT_NEEDED ? RunOutcome::completed : RunOutcome::abandoned) << slot;
    EXPECT_EQ(showed_message(130), slot != NOT_NEEDED) << slot;
    if (slot == NOT_NEEDED) {
      EXPECT_EQ(model().point.PEAK_PARAMS.foE, NOT_NEEDED);
    }
  }
}

TEST_F(LogTest, SunspotSweepSetsTheIndicesAndHasNoSmoothedSunspotLine) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 3;
  s.VAR1NAME = "SS NUMBER";
  s.V1_START = 0.0f;
  s.V1_END = 250.0f;
  s.SOLARMODE = "VARIABLE  ";
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto lines = log();
  const auto results = result_lines(lines);
  ASSERT_EQ(results.size(), 51u);  // span 250: steps of 5
  EXPECT_EQ(results.back().substr(0, 12), "  250.00    ");
  const SolarIndex& solar = model().point.SOLAR_INDEX;  // of the run's last point
  EXPECT_FLOAT_EQ(solar.ARIG(1), 187.4f);  // 187.43 at 250, limited
  EXPECT_FLOAT_EQ(solar.RZAR(3), 250.0f);
  EXPECT_EQ(solar.SSN_STATUS, "VARIABLE");
  // foF2 grows with the activity.
  EXPECT_GT(column(results.back(), 13, 25), column(results.front(), 13, 25));
  ASSERT_EQ(lines.size(), 22u + 51u + 2u);  // VALUE MIN and MAX only
  EXPECT_EQ(lines.back().substr(0, 14), "*  VALUE MAX: ");
}

TEST_F(LogTest, RangeWithEqualEndsIsASinglePointAtItsOwnValue) {
  Settings& s = SETTINGS;
  s.VAR1NAME = "LATITUDE (Deg)";
  s.V1_START = -0.05f;  // truncates to the same tenth as the end
  s.V1_END = 0.05f;
  s.XLAT = NOT_GIVEN;   // the dialog's latitude box was off
  s.fixedHEIGHT = 300.0f;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto results = result_lines(log());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(SETTINGS.VAR1NAME, "TIME (hrs)");
  EXPECT_EQ(results[0].substr(0, 12), "   17.00    ");
  EXPECT_FLOAT_EQ(model().point.GEOMAG_COORDS.GLATI, 0.0f);  // not the unset latitude 9999
  EXPECT_GT(column(results[0], 13, 25), 0.0);
}

TEST_F(LogTest, DensityWithoutAHeightIsNotAvailable) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 0;
  s.VAR1NAME = "";
  s.fixedHEIGHT = NOT_GIVEN;
  for (int32_t item : {1, 2}) {
    s.TOPIC_TYPE(1) = item;
    ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
    EXPECT_EQ(result_lines(log()).at(0).substr(12, 13), "       -1.000") << item;
  }
}

TEST_F(LogTest, ALogThatCannotBeWrittenEndsTheProgram) {
  std::filesystem::create_directory(dir_ / "QORLOG.DAT");  // not openable as a file
  auto end = gui::scripted::run_as_program([this] {
    open_debug_trace(program_->run.Idebug);
    MOVE_VARIABLE(SETTINGS, model().run, model().point, model().caches.ap_file);
    run_model(*program_, false);
  });
  EXPECT_EQ(end, gui::scripted::ProgramEnd::stopped);
  EXPECT_NE(gui::scripted::last_run().stop_text.find("QORLOG.DAT"), std::string::npos) << gui::scripted::last_run().stop_text;
}

TEST_F(LogTest, ProgressBarFillsItsFrameInTheMessageWindow) {
  int32_t inside_start = 0, inside_end = 0, outside = 0, frame = 0;
  ASSERT_EQ(run({}, [&] {
              gui::set_active_unit(gui::MESSAGE_UNIT);
              inside_start = gui::get_pixel_rgb(101, 320);
              inside_end = gui::get_pixel_rgb(599, 320);
              outside = gui::get_pixel_rgb(599, 345);
              frame = gui::get_pixel_rgb(350, 300);
            }),
            RunOutcome::completed);
  EXPECT_EQ(inside_start, RGB_BLUE);
  EXPECT_EQ(inside_end, RGB_BLUE);
  EXPECT_EQ(frame, RGB_BLUE);
  EXPECT_EQ(outside, RGB_WHITE);
}

// The framed box of topics and variables ends 155 + 20 n pixels down, n
// the topic lines plus one for a second variable line.
TEST_F(LogTest, ProgressBoxGrowsWithTheTopicAndVariableLines) {
  struct Case {
    int32_t plot_type, topics;
    int16_t bottom;
  } cases[] = {{1, 1, 175}, {1, 3, 215}, {2, 2, 215}};
  for (const Case& c : cases) {
    default_run_settings();
    Settings& s = SETTINGS;
    s.PLOT_TYPE = c.plot_type;
    s.V1_END = 200.0f;
    s.TOPIC_TYPE = {{1, c.topics >= 2 ? 1 : 0, c.topics >= 3 ? 1 : 0}};
    s.TOPICNAME(2) = c.topics >= 2 ? "Plasma temperatures" : "";
    s.TOPICNAME(3) = c.topics >= 3 ? "Ion composition" : "";
    if (c.plot_type == 2) {
      s.VAR2NAME = "LATITUDE (Deg)";
      s.V2_START = 30.0f;
      s.V2_END = 40.0f;
      s.V2_STEP = 10.0f;
      s.XLAT = NOT_GIVEN;
    }
    int32_t edge = 0, below = 0, above = 0, left = 0, right = 0;
    ASSERT_EQ(run({}, [&] {
                gui::set_active_unit(gui::MESSAGE_UNIT);
                edge = gui::get_pixel_rgb(590, c.bottom);
                below = gui::get_pixel_rgb(590, static_cast<int16_t>(c.bottom + 2));
                above = gui::get_pixel_rgb(590, static_cast<int16_t>(c.bottom - 2));
                left = gui::get_pixel_rgb(100, 72);
                right = gui::get_pixel_rgb(600, static_cast<int16_t>(c.bottom - 2));
              }),
              RunOutcome::completed)
        << shown_message_;
    EXPECT_EQ(edge, RGB_BLUE) << c.topics << " " << c.plot_type;
    EXPECT_EQ(below, RGB_WHITE) << c.topics << " " << c.plot_type;
    EXPECT_EQ(above, RGB_WHITE) << c.topics << " " << c.plot_type;
    EXPECT_EQ(left, RGB_BLUE);
    EXPECT_EQ(right, RGB_BLUE);
  }
}

TEST_F(LogTest, MissingIndexFileAbandonsTheRunAndTheNextRunStartsAfresh) {
  // A date no earlier run looked up (the solar indices are cached by UT date).
  SETTINGS.UTDATE = {{1997, 3, 5, 64}};
  SETTINGS.LTDATE(1) = 0;
  std::filesystem::remove(dir_ / "IG_SSN.ASC");
  EXPECT_EQ(run(), RunOutcome::abandoned);
  EXPECT_TRUE(showed_message(503)) << shown_message_;
  auto lines = log();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(result_lines(lines).empty());
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(run_values().HEADLINE(i).blank());

  // The next run, with the file back, writes a complete log from its first line.
  std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data" / "IG_SSN.ASC",
                             dir_ / "IG_SSN.ASC");
  // (The index module remembers the failure with the date; another date
  // reads the file again.)
  default_run_settings();
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  lines = log();
  EXPECT_EQ(lines[0], "** QORLOG.DAT");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "** QORLOG.DAT"), 1);
  EXPECT_EQ(result_lines(lines).size(), 181u);
}

TEST_F(LogTest, DateWithoutIndicesAbandonsTheRun) {
  SETTINGS.UTDATE = {{1700, 6, 15, 166}};  // before the index file's first year
  SETTINGS.LTDATE(1) = 0;
  EXPECT_EQ(run(), RunOutcome::abandoned);
  EXPECT_TRUE(showed_message(504)) << shown_message_;
  EXPECT_TRUE(result_lines(log()).empty());
}

TEST_F(LogTest, LayerChecksAbandonTheRun) {
  // (typed values that break one check, the message)
  struct Case {
    float Settings::*typed;
    int slot;
    float value;
    int message;
  } cases[] = {
      {&Settings::TYPED_FOE, 8, 30.0f, 130},  // foE at or above foF2
      {&Settings::TYPED_HME, 9, 900.0f, 131}, // hmE at or above hmF2
      {&Settings::TYPED_FOF1, 6, 2.0f, 132},  // foE at or above a typed foF1 (an F1 region)
      {&Settings::TYPED_FOF1, 6, 20.0f, 133}, // foF1 at or above foF2
      {&Settings::TYPED_HME, 9, 250.0f, 134}, // hmF1 at or below the valley top
  };
  for (const Case& c : cases) {
    default_run_settings();
    SETTINGS.MODELOPT(c.slot) = 2;
    SETTINGS.*c.typed = c.value;
    EXPECT_EQ(run(), RunOutcome::abandoned) << c.message;
    EXPECT_TRUE(showed_message(c.message)) << c.message << ": " << shown_message_;
    EXPECT_TRUE(result_lines(log()).empty());
  }
}

}  // namespace
}  // namespace qor::testing_run
