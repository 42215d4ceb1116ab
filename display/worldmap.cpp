#include "display/worldmap.h"

#include <algorithm>
#include <cstring>

#include "core/settings.h"
#include "display/line_resample.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/io/units.h"

namespace qor {

namespace {

constexpr int FRAME_COLS = 600, FRAME_ROWS = 400;  // frame pixels the map covers
static_assert(FRAME_COLS * FRAME_ROWS == MAP_FRAME_PIXELS);
constexpr int32_t CELL_GREY = 1;                   // raster value drawn light grey

const char* raster_file(int32_t jmag) { return jmag == 0 ? "WORLDMAP.BIN" : "WORLDMAP_MAG.BIN"; }
int raster_slot(int32_t jmag) { return jmag == 0 ? 1 : 2; }  // index of MAPERR

// Cell (column c, row r), both from 1, of a 2400 x 1600 grid.
struct Grid {
  std::span<uint8_t, MAP_CELLS> g;
  uint8_t* row(int r) const { return g.data() + static_cast<std::size_t>(r - 1) * MAP_RASTER_COLS; }
  uint8_t& at(int c, int r) const { return row(r)[c - 1]; }
};

}  // namespace

void reset_worldmap_cache(WorldmapCache& WORLDMAP_CACHE) {
  WORLDMAP_CACHE.MAPLOADED = false;
  WORLDMAP_CACHE.MAPJMAG = 0;
  WORLDMAP_CACHE.MAPERR = {{false, false}};
}

void READ_MAPDATA(WorldmapCache& WORLDMAP_CACHE) {
  WorldmapCache& m = WORLDMAP_CACHE;
  const int32_t jmag = SETTINGS.JMAG == 0 ? 0 : 1;
  bool& failed = m.MAPERR(raster_slot(jmag));
  failed = false;
  if (!open_unit(MAP_UNIT, raster_file(jmag), {FileStatus::old_file, Access::stream, 0, Action::read})) {
    failed = true;  // MAPRASTER still holds whatever was loaded before
    return;
  }
  // One read of the whole raster; bytes beyond it are not read.
  const IoStatus st = read_bytes(MAP_UNIT, m.MAPRASTER.data(), m.MAPRASTER.size());
  close_unit(MAP_UNIT);  // also after a failed read: unit 1 is data-table page 1 next
  if (!st) {
    failed = true;
    m.MAPLOADED = false;  // partly overwritten
    return;
  }
  m.MAPJMAG = jmag;
  m.MAPLOADED = true;
}

bool cut_map_window(std::span<const uint8_t, MAP_CELLS> raster, float lon_start, float lon_end,
                    float lat_start, float lat_end, std::span<uint8_t, MAP_CELLS> work) {
  Grid w{work};
  for (int r = 1; r <= FRAME_ROWS; ++r) std::memset(w.row(r), 0, FRAME_COLS);
  if (!(lon_end > lon_start) || !(lat_end > lat_start)) return false;

  // Window in raster cells, each quotient truncated toward zero. A cell
  // number far outside the raster is held at +-1E6 before it becomes an
  // int: the window is refused below all the same.
  const auto cell = [](float q) { return static_cast<int>(std::clamp(q, -1.0E6f, 1.0E6f)); };
  const int c1 = cell((lon_start + 180.0f) / 360.0f * 2400.0f) + 1;
  const int c2 = cell((lon_end + 180.0f) / 360.0f * 2400.0f);
  const int rtop = cell((90.0f - lat_end) / 180.0f * 1600.0f) + 1;
  const int rbot = cell((90.0f - lat_start) / 180.0f * 1600.0f);
  const float fx = 90.0f / (lon_end - lon_start);  // frame pixels a raster column (0.15 deg)
  const float fy = 45.0f / (lat_end - lat_start);  // frame pixels a raster row (0.1125 deg)
  // Outside -180 .. 360 deg, more than one turn, or beyond the poles: no map.
  if (c1 < 1 || c2 > 2 * MAP_RASTER_COLS || c2 - c1 + 1 > MAP_RASTER_COLS || rtop < 1 || rbot > MAP_RASTER_ROWS)
    return false;

  // The window cut out is raster rows rtop .. rbot as lines 1 .. nr, and
  // its columns c1 .. c2 (across 180 deg continuing from column 1) as lines
  // 1 .. nc; the resampling moves and clears whole lines, rows first, then
  // columns within the frame's rows. So it is run on the lines' numbers
  // (0 for a line that holds blanks), and each frame pixel is then taken
  // from the raster cell its row and column lines come from.
  const int nr = std::max(rbot - rtop + 1, 0);
  const int nc = std::max(c2 - c1 + 1, 0);
  std::array<int, MAP_RASTER_ROWS + 1> row_line{};
  std::array<int, MAP_RASTER_COLS + 1> col_line{};
  for (int i = 1; i <= nr; ++i) row_line[i] = i;
  for (int i = 1; i <= nc; ++i) col_line[i] = i;
  resample_lines(
      nr, fy, MAP_RASTER_ROWS, [&](int from, int to) { row_line[to] = row_line[from]; },
      [&](int line) { row_line[line] = 0; });
  resample_lines(
      nc, fx, MAP_RASTER_COLS, [&](int from, int to) { col_line[to] = col_line[from]; },
      [&](int line) { col_line[line] = 0; });

  // Raster column (from 1) of each frame column, 0 for a blank one: the
  // pixels are picked from a copy of the raster row behind a blank cell.
  std::array<uint16_t, FRAME_COLS> pick;
  for (int k = 1; k <= FRAME_COLS; ++k) {
    int c = c1 + col_line[k] - 1;
    if (c > MAP_RASTER_COLS) c -= MAP_RASTER_COLS;
    pick[k - 1] = static_cast<uint16_t>(col_line[k] > 0 ? c : 0);
  }
  std::array<uint8_t, MAP_RASTER_COLS + 1> cells;
  cells[0] = 0;
  for (int r = 1; r <= FRAME_ROWS; ++r) {
    if (row_line[r] == 0) continue;
    uint8_t* out = w.row(r);
    if (r > 1 && row_line[r] == row_line[r - 1]) {  // an enlarged row: the one above again
      std::memcpy(out, w.row(r - 1), FRAME_COLS);
      continue;
    }
    std::memcpy(cells.data() + 1, raster.data() + static_cast<std::size_t>(rtop + row_line[r] - 2) * MAP_RASTER_COLS,
                MAP_RASTER_COLS);
    const uint8_t* from = cells.data();
    for (std::size_t k = 0; k < FRAME_COLS; ++k) out[k] = from[pick[k]];
  }
  return true;
}

void LOAD_WORLDMAP(WorldmapCache& WORLDMAP_CACHE, const PlotFrame& PLOTFRAME, const PlotAxes& axes) {
  WorldmapCache& m = WORLDMAP_CACHE;
  const int32_t jmag = SETTINGS.JMAG == 0 ? 0 : 1;
  if (m.MAPERR(raster_slot(jmag))) return;
  if (!m.MAPLOADED || m.MAPJMAG != jmag) {
    READ_MAPDATA(m);
    if (m.MAPERR(raster_slot(jmag))) return;
  }
  const PlotAxes& s = axes;
  if (!cut_map_window(m.MAPRASTER, s.V1_START, s.V1_END, s.V2_START, s.V2_END, m.MAPWORK)) return;

  const PlotFrame& f = PLOTFRAME;
  Grid w{m.MAPWORK};
  for (int r = 1; r <= FRAME_ROWS; ++r) {
    const uint8_t* cells = w.row(r);
    int32_t* out = m.MAPPIXELS.data() + static_cast<std::size_t>(r - 1) * FRAME_COLS;
    for (int k = 0; k < FRAME_COLS; ++k) out[k] = cells[k] == CELL_GREY ? RGB_MAP : RGB_WHITE;
  }
  gui::set_pixel_block(static_cast<int16_t>(f.FRAME_LEFT + 1), static_cast<int16_t>(f.FRAME_TOP + 1), FRAME_COLS,
                       FRAME_ROWS, m.MAPPIXELS.data());
}

}  // namespace qor
