// PLOT2 through the real windowing layer: the set-up's level tables, the
// colour bar read back from the window's picture, row and column contours
// and their geometry, and the grid and scan-order rules of a run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "display/contour.h"
#include "display/palette.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "tests/common/contour_frame.h"
#include "tests/common/test_display.h"

namespace {

using namespace qor;
using namespace qor::testing_contour;
using qor::test::display;

// PLOT2 on the tests' display state and the axes of SETTINGS.
void PLOT2(float X, float Y, float V, float& vmin, float& vmax, const Text<45>& title, const ContourGrid& grid) {
  qor::PLOT2(display().contours, display().PLOTFRAME, plot_axes(SETTINGS), X, Y, V, vmin, vmax, title, grid);
}
const ContourWindow& contour_window(int w) { return display().contours.CONTOUR(w); }

constexpr int BAR_X = 780 + 20;  // left edge of the colour bar

// Feeds a grid in the run's loop order: `outer` values of one plot variable,
// `inner` values of the other, running fastest.
struct Grid {
  float x0, x1, dx;  // plot variable 1
  float y0, y1, dy;  // plot variable 2
  bool column_mode;  // plot variable 2 runs fastest
  std::vector<float> xs() const { return steps(x0, x1, dx); }
  std::vector<float> ys() const { return steps(y0, y1, dy); }
  static std::vector<float> steps(float a, float b, float d) {
    std::vector<float> v;
    for (int k = 0; a + static_cast<float>(k) * d <= b + 1e-4f; ++k) v.push_back(a + static_cast<float>(k) * d);
    return v;
  }
  ContourGrid contour_grid(bool altitude = false) const {
    return {column_mode, altitude, xs().back(), ys().back()};
  }
  template <typename F>
  void feed(F point) const {
    const auto xv = xs(), yv = ys();
    if (column_mode)
      for (float x : xv)
        for (float y : yv) point(x, y);
    else
      for (float y : yv)
        for (float x : xv) point(x, y);
  }
};

// Runs one contour in window w over a fresh frame; the body sees the picture afterwards.
void run_contour(int w, const Grid& g, float& vmin, float& vmax, const std::function<float(float, float)>& field,
                 const std::function<void()>& check, const char* title = "Ne (1/cm^3)", bool altitude = false,
                 float first_x_offset = 0.0f) {
  const ContourGrid cg = g.contour_grid(altitude);
  EXPECT_EQ(gui::scripted::run_as_program([&] {
              open_graph_window(w);
              contour_frame(display(), w);
              bool first = true;
              g.feed([&](float x, float y) {
                const float xx = first ? x + first_x_offset : x;
                first = false;
                PLOT2(xx, y, field(x, y), vmin, vmax, title, cg);
              });
              if (check) check();
            }),
            gui::scripted::ProgramEnd::returned);
}

// Rows of the bar's level ticks (black at x = bar + 35), counted up from ORIGIN_Y.
std::vector<int> bar_tick_indices() {
  std::vector<int> ticks;
  for (int i = 1; i <= 256; ++i)
    if (gui::get_pixel_rgb(BAR_X + 35, static_cast<int16_t>(display().PLOTFRAME.ORIGIN_Y - (i - 1))) == RGB_BLACK)
      ticks.push_back(i);
  return ticks;
}

std::vector<int> bar_indices(int w) {
  const ContourWindow& cw = contour_window(w);
  return {cw.BAR_INDEX.begin(), cw.BAR_INDEX.begin() + cw.NLEVELS};
}

std::vector<std::string> labels(int w, float vmax) {
  const ContourWindow& cw = contour_window(w);
  std::vector<std::string> out;
  for (int n = 1; n <= cw.NLEVELS; ++n) out.push_back(contour_bar_label(cw.LEVELS(n), vmax, cw.LEVEL_STEP));
  return out;
}

// A UT-latitude grid (row mode, no map).
const Grid kRows{0.0f, 24.0f, 2.0f, -90.0f, 90.0f, 15.0f, false};

TEST(Plot2, SetUpLevelsBarAndLabels) {
  struct Case {
    const char* what;
    int w;
    float vmin, vmax;            // the run's range as the driver hands it over
    float step, new_vmin, new_vmax;
    int nlevels;
    float last_level;
    std::vector<int> bar;        // BAR_INDEX of every level
    std::vector<std::string> first_labels;
  };
  const Case cases[] = {
      {"0..27.3", 1, 0.0f, 27.3f, 2.0f, 0.0f, 28.0f, 15, 28.0f,
       {1, 18, 36, 54, 73, 91, 109, 128, 146, 164, 182, 201, 219, 237, 256}, {"   0", "   2", "   4"}},
      {"window 3 0.1..100", 3, 0.1f, 100.0f, 10.0f, 0.0f, 100.0f, 11, 100.0f,
       {1, 25, 51, 76, 102, 128, 153, 179, 204, 230, 256}, {"   0", "  10"}},
      {"2.3E5..1.87E6", 1, 2.3E5f, 1.87E6f, 2.0E5f, 2.0E5f, 2.0E6f, 10, 2.0E6f,
       {1, 28, 56, 85, 113, 142, 170, 199, 227, 256}, {"0.20E+6", "0.40E+6", "0.60E+6"}},
      {"0..0.3", 1, 0.0f, 0.3f, 0.025f, 0.0f, 0.33f, 15, 0.35f,  // the last level above VMAX: index 256
       {1, 18, 36, 54, 73, 91, 109, 128, 146, 164, 182, 201, 219, 237, 256}, {"  0.000", "  0.025", "  0.050"}},
      {"3.2=3.2", 1, 3.2f, 3.2f, 0.01f, 3.2f, 3.21f, 2, 3.21f, {1, 256}, {"   3.20", "   3.21"}},
      {"window 3 100=100", 3, 100.0f, 100.0f, 0.01f, 100.0f, 100.0f, 1, 100.0f, {1}, {" 100.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
    float vmin = c.vmin, vmax = c.vmax;
    const float lo = c.vmin, span = c.vmax - c.vmin;
    std::vector<int> ticks;
    run_contour(c.w, kRows, vmin, vmax,
                [&](float x, float y) { return lo + span * (0.05f + 0.9f * ((y + 90.0f) / 180.0f * 0.9f + x / 240.0f)); },
                [&] { ticks = bar_tick_indices(); });
    const ContourWindow& cw = contour_window(c.w);
    EXPECT_FLOAT_EQ(cw.LEVEL_STEP, c.step);
    EXPECT_FLOAT_EQ(vmin, c.new_vmin);
    EXPECT_FLOAT_EQ(vmax, c.new_vmax);
    ASSERT_EQ(cw.NLEVELS, c.nlevels);
    EXPECT_FLOAT_EQ(cw.LEVELS(1), c.new_vmin);
    EXPECT_FLOAT_EQ(cw.LEVELS(cw.NLEVELS), c.last_level);
    for (int n = 2; n <= cw.NLEVELS; ++n) EXPECT_LT(cw.LEVELS(n - 1), cw.LEVELS(n));
    if (!c.bar.empty()) {
      EXPECT_EQ(bar_indices(c.w), c.bar);
      std::set<int> distinct(c.bar.begin(), c.bar.end());
      EXPECT_EQ(ticks, std::vector<int>(distinct.begin(), distinct.end()));  // the ticks in the picture
    }
    const auto got = labels(c.w, vmax);
    for (std::size_t i = 0; i < c.first_labels.size(); ++i) EXPECT_EQ(got.at(i), c.first_labels[i]);
  }
}

TEST(Plot2, StarOnTheMiddleLevelAndTheLabelForms) {
  plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  float vmin = 0.0f, vmax = 27.3f;
  run_contour(1, kRows, vmin, vmax, [](float x, float y) { return 0.5f + 25.0f * (y + 90.0f) / 180.0f + x / 24.0f; }, {});
  const ContourWindow& cw = contour_window(1);
  EXPECT_EQ(cw.STAR_LEVEL, 7);  // NLEVELS / 2, drawn once
  EXPECT_FLOAT_EQ(cw.LEVELS(7), 12.0f);
  EXPECT_EQ(contour_bar_label(12.0f, 28.0f, 2.0f), "  12");

  struct Label {
    float level, vmax, step;
    const char* text;
  };
  const Label forms[] = {
      {0.025f, 0.33f, 0.025f, "  0.025"}, {0.35f, 0.33f, 0.025f, "  0.350"}, {0.5f, 5.0f, 0.05f, "   0.50"},
      {0.75f, 5.0f, 0.25f, "   0.75"},  {0.4f, 5.0f, 0.2f, "    0.4"},    {7.5f, 30.0f, 2.5f, "    7.5"},
      {12.0f, 28.0f, 2.0f, "  12"},     {350.0f, 5000.0f, 50.0f, "  350"}, {52000.0f, 60000.0f, 5000.0f, " 52000"},
      {1.25E5f, 3.0E5f, 25000.0f, ".125E+6"}, {2.0E5f, 2.0E6f, 2.0E5f, "0.20E+6"}, {2.0E6f, 2.0E6f, 2.0E5f, "0.20E+7"},
  };
  for (const Label& l : forms) EXPECT_EQ(contour_bar_label(l.level, l.vmax, l.step), l.text) << l.level;
}

TEST(Plot2, EmptyRangesDrawNothingAndChangeNothing) {
  plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  float vmin = 0.0f, vmax = 27.3f;
  run_contour(1, kRows, vmin, vmax, [](float, float y) { return 1.0f + (y + 90.0f) / 10.0f; }, {});
  const float step_before = contour_window(1).LEVEL_STEP;
  struct Case {
    float vmin, vmax;
  };
  for (Case c : {Case{0.0f, 0.0f}, Case{5.0f, 4.0f}}) {
    float lo = c.vmin, hi = c.vmax;
    int coloured = 0;
    run_contour(1, kRows, lo, hi, [](float, float) { return 3.0f; }, [&] {
      for (int16_t y = 151; y < 550; y += 7)
        for (int16_t x = 181; x < 860; x += 7)
          if (x != 780 && gui::get_pixel_rgb(x, y) != RGB_WHITE) ++coloured;
    });
    EXPECT_EQ(coloured, 0) << c.vmin << " " << c.vmax;  // no contour, no bar
    EXPECT_EQ(lo, c.vmin);
    EXPECT_EQ(hi, c.vmax);
    EXPECT_EQ(contour_window(1).LEVEL_STEP, step_before);
  }
}

TEST(Plot2, FirstCallOffTheStartKeepsThePreviousContour) {
  plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  float vmin = 0.0f, vmax = 27.3f;
  run_contour(1, kRows, vmin, vmax, [](float, float y) { return 1.0f + (y + 90.0f) / 10.0f; }, {});
  float vmin2 = 0.0f, vmax2 = 95.0f;
  run_contour(1, kRows, vmin2, vmax2, [](float, float y) { return 1.0f + (y + 90.0f) / 2.0f; }, {}, "Ne (1/cm^3)",
              false, 0.001f);
  EXPECT_FLOAT_EQ(vmax2, 95.0f);  // not rounded: no set-up
  EXPECT_FLOAT_EQ(contour_window(1).LEVEL_STEP, 2.0f);
  EXPECT_EQ(contour_window(1).NLEVELS, 15);
}

// Pixel colours within a few rows of y at column x.
bool colour_near(int16_t x, int y, int32_t rgb, int rows = 2) {
  for (int yy = y - rows; yy <= y + rows; ++yy)
    if (gui::get_pixel_rgb(x, static_cast<int16_t>(yy)) == rgb) return true;
  return false;
}

TEST(Plot2, RowContourDrawsEachLevelWhereTheFieldHasIt) {
  plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  const Grid g{0.0f, 24.0f, 1.0f, -90.0f, 90.0f, 2.5f, false};
  float vmin = 2.0f, vmax = 26.0f;
  const auto field = [](float, float lat) { return 2.0f + 24.0f * (lat + 90.0f) / 180.0f; };
  run_contour(1, g, vmin, vmax, field, [&] {
    for (float level : {6.0f, 14.0f, 22.0f}) {
      const float lat = (level - 2.0f) / 24.0f * 180.0f - 90.0f;
      const int y = 550 - static_cast<int>((lat + 90.0f) * 400.0f / 180.0f);
      const int32_t rgb = palette_rgb(static_cast<int>((level - vmin) * 256.0f / (vmax - vmin)));
      for (int16_t x : {250, 480, 700}) EXPECT_TRUE(colour_near(x, y, rgb)) << level << " at x " << x;
      EXPECT_FALSE(colour_near(480, y - 20, rgb)) << level;
    }
  });
  EXPECT_EQ(display().contours.SCAN_ORDER, "YX");
  EXPECT_EQ(vmin, 2.0f);
  EXPECT_EQ(vmax, 28.0f);
}

// Corners of the drawing, each on a contour of levels 0, 2, .., 28 (the
// range 0.5 to 27.3; level 12 the middle one, colour index 109):
// - two lines both at one level (d = 0) are joined across the gap at every
//   column (row mode) or row (column mode), filling the band;
// - a row of 0.0 (an ion at 0 %, read back as a gap) next to another, with
//   level 1 at 0.0, is such a band of level 1, black;
// - of two grid values on one pixel the later one is kept;
// - the "*" needs the previous row above FRAME_BOTTOM - 50 (row mode) and
//   the column right of FRAME_LEFT + 50 (column mode).
TEST(Plot2, CornersOfTheDrawing) {
  struct Case {
    const char* what;
    const char* var1;
    float v1_end;
    const char* var2;
    float v2_start, v2_end;
    Grid grid;
    std::function<float(float, float)> field;
    std::function<void()> check;
  };
  const int32_t level12 = palette_rgb(109);
  const auto band_at = [](int32_t rgb, std::vector<std::pair<int16_t, int16_t>> pixels) {
    return [rgb, pixels] {
      for (auto [x, y] : pixels) EXPECT_EQ(gui::get_pixel_rgb(x, y), rgb) << x << ", " << y;
    };
  };
  const auto star = [](int level) { return [level] { EXPECT_EQ(contour_window(1).STAR_LEVEL, level); }; };
  const auto ramp = [](float lat) { return 2.0f + 24.0f * (lat + 90.0f) / 180.0f; };
  // Which of the two values on a pixel (1/64 h apart, 32 pixels an hour) a point is.
  const auto later_on_pixel = [](float ut) { return static_cast<int>(ut * 64.0f) % 2 == 1 || ut == 18.75f; };
  const auto levels_at_their_latitudes = [&] {
    for (float level : {6.0f, 14.0f, 22.0f}) {
      const int y = 550 - static_cast<int>((level - 2.0f) / 24.0f * 400.0f);
      const int32_t rgb = palette_rgb(static_cast<int>(level * 256.0f / 28.0f));
      for (int16_t x : {250, 480, 700}) EXPECT_TRUE(colour_near(x, y, rgb)) << level << " at x " << x;
    }
  };
  const auto nothing_inside = [] {
    int coloured = 0;
    for (int16_t y = 152; y < 549; y += 3)
      for (int16_t x = 182; x < 776; x += 3) coloured += gui::get_pixel_rgb(x, y) != RGB_WHITE;
    EXPECT_EQ(coloured, 0);
  };
  const Case cases[] = {
      {"row mode, rows 100 and 110 both at 12", "UT HOUR (hrs)", 24.0f, "SS NUMBER", 0.0f, 400.0f,
       {0.0f, 24.0f, 2.0f, 0.0f, 400.0f, 10.0f, false},
       [](float, float y) { return y < 100.0f ? 2.0f + 0.1f * y : y <= 110.0f ? 12.0f : 1.0f + 0.1f * y; },
       band_at(level12, {{250, 445}, {480, 442}, {700, 448}})},
      {"column mode, columns 300 and 310 both at 12", "LONGITUDE (Deg)", 600.0f, "SS NUMBER", 0.0f, 250.0f,
       {0.0f, 600.0f, 10.0f, 0.0f, 250.0f, 5.0f, true},
       [](float x, float) { return x < 300.0f ? 2.0f + x / 30.0f : x <= 310.0f ? 12.0f : 12.0f + (x - 310.0f) / 30.0f; },
       band_at(level12, {{485, 200}, {482, 350}, {488, 500}})},
      {"row mode, rows at 0.0 up to latitude -45", "UT HOUR (hrs)", 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f,
       {0.0f, 24.0f, 2.0f, -90.0f, 90.0f, 15.0f, false},
       [ramp](float, float lat) { return lat <= -45.0f ? 0.0f : ramp(lat); },
       [band_at] {
         band_at(RGB_BLACK, {{250, 545}, {480, 500}, {700, 455}})();
         EXPECT_EQ(gui::get_pixel_rgb(480, 430), RGB_WHITE);  // above the band
       }},
      {"row mode, the later of two values on a pixel kept", "UT HOUR (hrs)", 18.75f, "LATITUDE (Deg)", -90.0f, 90.0f,
       {0.0f, 18.75f, 1.0f / 64.0f, -90.0f, 90.0f, 2.5f, false},
       [=](float ut, float lat) { return later_on_pixel(ut) ? ramp(lat) : NO_RESULT; }, levels_at_their_latitudes},
      {"row mode, the earlier of two values on a pixel overwritten", "UT HOUR (hrs)", 18.75f, "LATITUDE (Deg)",
       -90.0f, 90.0f, {0.0f, 18.75f, 1.0f / 64.0f, -90.0f, 90.0f, 2.5f, false},
       [=](float ut, float lat) { return later_on_pixel(ut) ? NO_RESULT : ramp(lat); }, nothing_inside},
      // level 12 between rows 50 and 51 (pixel rows 500, 499) or 51 and 52 (499, 498)
      {"row mode, previous row at FRAME_BOTTOM - 50: no *", "UT HOUR (hrs)", 24.0f, "SS NUMBER", 0.0f, 400.0f,
       {0.0f, 24.0f, 2.0f, 0.0f, 400.0f, 1.0f, false}, [](float, float y) { return 12.0f + (y - 50.5f) * 0.1f; },
       star(0)},
      {"row mode, previous row one above: *", "UT HOUR (hrs)", 24.0f, "SS NUMBER", 0.0f, 400.0f,
       {0.0f, 24.0f, 2.0f, 0.0f, 400.0f, 1.0f, false}, [](float, float y) { return 12.0f + (y - 51.5f) * 0.1f; },
       star(7)},
      // level 12 between columns 49 and 50 (pixel columns 229, 230) or 50 and 51 (230, 231)
      {"column mode, column at FRAME_LEFT + 50: no *", "LONGITUDE (Deg)", 600.0f, "SS NUMBER", 0.0f, 400.0f,
       {0.0f, 600.0f, 1.0f, 0.0f, 400.0f, 10.0f, true}, [](float x, float) { return 12.0f + (x - 49.5f) * 0.1f; },
       star(0)},
      {"column mode, column one right of it: *", "LONGITUDE (Deg)", 600.0f, "SS NUMBER", 0.0f, 400.0f,
       {0.0f, 600.0f, 1.0f, 0.0f, 400.0f, 10.0f, true}, [](float x, float) { return 12.0f + (x - 50.5f) * 0.1f; },
       star(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plot_variables(c.var1, 0.0f, c.v1_end, c.var2, c.v2_start, c.v2_end);
    float vmin = 0.5f, vmax = 27.3f;
    run_contour(1, c.grid, vmin, vmax, c.field, c.check);
    ASSERT_EQ(contour_window(1).NLEVELS, 15);
    EXPECT_FLOAT_EQ(contour_window(1).LEVELS(1), 0.0f);
  }
}

// Density over altitude and latitude, missing below 65 km and above 2000 km.
float density(float lat, float h) {
  if (h < 65.0f || h > 2000.0f) return NO_RESULT;
  const float hm = 300.0f + lat, z = (h - hm) / 60.0f;
  return 1.0E6f * (1.0f + 0.5f * std::cos(lat * 0.01745f)) * std::exp(0.5f * (1.0f - z - std::exp(-z)));
}

TEST(Plot2, ColumnContourOverAltitudeMarksTheEdgesAndTracesThePeak) {
  plot_variables("LATITUDE (Deg)", -60.0f, 60.0f, "ALTITUDE (km)", 50.0f, 2100.0f);
  const Grid g{-60.0f, 60.0f, 5.0f, 50.0f, 2100.0f, 10.0f, true};
  float vmin = 1.0E20f, vmax = 0.0f;
  g.feed([&](float x, float y) {
    const float v = density(x, y);
    if (v > 1E-4f) vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  });
  const float yscale = 400.0f / 2050.0f;
  const auto row_of = [&](float h) { return 550 - static_cast<int>((h - 50.0f) * yscale); };
  run_contour(
      1, g, vmin, vmax, density,
      [&] {
        // Between two columns: black edges at the last missing rows (60 and 2010 km).
        for (int16_t x : {300, 480, 650}) {
          EXPECT_TRUE(colour_near(x, row_of(60.0f), RGB_BLACK, 1)) << x;
          EXPECT_TRUE(colour_near(x, row_of(2010.0f), RGB_BLACK, 1)) << x;
          EXPECT_FALSE(colour_near(x, row_of(1000.0f), RGB_BLACK, 3)) << x;
        }
        // The peak trace runs at the height of the largest density (300 km + lat).
        const int16_t x_eq = 480;  // latitude 0
        EXPECT_TRUE(colour_near(x_eq, row_of(300.0f), 0xFF00FF, 3));
        EXPECT_FALSE(colour_near(x_eq, row_of(600.0f), 0xFF00FF, 3));
      },
      "Ne (1/cm^3)", true);
  EXPECT_EQ(display().contours.SCAN_ORDER, "XY");
  EXPECT_GT(contour_window(1).NLEVELS, 3);
}

// A contour of sunspot number against longitude: the loops run sunspot
// number inside longitude, so plot variable 2 runs fastest although it is
// not altitude. Fed as columns, each level lies at its own sunspot number,
// and no peak trace is drawn (plot variable 2 is no altitude).
TEST(Plot2, SunspotNumberInsideLongitudeIsContouredByColumns) {
  plot_variables("LONGITUDE (Deg)", 0.0f, 360.0f, "SS NUMBER", 0.0f, 250.0f);
  const Grid g{0.0f, 360.0f, 10.0f, 0.0f, 250.0f, 5.0f, true};
  float vmin = 10.0f, vmax = 135.0f;
  run_contour(1, g, vmin, vmax, [](float, float ssn) { return 10.0f + 0.5f * ssn; }, [&] {
    for (float level : {40.0f, 80.0f, 120.0f}) {
      const float ssn = (level - 10.0f) * 2.0f;
      const int y = 550 - static_cast<int>(ssn * 400.0f / 250.0f);
      const int32_t rgb = palette_rgb(static_cast<int>((level - vmin) * 256.0f / (vmax - vmin)));
      for (int16_t x : {300, 600}) EXPECT_TRUE(colour_near(x, y, rgb)) << level;
    }
    int magenta = 0;
    for (int16_t y = 151; y < 550; ++y) magenta += gui::get_pixel_rgb(480, y) == 0xFF00FF;
    EXPECT_EQ(magenta, 0);
    EXPECT_EQ(gui::get_pixel_rgb(BAR_X + 15, display().PLOTFRAME.ORIGIN_Y), palette_rgb(1));  // the bar is there
  });
}

// UT 0 to 13 h in steps of 2 h: the grid's last UT is 12 h. Every row ends
// there, the bar follows the last point, and the strip beyond 12 h stays
// empty.
TEST(Plot2, GridEndingShortOfTheRangeEndStillCompletesRowsAndTheBar) {
  plot_variables("UT HOUR (hrs)", 0.0f, 13.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  const Grid g{0.0f, 12.0f, 2.0f, -90.0f, 90.0f, 10.0f, false};
  float vmin = 1.0f, vmax = 19.0f;
  run_contour(1, g, vmin, vmax, [](float ut, float lat) { return 1.0f + (lat + 90.0f) / 10.0f + ut / 12.0f; }, [&] {
    EXPECT_EQ(gui::get_pixel_rgb(BAR_X + 15, display().PLOTFRAME.ORIGIN_Y), palette_rgb(1));
    EXPECT_EQ(gui::get_pixel_rgb(BAR_X + 15, static_cast<int16_t>(display().PLOTFRAME.ORIGIN_Y - 255)), palette_rgb(256));
    const int x12 = 180 + static_cast<int>(12.0f * 600.0f / 13.0f);
    int coloured = 0, inside = 0;
    for (int16_t y = 160; y < 540; ++y) {
      for (int16_t x = static_cast<int16_t>(x12 + 2); x < 779; ++x) coloured += gui::get_pixel_rgb(x, y) != RGB_WHITE;
      inside += gui::get_pixel_rgb(400, y) != RGB_WHITE;
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(inside, 5);  // the level lines cross the frame
  });
}

TEST(Plot2, OtherWindowsThanTheGraphWindowsAreIgnored) {
  plot_variables("UT HOUR (hrs)", 0.0f, 24.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  float vmin = 0.0f, vmax = 27.3f;
  EXPECT_EQ(gui::scripted::run_as_program([&] {
              gui::set_active_unit(gui::MESSAGE_UNIT);
              PLOT2(0.0f, -90.0f, 5.0f, vmin, vmax, "Ne (1/cm^3)", kRows.contour_grid());
            }),
            gui::scripted::ProgramEnd::returned);
  EXPECT_EQ(vmax, 27.3f);
}

}  // namespace
