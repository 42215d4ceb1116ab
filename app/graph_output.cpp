/*
 * Draws the results read back for each grid point into graph windows, one for each selected topic
 * group. open_graph_windows draws the frames first; plot_graph_line then passes the point in
 * POINTOUT to the drawing function of each group taking part. graph_frame and those functions must
 * agree on which runs are logarithmic, since frame and curve share one scale. RESULTS(1) doubles
 * as scratch space for groups 2 and 3.
 */
#include "app/graph_output.h"

#include "app/contour_grid.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "display/contour.h"
#include "display/coord.h"
#include "display/curves.h"
#include "display/frame_parts.h"
#include "display/logcoord.h"
#include "display/plotframe.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"

namespace qor {

namespace {

// Groups count from 1, so the windows take units 121 to 123 and stay clear of debug unit 120.
constexpr int GRAPH_UNIT_BASE = 120;  // graph window of group t: unit 120 + t
constexpr int32_t ONE_POINT = 0, ONE_VARIABLE = 1, CONTOUR = 2;

const Text<45>& group_title(const RunValues& rv, int t) { return t == 1 ? rv.TOPIC1 : t == 2 ? rv.TOPIC2 : rv.TOPIC3; }

// Window 121: the topic-1 value.
void plot_group1(RunValues& rv, DisplayState& d, const PlotAxes& axes, const VariableRanges& ranges, int32_t plot_type,
                 int32_t item) {
  PointOut& p = rv.POINTOUT;
  // References, so a rounding of the range made while plotting stays in RunValues for the points
  // that follow.
  float& lo = rv.VMIN(1);
  float& hi = rv.VMAX(1);
  if (plot_type == CONTOUR) {
    plot_contour_point(rv, ranges, d, axes, p.XVAR1, p.XVAR2, p.RESULTS(1), lo, hi, rv.TOPIC1);
  } else if (plot_type == ONE_VARIABLE && item == 1) {
    LOGPLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, p.RESULTS(1), lo, hi);
  } else {
    PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, p.RESULTS(1), lo, hi);
  }
}

// Window 122: Tn, Ti, Te (RESULTS 2..4), three curves for item 1.
void plot_group2(RunValues& rv, DisplayState& d, const PlotAxes& axes, const VariableRanges& ranges, int32_t plot_type,
                 int32_t item) {
  PointOut& p = rv.POINTOUT;
  Array1<float, 11>& r = p.RESULTS;
  float& lo = rv.VMIN(2);
  float& hi = rv.VMAX(2);
  const bool one_temperature = item >= 2 && item <= 4;
  if (plot_type == CONTOUR) {
    // Overwrites the value group 1 draws with the chosen temperature: item 3 puts RESULTS(3) in
    // RESULTS(1).
    if (one_temperature) r(1) = r(item);
    plot_contour_point(rv, ranges, d, axes, p.XVAR1, p.XVAR2, r(1), lo, hi, rv.TOPIC2);
  } else if (item == 1) {
    for (int K = 1; K <= 3; ++K) {
      r(1) = r(K + 1);
      PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, K, r(1), lo, hi);
    }
  } else if (one_temperature) {
    PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, r(item), lo, hi);
  }
}

// Window 123: the ion percentages (RESULTS 5..11: O+, H+, N+, He+, NO+, O2+,
// cluster ions).
void plot_group3(RunValues& rv, DisplayState& d, const PlotAxes& axes, const VariableRanges& ranges, int32_t plot_type,
                 int32_t item) {
  PointOut& p = rv.POINTOUT;
  Array1<float, 11>& r = p.RESULTS;
  float& lo = rv.VMIN(3);
  float& hi = rv.VMAX(3);
  constexpr int32_t ALL_IONS = 1, LAST_ION = 7;
  constexpr int O2_PLUS = 10;
  if (plot_type == CONTOUR) {
    // Items 2 to 6 take RESULTS 5 to 9; all others, item 7 included, take RESULTS(10).
    r(1) = item >= 2 && item <= 6 ? r(item + 3) : r(O2_PLUS);
    plot_contour_point(rv, ranges, d, axes, p.XVAR1, p.XVAR2, r(1), lo, hi, rv.TOPIC3);
  } else if (item > LAST_ION) {
    // Linear here because graph_frame is logarithmic only up to item 7.
    PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, r(5), lo, hi);
  } else if (plot_type == ONE_POINT) {
    if (item == ALL_IONS) {
      for (int K = 1; K <= 7; ++K) {
        r(1) = r(K + 4);
        PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, K, r(1), lo, hi);
      }
    } else {
      PLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, r(item + 3), lo, hi);
    }
  } else if (item == ALL_IONS) {
    for (int K = 1; K <= 6; ++K) {  // the cluster ions are not drawn
      r(1) = r(K + 4);
      LOGPLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, K, r(1), lo, hi);
    }
  } else {
    // Items 2 to 7 map to RESULTS 5 to 10, so item 4 draws RESULTS(7).
    LOGPLOT1(d.curves, d.PLOTFRAME, axes, p.XVAR1, 1, r(item + 3), lo, hi);
  }
}

}  // namespace

// A change here needs the matching change in plot_group1 or plot_group3, which choose PLOT1 or
// LOGPLOT1 by their own tests. Group 3 with one variable and item 8, for example, is linear in
// both.
FrameKind graph_frame(int group, int32_t plot_type, int32_t item) {
  if (group == 1 && plot_type == ONE_VARIABLE && item == 1) return FrameKind::logarithmic;
  if (group == 3 && plot_type == ONE_VARIABLE && item >= 1 && item <= 7) return FrameKind::logarithmic;
  return FrameKind::linear;
}

void open_graph_windows(RunValues& rv, DisplayState& display, const Settings& s) {
  const PlotAxes axes = plot_axes(s);
  for (int t = 1; t <= 3; ++t) {
    // plot_graph_line skips these groups too, so it does not activate a window that was not opened
    // here.
    if (s.TOPIC_TYPE(t) <= 0) continue;
    gui::open_graphic_window(GRAPH_UNIT_BASE + t, s.TOPICNAME(t).trimmed());
    gui::set_bk_color_rgb(RGB_WHITE);
    gui::clear_window();
    gui::set_color_rgb(RGB_BLACK);
    gui::init_fonts();
    gui::set_font(frame::FONT_TEXT);
    if (graph_frame(t, s.PLOT_TYPE, s.TOPIC_TYPE(t)) == FrameKind::logarithmic) {
      LOGCOORD(display.PLOTFRAME, axes, group_title(rv, t), rv.VMIN(t), rv.VMAX(t), rv.HEADLINE(1), rv.HEADLINE(2), rv.HEADLINE(3));
    } else {
      COORD(display.PLOTFRAME, display.WORLDMAP_CACHE, axes, group_title(rv, t), rv.VMIN(t), rv.VMAX(t), rv.HEADLINE(1), rv.HEADLINE(2), rv.HEADLINE(3));
    }
  }
}

void plot_graph_line(RunValues& rv, DisplayState& display, const Settings& s, const VariableRanges& ranges) {
  const PlotAxes axes = plot_axes(s);
  for (int t = 1; t <= 3; ++t) {
    // VMAX below VMIN marks an empty range; equal limits still plot.
    if (s.TOPIC_TYPE(t) <= 0 || rv.VMAX(t) < rv.VMIN(t)) continue;
    gui::set_active_unit(GRAPH_UNIT_BASE + t);
    const int32_t item = s.TOPIC_TYPE(t);
    // Group 1 must come first: groups 2 and 3 may overwrite RESULTS(1), while their own inputs
    // start at RESULTS(2).
    if (t == 1) plot_group1(rv, display, axes, ranges, s.PLOT_TYPE, item);
    if (t == 2) plot_group2(rv, display, axes, ranges, s.PLOT_TYPE, item);
    if (t == 3) plot_group3(rv, display, axes, ranges, s.PLOT_TYPE, item);
  }
}

void plot_contour_point(const RunValues& rv, const VariableRanges& ranges, DisplayState& display, const PlotAxes& axes,
                        float x, float y, float& value, float& vmin, float& vmax, const Text<45>& title) {
  // The grid is worked out afresh for each point from VAR1LOOP and VAR2LOOP, which therefore have
  // to stay unchanged while the run is plotted.
  PLOT2(display.contours, display.PLOTFRAME, axes, x, y, value, vmin, vmax, title,
        contour_grid_of_run(rv, ranges));
}

}  // namespace qor
