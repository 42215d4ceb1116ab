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

inline void draw_contours_into_window_1(ContourGrid& grid) {
  graph_output.open_windows = [&grid](const Settings&) {
    grid = contour_grid_of_run();
    open_graph_window(1);
    contour_frame(1);
  };
  graph_output.plot_line = [&grid](const Settings&) {
    if (VMAX(1) < VMIN(1)) return;
    gui::set_active_unit(121);
    PLOT2(POINTOUT.XVAR1, POINTOUT.XVAR2, POINTOUT.RESULTS(1), VMIN(1), VMAX(1), TOPIC1, grid);
  };
}

}  // namespace qor::testing_contour
