// World-map background: the cut and the resampling on a synthetic raster,
// and the raster files through READ_MAPDATA and LOAD_WORLDMAP (per raster
// memory, sticky failure, unit 1 left closed).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/settings.h"
#include "display/display_state.h"
#include "display/line_resample.h"
#include "display/plotframe.h"
#include "display/worldmap.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/io/units.h"
#include "tests/common/contour_frame.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

using Raster = std::vector<uint8_t>;

uint8_t& cell(Raster& m, int c, int r) { return m[static_cast<std::size_t>(r - 1) * MAP_RASTER_COLS + (c - 1)]; }
uint8_t cell(const Raster& m, int c, int r) { return m[static_cast<std::size_t>(r - 1) * MAP_RASTER_COLS + (c - 1)]; }

// A pattern in which nearby cells differ, so that every cell picked is told apart.
Raster pattern() {
  Raster m(MAP_CELLS);
  for (int r = 1; r <= MAP_RASTER_ROWS; ++r)
    for (int c = 1; c <= MAP_RASTER_COLS; ++c) cell(m, c, r) = static_cast<uint8_t>((c * 7 + r * 13) % 256);
  return m;
}

// Frame column k (1..600) and row j (1..400) shrunk by a quarter: raster
// line 4k + 3, the last one for k = 600 (or 400).
int quarter(int k, int last, int n) { return k < last ? 4 * k + 3 : n; }

TEST(WorldmapCut, WindowsAndResamplingPickTheCellsOfTheRaster) {
  const Raster raster = pattern();
  Raster work(MAP_CELLS);
  // Source column of the 200..300 deg window (raster columns 134 .. 800,
  // shrunk by 0.9): the last cut column whose i x 0.9 truncates to k.
  std::vector<int> east(601, 0);
  for (int i = 1; i <= 667; ++i) {
    const int t = static_cast<int>(static_cast<float>(i) * (90.0f / 100.0f));
    if (t >= 1 && t <= 600) east[t] = 133 + i;
  }
  struct Case {
    const char* what;
    float lon0, lon1, lat0, lat1;
    std::function<int(int)> col;  // raster column of frame column k
    std::function<int(int)> row;  // raster row of frame row j
  };
  const Case cases[] = {
      {"globe -180..180 shrunk by 0.25", -180, 180, -90, 90, [](int k) { return quarter(k, 600, 2400); },
       [](int j) { return quarter(j, 400, 1600); }},
      {"0..360 starts at Greenwich", 0, 360, -90, 90,
       [](int k) { return (1200 + quarter(k, 600, 2400) - 1) % 2400 + 1; }, [](int j) { return quarter(j, 400, 1600); }},
      {"200..300 east of 180, 45 deg of latitude copied", 200, 300, 0, 45, [&](int k) { return east[k]; },
       [](int j) { return 400 + j; }},
      {"10..20 by 10..15 enlarged 9 times", 10, 20, 10, 15, [](int k) { return 1267 + (k + 8) / 9 - 1; },
       [](int j) { return 667 + (j + 8) / 9 - 1; }},
      {"150..240 across 180, 90 deg copied", 150, 240, -45, 0, [](int k) { return k <= 200 ? 2200 + k : k - 200; },
       [](int j) { return 800 + j; }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(cut_map_window(std::span<const uint8_t, MAP_CELLS>(raster.data(), MAP_CELLS), c.lon0, c.lon1, c.lat0,
                               c.lat1, std::span<uint8_t, MAP_CELLS>(work.data(), MAP_CELLS)))
        << c.what;
    int wrong = 0;
    for (int j = 1; j <= 400; ++j)
      for (int k = 1; k <= 600; ++k)
        if (cell(work, k, j) != cell(raster, c.col(k), c.row(j)) && ++wrong < 5)
          ADD_FAILURE() << c.what << ": frame (" << k << ", " << j << ") is not raster (" << c.col(k) << ", "
                        << c.row(j) << ")";
    EXPECT_EQ(wrong, 0) << c.what;
  }
  // A window outside the raster's extent gives no map, also one whose
  // cell numbers do not fit an int.
  constexpr float INF = std::numeric_limits<float>::infinity();
  const struct {
    float lon0, lon1, lat0, lat1;
  } outside[] = {{-200, 170, -90, 90}, {-3e38f, 0, -90, 90}, {0, 1e30f, -90, 90},
                 {0, 360, -INF, 0},    {0, 360, 0, 1e12f},   {1e20f, 2e20f, -90, 90}};
  for (const auto& w : outside)
    EXPECT_FALSE(cut_map_window(std::span<const uint8_t, MAP_CELLS>(raster.data(), MAP_CELLS), w.lon0, w.lon1, w.lat0,
                                w.lat1, std::span<uint8_t, MAP_CELLS>(work.data(), MAP_CELLS)))
        << w.lon0 << " " << w.lon1 << " " << w.lat0 << " " << w.lat1;
}

namespace reference {

// The cut and resampling as they were first written: the window copied into
// the whole work grid, then resampled there in place, line by line, rows
// first, then the columns of the frame's rows. Kept here as the reference.
bool cut(const Raster& raster, float lon_start, float lon_end, float lat_start, float lat_end, Raster& work) {
  std::fill(work.begin(), work.end(), uint8_t{0});
  if (!(lon_end > lon_start) || !(lat_end > lat_start)) return false;
  const auto cell_number = [](float q) { return static_cast<int>(std::clamp(q, -1.0E6f, 1.0E6f)); };
  const int c1 = cell_number((lon_start + 180.0f) / 360.0f * 2400.0f) + 1;
  const int c2 = cell_number((lon_end + 180.0f) / 360.0f * 2400.0f);
  const int rtop = cell_number((90.0f - lat_end) / 180.0f * 1600.0f) + 1;
  const int rbot = cell_number((90.0f - lat_start) / 180.0f * 1600.0f);
  const float fx = 90.0f / (lon_end - lon_start);
  const float fy = 45.0f / (lat_end - lat_start);
  if (c1 < 1 || c2 > 2 * MAP_RASTER_COLS || c2 - c1 + 1 > MAP_RASTER_COLS || rtop < 1 || rbot > MAP_RASTER_ROWS)
    return false;
  const int nr = std::max(rbot - rtop + 1, 0);
  const int nc = std::max(c2 - c1 + 1, 0);
  auto row = [&work](int r) { return work.data() + static_cast<std::size_t>(r - 1) * MAP_RASTER_COLS; };
  for (int i = 1; i <= nr; ++i)
    for (int k = 1; k <= nc; ++k) {
      int c = c1 + k - 1;
      if (c > MAP_RASTER_COLS) c -= MAP_RASTER_COLS;
      row(i)[k - 1] = cell(raster, c, rtop + i - 1);
    }
  resample_lines(
      nr, fy, MAP_RASTER_ROWS, [&](int from, int to) { std::memcpy(row(to), row(from), static_cast<std::size_t>(nc)); },
      [&](int line) { std::memset(row(line), 0, MAP_RASTER_COLS); });
  for (int r = 1; r <= 400; ++r) {
    uint8_t* line = row(r);
    resample_lines(
        nc, fx, MAP_RASTER_COLS, [&](int from, int to) { line[to - 1] = line[from - 1]; },
        [&](int c) { line[c - 1] = 0; });
  }
  return true;
}

}  // namespace reference

// The frame's pixels are those the cut-out window, resampled in place line
// by line, leaves there, for windows of every kind: shrunk and enlarged,
// across 180 deg, at the edges of the raster, refused.
TEST(WorldmapCut, FramePixelsAreThoseOfTheInPlaceResampling) {
  const Raster raster = pattern();
  Raster expected(MAP_CELLS), got(MAP_CELLS);
  struct Window {
    float lon0, lon1, lat0, lat1;
  };
  std::vector<Window> windows = {
      {-180, 180, -90, 90}, {0, 360, -90, 90},   {200, 300, 0, 45},     {10, 20, 10, 15},   {150, 240, -45, 0},
      {-180, -90, -90, 90}, {0, 0.5f, 0, 0.25f}, {179.9f, 180.1f, -90, -89.9f},             {-20, 70, 80, 90},
      {359, 360, 0, 90},    {-180, 180, 89, 90}, {30, 30.15f, 40, 40.1125f}, {-200, 170, -90, 90}, {0, 1e30f, -90, 90},
  };
  std::mt19937 rng(1965);
  std::uniform_real_distribution<float> lon(-180.0f, 360.0f), lat(-90.0f, 90.0f), span(0.0f, 1.0f);
  for (int n = 0; n < 120; ++n) {
    const float l0 = lon(rng), b0 = lat(rng);
    const float l1 = l0 + 360.0f * span(rng) * span(rng), b1 = b0 + 180.0f * span(rng) * span(rng);
    windows.push_back({l0, l1, b0, b1});
  }
  int accepted = 0;
  for (const Window& w : windows) {
    std::fill(got.begin(), got.end(), uint8_t{0});
    const bool cut = cut_map_window(std::span<const uint8_t, MAP_CELLS>(raster.data(), MAP_CELLS), w.lon0, w.lon1,
                                    w.lat0, w.lat1, std::span<uint8_t, MAP_CELLS>(got.data(), MAP_CELLS));
    EXPECT_EQ(cut, reference::cut(raster, w.lon0, w.lon1, w.lat0, w.lat1, expected))
        << w.lon0 << " " << w.lon1 << " " << w.lat0 << " " << w.lat1;
    accepted += cut;
    int wrong = 0;
    for (int j = 1; j <= 400; ++j)
      for (int k = 1; k <= 600; ++k) wrong += cell(got, k, j) != cell(expected, k, j);
    EXPECT_EQ(wrong, 0) << w.lon0 << " " << w.lon1 << " " << w.lat0 << " " << w.lat1;
  }
  EXPECT_GT(accepted, 80);  // most windows give a map
}

// Each test in a scratch directory of its own, with a fresh cache.
class WorldmapFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("qor_map_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
    reset_worldmap_cache(display_->WORLDMAP_CACHE);
    testing_contour::plot_variables("LONGITUDE (Deg)", -180.0f, 180.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
    SETTINGS.JMAG = 0;
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
    reset_worldmap_cache(display_->WORLDMAP_CACHE);
    SETTINGS.JMAG = 0;
  }
  static void write_raster(const char* name, const std::function<bool(int c, int r)>& grey, std::size_t bytes = MAP_CELLS) {
    Raster m(MAP_CELLS);
    for (int r = 1; r <= MAP_RASTER_ROWS; ++r)
      for (int c = 1; c <= MAP_RASTER_COLS; ++c) cell(m, c, r) = grey(c, r) ? 1 : 8;
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(bytes));
  }
  // Draws the background of a fresh window; returns the colours of a
  // west, an east, a north and a south pixel of the frame.
  std::vector<int32_t> draw() {
    std::vector<int32_t> px;
    EXPECT_EQ(gui::scripted::run_as_program([&] {
                testing_contour::open_graph_window(1);
                display_->PLOTFRAME.FRAME_LEFT = 180;
                display_->PLOTFRAME.FRAME_TOP = 150;
                LOAD_WORLDMAP(display_->WORLDMAP_CACHE, display_->PLOTFRAME, plot_axes(SETTINGS));
                px = {gui::get_pixel_rgb(280, 350), gui::get_pixel_rgb(680, 350), gui::get_pixel_rgb(480, 200),
                      gui::get_pixel_rgb(480, 500)};
              }),
              gui::scripted::ProgramEnd::returned);
    return px;
  }
  fs::path old_, dir_;
  const std::unique_ptr<DisplayState> display_ = std::make_unique<DisplayState>();
};

constexpr int32_t G = RGB_MAP, W = RGB_WHITE;
bool west(int c, int) { return c <= 1200; }
bool north(int, int r) { return r <= 800; }

TEST_F(WorldmapFiles, EachCoordinateSystemDrawsItsOwnRaster) {
  write_raster("WORLDMAP.BIN", west);
  write_raster("WORLDMAP_MAG.BIN", north);
  EXPECT_EQ(draw(), (std::vector<int32_t>{G, W, W, W}));  // west grey; x 480 shows raster column 1203, east of 0 deg
  SETTINGS.JMAG = 1;
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, G, W}));  // north grey, south white
  EXPECT_EQ(display_->WORLDMAP_CACHE.MAPJMAG, 1);
  // A later graph reads no file: the loaded raster serves it.
  fs::remove("WORLDMAP_MAG.BIN");
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, G, W}));
  SETTINGS.JMAG = 0;
  EXPECT_EQ(draw(), (std::vector<int32_t>{G, W, W, W}));
}

TEST_F(WorldmapFiles, MissingRasterDrawsNothingForTheRestOfTheRun) {
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, W, W}));
  EXPECT_TRUE(display_->WORLDMAP_CACHE.MAPERR(1));
  EXPECT_FALSE(display_->WORLDMAP_CACHE.MAPLOADED);
  write_raster("WORLDMAP.BIN", west);  // not tried again
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, W, W}));
  reset_worldmap_cache(display_->WORLDMAP_CACHE);  // a new program run
  EXPECT_EQ(draw(), (std::vector<int32_t>{G, W, W, W}));
}

TEST_F(WorldmapFiles, MissingGeomagneticRasterLeavesTheGeographicMap) {
  write_raster("WORLDMAP.BIN", west);
  SETTINGS.JMAG = 1;
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, W, W}));
  EXPECT_TRUE(display_->WORLDMAP_CACHE.MAPERR(2));
  SETTINGS.JMAG = 0;
  EXPECT_EQ(draw(), (std::vector<int32_t>{G, W, W, W}));
  EXPECT_FALSE(display_->WORLDMAP_CACHE.MAPERR(1));
}

TEST_F(WorldmapFiles, ShortRasterFailsAndLeavesUnitOneFree) {
  write_raster("WORLDMAP.BIN", west, MAP_CELLS - 1);
  EXPECT_EQ(draw(), (std::vector<int32_t>{W, W, W, W}));
  EXPECT_TRUE(display_->WORLDMAP_CACHE.MAPERR(1));
  EXPECT_FALSE(unit_connected(MAP_UNIT));  // data-table page 1 can open there
  // A longer file is read up to the raster's size.
  fs::remove("WORLDMAP.BIN");
  write_raster("WORLDMAP.BIN", west);
  std::ofstream("WORLDMAP.BIN", std::ios::binary | std::ios::app) << "extra bytes";
  reset_worldmap_cache(display_->WORLDMAP_CACHE);
  EXPECT_EQ(draw(), (std::vector<int32_t>{G, W, W, W}));
  EXPECT_FALSE(unit_connected(MAP_UNIT));
}

}  // namespace
