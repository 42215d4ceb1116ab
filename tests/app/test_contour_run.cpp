// Contour runs end to end: the model's grid read back from the log into
// PLOT2 through a stand-in of the output stage's graph part (frame, map,
// one PLOT2 call a line), with the contour grid of the run. Pictures of a
// TEC map over the delivered world map and of an Ne altitude-latitude
// section are saved as PNG (QOR_CONTOUR_PNG_DIR, default the temp dir).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/contour_grid.h"
#include "app/readback.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "display/contour.h"
#include "display/palette.h"
#include "display/plotframe.h"
#include "display/worldmap.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/io/units.h"
#include "tests/app/contour_output.h"
#include "tests/app/run_fixture.h"
#include "tests/common/contour_frame.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using testing_run::RunTest;

TEST(ContourGrid, ScanOrderFollowsTheLoopNestAndTheGridEndsAtItsLastValue) {
  struct Case {
    const char* what;
    int32_t var1, var2;           // loop positions of plot variables 1 and 2
    Array1<int32_t, 2> range1, range2;
    int32_t step1, step2;
    bool column_mode, altitude;
    float last_x, last_y;
  };
  const Case cases[] = {
      {"latitude, altitude", 1, 6, {{-600, 600}}, {{50, 2100}}, 25, 5, true, true, 60.0f, 2100.0f},
      {"longitude, latitude", 2, 1, {{-1800, 1800}}, {{-900, 900}}, 50, 25, false, false, 180.0f, 90.0f},
      {"longitude, sunspot number inside", 2, 5, {{0, 3600}}, {{0, 75}}, 50, 2, true, false, 360.0f, 74.0f},
      {"UT 0..13 h, latitude", 3, 1, {{0, 1300}}, {{-900, 900}}, 30, 25, false, false, 12.9f, 90.0f},
      {"UT, sunspot number 0..125", 3, 5, {{0, 2400}}, {{0, 125}}, 30, 2, true, false, 24.0f, 124.0f},
  };
  VariableRanges r{};  // the grid's ranges
  Array1<int32_t, 2>* ranges[6] = {&r.LAT_RANGE, &r.LON_RANGE, &r.UT_RANGE, &r.LT_RANGE, &r.SSN_RANGE, &r.ALT_RANGE};
  for (const Case& c : cases) {
    *ranges[c.var1 - 1] = c.range1;
    *ranges[c.var2 - 1] = c.range2;
    r.VAR_STEP(c.var1) = c.step1;
    r.VAR_STEP(c.var2) = c.step2;
    const ContourGrid g = contour_grid(r, c.var1, c.var2);
    EXPECT_EQ(g.column_mode, c.column_mode) << c.what;
    EXPECT_EQ(g.altitude, c.altitude) << c.what;
    EXPECT_FLOAT_EQ(g.last_x, c.last_x) << c.what;
    EXPECT_FLOAT_EQ(g.last_y, c.last_y) << c.what;
  }
}

class ContourRun : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    reset_worldmap_cache(display().WORLDMAP_CACHE);
    Settings& s = SETTINGS;
    s.PLOT_TYPE = 2;
    s.PLOTTED = true;
    s.TABULATED = false;
    s.fixedHEIGHT = 300.0f;
    s.MODELOPT(1) = 2;  // the CCIR maps
    s.MODELTEXT(1) = "CCIR Model";
    s.LTDATE(1) = 0;  // the time is given in UT; local time follows the longitude
    s.LTHOUR = NOT_GIVEN;
    testing_contour::draw_contours_into_window_1(grid_, program_->graph_output);
  }
  void TearDown() override {
    reset_worldmap_cache(display().WORLDMAP_CACHE);
    RunTest::TearDown();
  }
  void variables(const char* v1, float s1, float e1, float st1, const char* v2, float s2, float e2, float st2) {
    Settings& s = SETTINGS;
    s.VAR1NAME = v1;
    s.V1_START = s1;
    s.V1_END = e1;
    s.V1_STEP = st1;
    s.VAR2NAME = v2;
    s.V2_START = s2;
    s.V2_END = e2;
    s.V2_STEP = st2;
  }
  // Runs the settings; `look` sees the graph window afterwards.
  void run_contour(const std::function<void()>& look) {
    const auto outcome = run({}, [&] {
      gui::set_active_unit(121);
      look();
    });
    EXPECT_EQ(outcome, RunOutcome::completed) << shown_message_;
  }
  static std::string png(const char* name) {
    const char* dir = std::getenv("QOR_CONTOUR_PNG_DIR");
    return (fs::path(dir ? dir : fs::temp_directory_path().string()) / name).string();
  }
  static int count(int x0, int y0, int x1, int y1, const std::function<bool(int32_t)>& pick) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += pick(gui::get_pixel_rgb(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    return n;
  }
  bool bar_drawn() {
    return gui::get_pixel_rgb(815, display().PLOTFRAME.ORIGIN_Y) == palette_rgb(1) &&
           gui::get_pixel_rgb(815, static_cast<int16_t>(display().PLOTFRAME.ORIGIN_Y - 255)) == palette_rgb(256);
  }
  ContourGrid grid_;
};

// Longitude and latitude with tables on: the frame reads the map through
// unit 1 before data-table page 1 opens there.
TEST_F(ContourRun, TecOverTheWorldMapTabulatedAndPlotted) {
  const fs::path data = fs::path(__FILE__).parent_path() / ".." / ".." / "data";
  ASSERT_EQ(std::system(("gzip -dc '" + (data / "WORLDMAP.BIN.gz").string() + "' > WORLDMAP.BIN").c_str()), 0);
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 14;
  s.TOPICNAME(1) = "TEC (10^16/m^2)";
  s.TABULATED = true;
  s.XLAT = NOT_GIVEN;
  s.XLONG = NOT_GIVEN;
  variables("LONGITUDE (Deg:-180~180)", -180.0f, 180.0f, 30.0f, "LATITUDE (Deg)", -90.0f, 90.0f, 30.0f);
  std::string page1, page2;
  run_contour([&] {
    ASSERT_TRUE(gui::save_window(121, png("contour_tec_worldmap.png")));
    EXPECT_EQ(display().contours.SCAN_ORDER, "YX");
    EXPECT_TRUE(bar_drawn());
    // Africa (0..30 E, 0..20 N) is land, the middle of the Pacific (170..150 W, 0..20 S) sea.
    const auto grey = [](int32_t c) { return c == RGB_MAP; };
    const auto px = [](float lon) { return 180 + static_cast<int>((lon + 180.0f) * 600.0f / 360.0f); };
    const auto py = [](float lat) { return 550 - static_cast<int>((lat + 90.0f) * 400.0f / 180.0f); };
    EXPECT_GT(count(px(5), py(20), px(30), py(0), grey), 1500);
    EXPECT_EQ(count(px(-170), py(0), px(-150), py(-20), grey), 0);
    page1 = gui::window_text(1);
    page2 = gui::window_text(2);
  });
  EXPECT_EQ(grid_.last_x, 180.0f);
  EXPECT_FALSE(display().WORLDMAP_CACHE.MAPERR(1));
  EXPECT_NE(page1.find("TEC"), std::string::npos) << page1;  // the run summary on page 1
  EXPECT_NE(page2.find("-180.00"), std::string::npos) << page2;  // result lines from page 2 on
}

TEST_F(ContourRun, TecWithoutARasterIsDrawnOnWhite) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 14;
  s.TOPICNAME(1) = "TEC (10^16/m^2)";
  s.XLAT = NOT_GIVEN;
  s.XLONG = NOT_GIVEN;
  variables("LONGITUDE (Deg:-180~180)", -180.0f, 180.0f, 30.0f, "LATITUDE (Deg)", -90.0f, 90.0f, 30.0f);
  run_contour([&] {
    EXPECT_EQ(count(181, 151, 779, 549, [](int32_t c) { return c == RGB_MAP; }), 0);
    EXPECT_GT(count(181, 151, 779, 549, [](int32_t c) { return c != RGB_WHITE; }), 1000);  // the contour
    EXPECT_TRUE(bar_drawn());
  });
  EXPECT_TRUE(display().WORLDMAP_CACHE.MAPERR(1));
}

TEST_F(ContourRun, ElectronDensityOverAltitudeAndLatitude) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 1;
  s.TOPICNAME(1) = "Ne (1/cm^3) (Electron density)";
  s.XLAT = NOT_GIVEN;
  s.fixedHEIGHT = NOT_GIVEN;
  variables("LATITUDE (Deg)", -60.0f, 60.0f, 30.0f, "ALTITUDE (km)", 50.0f, 2100.0f, 100.0f);
  run_contour([&] {
    ASSERT_TRUE(gui::save_window(121, png("contour_ne_altitude.png")));
    EXPECT_EQ(display().contours.SCAN_ORDER, "XY");
    EXPECT_TRUE(bar_drawn());
    // The peak trace (magenta) lies in the F region, 200 to 500 km.
    const auto row = [](float h) { return 550 - static_cast<int>((h - 50.0f) * 400.0f / 2050.0f); };
    const auto magenta = [](int32_t c) { return c == 0xFF00FF; };
    EXPECT_GT(count(200, row(500.0f), 760, row(200.0f), magenta), 100);
    EXPECT_EQ(count(200, 151, 760, row(600.0f), magenta), 0);
    // Edges of the computed region (65 and 2000 km) are black.
    const auto black = [](int32_t c) { return c == RGB_BLACK; };
    EXPECT_GT(count(300, row(2005.0f) - 1, 700, row(1995.0f) + 1, black), 200);
  });
  EXPECT_TRUE(grid_.altitude);
}

// The two faults of the grid, each by the run that drew no colour bar
// before: a UT span of 13 h (steps of 0.3 h end at 12.9 h) and sunspot
// number inside longitude.
TEST_F(ContourRun, UtSpanOfThirteenHoursAndSunspotNumberInsideLongitude) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 3;
  s.TOPICNAME(1) = "foF2 (MHz)";
  s.XLAT = NOT_GIVEN;
  s.UTHOUR = NOT_GIVEN;
  variables("UT HOUR (hrs)", 0.0f, 13.0f, 1.0f, "LATITUDE (Deg)", -90.0f, 90.0f, 30.0f);
  run_contour([&] {
    EXPECT_EQ(display().contours.SCAN_ORDER, "YX");
    EXPECT_TRUE(bar_drawn());
  });
  EXPECT_FLOAT_EQ(grid_.last_x, 12.9f);

  variables("LONGITUDE (Deg:-180~180)", -180.0f, 180.0f, 30.0f, "SS NUMBER", 0.0f, 250.0f, 50.0f);
  s.XLAT = 30.0f;
  s.UTHOUR = 17.0f;
  s.XLONG = NOT_GIVEN;
  s.SSNin = NOT_GIVEN;
  run_contour([&] {
    EXPECT_EQ(display().contours.SCAN_ORDER, "XY");
    EXPECT_TRUE(bar_drawn());
    // foF2 grows with the sunspot number: more than three levels cross the frame.
    std::set<int32_t> colours;
    for (int16_t y = 152; y < 548; ++y) colours.insert(gui::get_pixel_rgb(480, y));
    EXPECT_GT(colours.size(), 4u);
  });
  EXPECT_TRUE(grid_.column_mode);
}

}  // namespace
}  // namespace qor
