#include "display/contour.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/settings.h"
#include "display/palette.h"
#include "display/plotframe.h"
#include "display/ticksteps.h"
#include "model/markers.h"
#include "platform/gui/draw.h"
#include "platform/io/edit_out.h"

namespace qor {

namespace {

constexpr float LINE_START_VALUE = -9999.0f;
constexpr int16_t ROW_START = -9999, COL_START = 9999;
constexpr int NO_LEVEL = 99;           // "previous crossing" of no level
constexpr int32_t RGB_PEAK = 0xFF00FF;  // magenta peak trace
constexpr int STAR_MARGIN = 50;        // pixels kept from the left and bottom edges
constexpr float MAX_PERCENT = 100.0f;  // window 3 (ion composition)
constexpr int MAX_LEVEL_INTERVALS = 13;
constexpr float PEAK_SEARCH_ABOVE_KM = 200.0f;

// nint(v x scale) / scale with halves away from zero, in floating point
// (whole-number conversions overflow above 2^31 / scale).
float round_to(float v, float scale) { return std::round(v * scale) / scale; }

// Truncation toward zero of a pixel coordinate, clamped to [lo, hi] first.
int16_t pixel(float v, int lo, int hi) {
  return static_cast<int16_t>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

// Palette index of a value between VMIN (1) and VMAX (256); every index is
// 1 when the range is empty.
int colour_index(float value, float lo, float hi) {
  if (!(hi > lo)) return 1;
  const float q = (value - lo) * 256.0f / (hi - lo);
  return static_cast<int>(std::clamp(q, 1.0f, 256.0f));
}

// Lowest level N with lo <= LEVELS(N) <= hi, 0 when none. The levels
// ascend (set_up), so the first one not below lo is the only candidate:
// the search ends there instead of running through the levels above hi.
int first_level_between(const ContourWindow& cw, float lo, float hi) {
  for (int n = 1; n <= cw.NLEVELS; ++n) {
    const float level = cw.LEVELS(n);
    if (level < lo) continue;
    return lo <= level && level <= hi ? n : 0;
  }
  return 0;
}

// Set-up at the first point: level step, rounded range, levels.
void set_up(ContourWindow& cw, Text<2>& SCAN_ORDER, int w, float& VMIN, float& VMAX) {
  float step = TICKSTEPS(TICKSTEPS.size());
  for (float s : TICKSTEPS)
    if (std::trunc((VMAX - VMIN) / s) <= static_cast<float>(MAX_LEVEL_INTERVALS)) {
      step = s;
      break;
    }
  VMAX = std::round((VMAX + step / 2.0f) / step) * step;  // the next multiple of the step above
  VMAX = round_to(VMAX, 100.0f);
  if (w == 3 && VMAX > MAX_PERCENT) VMAX = MAX_PERCENT;
  VMIN = std::trunc(VMIN / step) * step;
  VMIN = round_to(VMIN, 100.0f);

  cw.LEVEL_STEP = step;
  cw.CUR_LINE.fill(0.0f);
  cw.LAST_VALUE = LINE_START_VALUE;
  cw.LAST_COL = COL_START;
  cw.LAST_ROW = ROW_START;
  cw.STAR_LEVEL = 0;
  SCAN_ORDER = "";
  cw.LEVELS = {};

  cw.LEVELS(1) = VMIN;
  float level = VMIN;
  int n = 1;
  while (n < CONTOUR_MAX_LEVELS && level < VMAX) {
    level = round_to(level + step, 1000.0f);
    if (std::fabs(level - VMAX) < 0.0001f) level = VMAX;
    ++n;
    cw.LEVELS(n) = level;
  }
  cw.NLEVELS = n;
}

// Linear fill of the gaps (0.0) between the values of line[0..last]; -1.0
// counts as a value. Returns the offset at which the pass stopped: the
// start of the last interpolation segment, or the last value when the line
// ends before `last`.
int linear_fill(std::span<float> line, int last) {
  int a = 0;
  while (a <= last && line[a] == 0.0f) ++a;
  if (a > last) return last;
  for (;;) {
    int b = a + 1;
    while (b <= last && line[b] == 0.0f) ++b;
    if (b > last) return a;
    if (b - a > 1) {
      const float va = line[a], vb = line[b];
      for (int r = a; r <= b; ++r) line[r] = va + static_cast<float>(r - a) * (vb - va) / static_cast<float>(b - a);
    }
    if (b == last) return a;
    a = b;
  }
}

// Snapping of entry k or k + 1 (whichever is closer, k when equally close)
// to the lowest level between them.
void snap_pair(const ContourWindow& cw, std::span<float> line, int k) {
  const float lo = std::min(line[k], line[k + 1]), hi = std::max(line[k], line[k + 1]);
  const int n = first_level_between(cw, lo, hi);
  if (n == 0) return;
  const float level = cw.LEVELS(n);
  if (std::fabs(line[k] - level) <= std::fabs(line[k + 1] - level))
    line[k] = level;
  else
    line[k + 1] = level;
}

using gui::Point16;
void move_to(Point16 q) { gui::moveto(q.x, q.y); }
void line_to(Point16 q) { gui::lineto(q.x, q.y); }

// Drawing state of one call: the window, its range and where to put "*".
struct Pen {
  ContourWindow& cw;
  const PlotFrame& f;
  float vmin, vmax;

  void colour_of(float level) const { gui::set_color_rgb(palette_rgb(colour_index(level, vmin, vmax))); }

  // After a joined crossing segment of level n, ending at (x, y): the one
  // "*" of the contour on the middle level, away from the left and bottom
  // edges. The pen goes back to the segment's end, where the polyline
  // continues.
  void star(int n, int px, int y_margin, int16_t x, int16_t y) const {
    if (cw.STAR_LEVEL != 0 || n != cw.NLEVELS / 2) return;
    if (px <= f.FRAME_LEFT + STAR_MARGIN || y_margin >= f.FRAME_BOTTOM - STAR_MARGIN) return;
    gui::set_color_rgb(RGB_BLACK);
    gui::out_gtext("*");
    gui::moveto(x, y);
    cw.STAR_LEVEL = n;
  }

  // Level n crossed on the segment from the previous line (value p at
  // coordinate a0 along the segment) to this one (value c at a1), `at(a)`
  // being the pixel of coordinate a: where the two values are equal, the
  // whole segment; else the crossing point, a0 + (level - p) (a1 - a0) /
  // (c - p), joined to the crossing of the last segment when that was of
  // the same level (pl), or the start of a new piece. px and y_margin place
  // the "*".
  template <class At>
  void crossing(int n, float p, float c, int16_t a0, int16_t a1, At at, int& pl, int px, int y_margin) const {
    const float level = cw.LEVELS(n);
    const float d = c - p;
    if (d == 0.0f) {
      move_to(at(a0));
      colour_of(level);
      line_to(at(a1));
      return;
    }
    const Point16 q = at(static_cast<int16_t>(static_cast<float>(a0) + (level - p) * static_cast<float>(a1 - a0) / d));
    if (pl == n) {
      colour_of(level);
      line_to(q);
      star(n, px, y_margin, q.x, q.y);
    } else {
      move_to(q);
      pl = n;
    }
  }
};

// Column mode: finishing the column at px, drawing it against the previous
// one, hand-over. Returns nothing; the line buffer is cleared by the caller.
void finish_column(const Pen& pen, const PlotAxes& s, int w, float X, int16_t px, const ContourGrid& grid) {
  ContourWindow& cw = pen.cw;
  const PlotFrame& f = pen.f;
  const int top = f.FRAME_TOP, last = f.FRAME_BOTTOM - f.FRAME_TOP;
  std::span<float> cur(cw.CUR_LINE.data(), static_cast<std::size_t>(last + 1));
  std::span<float> prev(cw.PREV_LINE.data(), static_cast<std::size_t>(last + 1));

  linear_fill(cur, last);

  // Peak search (density columns over altitude) and snapping, one pass.
  const bool peaks = grid.altitude && s.V2_END > PEAK_SEARCH_ABOVE_KM;
  float peak = 0.0f;
  int peak_k = 0;
  for (int k = 0; k < last; ++k) {
    if (peaks && cur[k] > peak) {
      peak = cur[k];
      peak_k = k;
    }
    snap_pair(cw, cur, k);
  }
  for (float& v : cur)
    if (v == 0.0f) v = NO_RESULT;
  // Boundary marks: the first entry without a value above and below the peak.
  for (int k = peak_k; k >= 0; --k)
    if (cur[k] <= 0.0f) {
      cur[k] = 0.0f;
      break;
    }
  for (int k = peak_k; k <= last; ++k)
    if (cur[k] <= 0.0f) {
      cur[k] = 0.0f;
      break;
    }
  const int peak_row = top + peak_k;

  if (X != s.V1_START) {
    const int16_t x0 = cw.PREV_COL_X;
    int pl = NO_LEVEL;
    for (int k = 0; k <= last; ++k) {
      const int16_t r = static_cast<int16_t>(top + k);
      const float c = cur[k], p = prev[k];
      if (c == 0.0f) {
        // An edge of this column's valid region, joined to the same edge of
        // the previous column (searched from its peak towards this row).
        gui::moveto(px, r);
        const int from = cw.PEAK_ROW - top;
        const int dir = r > cw.PEAK_ROW ? 1 : -1;
        for (int q = std::clamp(from, 0, last); q >= 0 && q <= last; q += dir)
          if (prev[q] <= 0.0f) {
            gui::set_color_rgb(RGB_BLACK);
            gui::lineto(x0, static_cast<int16_t>(top + q));
            break;
          }
        continue;
      }
      const float lo = std::min(p, c), hi = std::max(p, c);
      if (lo == 0.0f || hi <= 0.0f) continue;
      const int n = first_level_between(cw, lo, hi);
      if (n == 1 && cw.LEVELS(1) == 0.0f) continue;
      if (n == 0) {
        pl = NO_LEVEL;
        continue;
      }
      pen.crossing(n, p, c, x0, px, [r](int16_t x) { return Point16{x, r}; }, pl, px, r);
    }
    // Peak trace: the height of the largest density from column to column.
    if (w == 1 && peaks) {
      gui::set_color_rgb(RGB_PEAK);
      gui::moveto(x0, static_cast<int16_t>(cw.PEAK_ROW));
      if (peak_row < f.FRAME_BOTTOM) gui::lineto(px, static_cast<int16_t>(peak_row));
    }
  }

  cw.PREV_COL_X = px;
  std::copy(cur.begin(), cur.end(), prev.begin());
  cw.LAST_VALUE = LINE_START_VALUE;
  cw.LAST_ROW = ROW_START;
  cw.PEAK_ROW = peak_row;
}

// Row mode: finishing the row at py, whose last grid point lies at column
// end_col, drawing it against the previous one, hand-over.
void finish_row(const Pen& pen, const PlotAxes& axes, float Y, int16_t py, int16_t end_col) {
  ContourWindow& cw = pen.cw;
  const PlotFrame& f = pen.f;
  const int left = f.FRAME_LEFT, last = f.FRAME_RIGHT - f.FRAME_LEFT;
  std::span<float> cur(cw.CUR_LINE.data(), static_cast<std::size_t>(last + 1));
  std::span<float> prev(cw.PREV_LINE.data(), static_cast<std::size_t>(last + 1));

  const int px = left + linear_fill(cur, last);
  for (int k = 0; k < last; ++k) snap_pair(cw, cur, k);

  if (Y != axes.V2_START) {
    const int16_t y0 = cw.PREV_ROW_Y;
    int pl = NO_LEVEL;
    // Columns beyond the grid's last one (a grid that ends short of the
    // frame's right edge) hold no crossing; within the grid every column
    // takes part, a gap (0.0) too.
    for (int k = 0; k <= end_col - left; ++k) {
      const int16_t col = static_cast<int16_t>(left + k);
      const float c = cur[k], p = prev[k];
      const int n = first_level_between(cw, std::min(p, c), std::max(p, c));
      if (n == 0) {
        pl = NO_LEVEL;
        continue;
      }
      pen.crossing(n, p, c, y0, py, [col](int16_t y) { return Point16{col, y}; }, pl, px, y0);
    }
  }

  cw.PREV_ROW_Y = py;
  std::copy(cur.begin(), cur.end(), prev.begin());
  cw.LAST_VALUE = LINE_START_VALUE;
  cw.LAST_COL = COL_START;
}

// Colour bar to the right of the frame, 256 rows up from ORIGIN_Y, with
// the level ticks and labels, then the title's name and unit parts.
void colour_bar(ContourWindow& cw, const PlotFrame& f, int w, float vmax, const Text<45>& title) {
  const int16_t bx = static_cast<int16_t>(f.FRAME_RIGHT + 20);
  int16_t by = f.ORIGIN_Y;
  for (int n = 1; n <= cw.NLEVELS; ++n) cw.BAR_INDEX(n) = colour_index(cw.LEVELS(n), cw.LEVELS(1), cw.LEVELS(cw.NLEVELS));

  for (int i = 1; i <= 256; ++i, --by) {
    gui::set_color_rgb(palette_rgb(i));
    gui::rectangle(gui::Fill::interior, bx, static_cast<int16_t>(by - 1), static_cast<int16_t>(bx + 30), by);  // rows by - 1, by
    for (int n = 1; n <= cw.NLEVELS; ++n) {
      if (cw.BAR_INDEX(n) != i) continue;
      gui::set_color_rgb(RGB_BLACK);
      gui::moveto(static_cast<int16_t>(bx + 30), by);
      gui::lineto(static_cast<int16_t>(bx + 40), by);
      std::string label(trim(contour_bar_label(cw.LEVELS(n), vmax, cw.LEVEL_STEP)));
      if (n == cw.STAR_LEVEL) label += " *";
      gui::moveto(static_cast<int16_t>(bx + 40), static_cast<int16_t>(by - 10));
      gui::out_gtext(label);
      break;
    }
  }

  by = static_cast<int16_t>(by - 60);
  const std::string_view t = title.view();
  const std::size_t paren = t.find('(');
  const std::size_t k = paren == std::string_view::npos ? 44 : paren;  // 0-based position of K
  gui::moveto(bx, by);
  gui::out_gtext(trim(t.substr(0, k)));
  gui::moveto(bx, static_cast<int16_t>(by + 20));
  gui::out_gtext(w == 3 ? std::string_view("(%)") : trim_right(t.substr(k)));
}

}  // namespace

std::string contour_bar_label(float level, float vmax, float step) {
  std::string field;
  const auto whole = [&](int width) { return fmt::edit_i(static_cast<std::int64_t>(std::trunc(level)), width, -1); };
  if (vmax < 10000.0f && step == 0.025f)
    field = fmt::edit_f(level, 7, 3, 0);
  else if (vmax < 10000.0f && (step < 0.09f || step == 0.25f))
    field = fmt::edit_f(level, 7, 2, 0);
  else if (vmax < 10000.0f && (step < 0.9f || step == 2.5f))
    field = fmt::edit_f(level, 7, 1, 0);
  else if (vmax < 10000.0f && step < 50.0f)
    field = whole(4);
  else if (vmax < 10000.0f)
    field = whole(5);
  else if (vmax < 100000.0f)
    field = whole(6);
  else if (step == 25000.0f)
    field = fmt::edit_e(level, 7, 3, 1, 0);
  else
    field = fmt::edit_e(level, 7, 2, 1, 0);
  const std::size_t first = field.find_first_not_of(' ');
  if (first != std::string::npos && first > 0 && field[first] == '.') field[first - 1] = '0';
  return field;
}

void PLOT2(ContourState& contours, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float X, float Y, float V,
           float& VMIN, float& VMAX, const Text<45>& TITLE, const ContourGrid& grid) {
  const int w = graph_window();
  if (w == 0) return;
  if ((VMIN == 0.0f && VMAX == 0.0f) || VMIN > VMAX) return;
  ContourWindow& cw = contours.CONTOUR(w);
  Text<2>& SCAN_ORDER = contours.SCAN_ORDER;
  const PlotAxes& s = axes;
  const PlotFrame& f = PLOTFRAME;

  if (X == s.V1_START && Y == s.V2_START) set_up(cw, SCAN_ORDER, w, VMIN, VMAX);
  if (SCAN_ORDER.blank()) SCAN_ORDER = grid.column_mode ? "XY" : "YX";

  const int16_t px = pixel((X - s.V1_START) * f.XSCALE(w) + static_cast<float>(f.ORIGIN_X), f.FRAME_LEFT, f.FRAME_RIGHT);
  const int16_t py = pixel(static_cast<float>(f.ORIGIN_Y) - (Y - s.V2_START) * f.YSCALE(w), f.FRAME_TOP, f.FRAME_BOTTOM);
  const Pen pen{cw, f, VMIN, VMAX};

  if (SCAN_ORDER == "XY") {
    cw.CUR_LINE[static_cast<std::size_t>(py - f.FRAME_TOP)] = V;
    if (py <= cw.LAST_ROW) {
      // Rows between two equal or missing points take that value at once.
      const bool missing = V == NO_RESULT || cw.LAST_VALUE == NO_RESULT;
      if (missing || V == cw.LAST_VALUE)
        for (int r = py + 1; r < cw.LAST_ROW; ++r)
          cw.CUR_LINE[static_cast<std::size_t>(r - f.FRAME_TOP)] = missing ? NO_RESULT : V;
    }
    cw.LAST_VALUE = V;
    cw.LAST_ROW = py;
    if (!(std::fabs(Y - grid.last_y) < 0.0001f)) return;
    finish_column(pen, s, w, X, px, grid);
  } else {
    cw.CUR_LINE[static_cast<std::size_t>(px - f.FRAME_LEFT)] = V;
    if (px >= cw.LAST_COL + 2) {
      const bool missing = V == NO_RESULT || cw.LAST_VALUE == NO_RESULT;
      if (missing || V == cw.LAST_VALUE)
        for (int c = cw.LAST_COL + 1; c < px; ++c)
          cw.CUR_LINE[static_cast<std::size_t>(c - f.FRAME_LEFT)] = missing ? NO_RESULT : V;
    }
    cw.LAST_VALUE = V;
    cw.LAST_COL = px;
    if (!(std::fabs(X - grid.last_x) < 0.0001f)) return;
    finish_row(pen, s, Y, py, px);
  }

  cw.CUR_LINE.fill(0.0f);
  if (std::fabs(X - grid.last_x) <= 0.01f && std::fabs(Y - grid.last_y) <= 0.01f) colour_bar(cw, f, w, VMAX, TITLE);
}

}  // namespace qor
