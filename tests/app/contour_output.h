// The graph output of a contour run as the tests of whole runs wire it:
// graph window 121 on the stand-in frame of tests/common/contour_frame.h,
// the run's contour grid taken when the windows open (the set-up has named
// the plot variables by then), and every line read back handed to PLOT2.
#pragma once

#include "app/contour_grid.h"
#include "app/readback.h"
#include "app/run_values.h"
#include "display/contour.h"
#include "platform/gui/window.h"
#include "tests/common/contour_frame.h"

namespace qor::testing_contour {

inline void draw_contours_into_window_1(ContourGrid& grid, GraphOutput& graphs) {
  graphs.open_windows = [&grid](RunValues& rv, DisplayState& display, const Settings&, const VariableRanges& ranges) {
    grid = contour_grid_of_run(rv, ranges);
    open_graph_window(1);
    contour_frame(display, 1);
  };
  graphs.plot_line = [&grid](RunValues& rv, DisplayState& display, const Settings& s, const VariableRanges&) {
    if (rv.VMAX(1) < rv.VMIN(1)) return;
    gui::set_active_unit(121);
    PointOut& p = rv.POINTOUT;
    PLOT2(display.contours, display.PLOTFRAME, plot_axes(s), p.XVAR1, p.XVAR2, p.RESULTS(1), rv.VMIN(1), rv.VMAX(1), rv.TOPIC1, grid);
  };
}

}  // namespace qor::testing_contour
