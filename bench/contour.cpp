// Drawing time of a 73 x 73 longitude-latitude contour over the world map:
// the map background (cut, resampling, one set-pixels call) and every
// PLOT2 call from the first point to the colour bar, on a TEC-like field
// computed beforehand. Target: well under 100 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/settings.h"
#include "display/display_state.h"
#include "platform/gui/draw.h"
#include "platform/gui/scripted_user.h"
#include "platform/gui/window.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

// A raster of rough continents: grey inside a few ellipses.
void write_raster(const fs::path& file) {
  std::vector<uint8_t> m(MAP_CELLS, 8);
  // Each row is centre longitude, centre latitude and the two half-widths in degrees; {20, 5, 25,
  // 35} reaches from -5 to 45 in longitude and from -30 to 40 in latitude.
  const double blobs[][4] = {{-100, 45, 35, 25}, {-60, -15, 20, 30}, {20, 5, 25, 35}, {90, 45, 60, 25}, {135, -25, 20, 12}};
  for (int r = 1; r <= MAP_RASTER_ROWS; ++r)
    for (int c = 1; c <= MAP_RASTER_COLS; ++c) {
      // Coordinates of the cell's centre, with row 1 in the north: r = 1, c = 1 gives longitude
      // -179.925 and latitude 89.94375.
      const double lon = -180.0 + (c - 0.5) * 0.15, lat = 90.0 - (r - 0.5) * 0.1125;
      for (const auto& b : blobs)
        if (std::pow((lon - b[0]) / b[2], 2) + std::pow((lat - b[1]) / b[3], 2) < 1.0)
          m[static_cast<std::size_t>(r - 1) * MAP_RASTER_COLS + (c - 1)] = 1;
    }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the map is loaded.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
}

float tec(float lon, float lat) {
  // Local time in hours, 17 at longitude 0. The added 24 keeps the argument of fmod positive:
  // longitude -180 gives 29, hence 5 h.
  const float lt = std::fmod(lon / 15.0f + 17.0f + 24.0f, 24.0f);
  // A daytime bulge centred on 14 h (longitude -45) that fades towards the poles, plus a ridge at
  // 15 degrees on either side of the equator, over a floor of 5.
  return 5.0f + 55.0f * std::exp(-std::pow((lt - 14.0f) / 4.0f, 2.0f)) * std::cos(lat * 0.0174533f) +
         8.0f * std::exp(-std::pow((std::fabs(lat) - 15.0f) / 8.0f, 2.0f));
}

// Field, settings and raster are prepared ahead of the loop, so that only clearing, map background
// and PLOT2 calls are timed.
void BM_LongitudeLatitudeContourWithMap(benchmark::State& state) {
  const fs::path old = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("qor_bench_contour_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  write_raster(dir / "WORLDMAP.BIN");

  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.JMAG = 0;
  s.VAR1NAME = "LONGITUDE (Deg)";
  s.VAR2NAME = "LATITUDE (Deg)";
  s.V1_START = -180.0f;
  s.V1_END = 180.0f;
  s.V2_START = -90.0f;
  s.V2_END = 90.0f;
  std::vector<float> xs, ys, vs;
  // A start of 0 for the maximum works only because the field is positive everywhere.
  float vmin0 = 1.0E20f, vmax0 = 0.0f;
  for (int j = 0; j < 73; ++j)
    for (int i = 0; i < 73; ++i) {  // longitude runs fastest: row mode
      // 73 points include both ends of each axis: -180 + 5 * 72 = 180 and -90 + 2.5 * 72 = 90.
      xs.push_back(-180.0f + 5.0f * static_cast<float>(i));
      ys.push_back(-90.0f + 2.5f * static_cast<float>(j));
      vs.push_back(tec(xs.back(), ys.back()));
      vmin0 = std::min(vmin0, vs.back());
      vmax0 = std::max(vmax0, vs.back());
    }
  const ContourGrid grid{false, false, 180.0f, 90.0f};
  const auto display = std::make_unique<DisplayState>();
  reset_worldmap_cache(display->WORLDMAP_CACHE);
  // Derived from the settings, so the ranges and names above must be set first.
  const PlotAxes axes = plot_axes(s);

  gui::scripted::run_as_program([&] {
    gui::open_graphic_window(121, "TEC");
    PlotFrame& f = display->PLOTFRAME;
    f.FRAME_LEFT = 180, f.FRAME_TOP = 150, f.FRAME_RIGHT = 780, f.FRAME_BOTTOM = 550;
    f.ORIGIN_X = 180, f.ORIGIN_Y = 550;
    // Pixels per degree: the frame is 780 - 180 = 600 wide and 550 - 150 = 400 high, so these
    // scales must change with the frame or the axis ranges.
    f.XSCALE(1) = 600.0f / 360.0f;
    f.YSCALE(1) = 400.0f / 180.0f;
    gui::init_fonts();
    gui::set_font("t'Tms Rmn'h16w08");
    LOAD_WORLDMAP(display->WORLDMAP_CACHE, f, axes);  // the raster is read once a program run
    for (auto _ : state) {
      gui::set_bk_color_rgb(RGB_WHITE);
      gui::clear_window();
      // Fresh copies for each pass, so that no change to them carries over into the next drawing.
      float vmin = vmin0, vmax = vmax0;
      LOAD_WORLDMAP(display->WORLDMAP_CACHE, f, axes);
      for (std::size_t k = 0; k < vs.size(); ++k) PLOT2(display->contours, f, axes, xs[k], ys[k], vs[k], vmin, vmax, "TEC (10^16/m^2)", grid);
    }
  });
  // Leaves the scratch directory before deleting it, and gives later benchmarks their working
  // directory back.
  fs::current_path(old);
  fs::remove_all(dir);
}
// Wall-clock time governs the measurement, so time spent waiting or in other threads counts too.
BENCHMARK(BM_LongitudeLatitudeContourWithMap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
