// Output stage of a completed run: the caption lines, the graph windows,
// data-table page 1, and the read-back of the log line by line into the
// data-table pages and the graph windows; then the log is closed.
#pragma once

#include <cstdint>
#include <functional>

#include "app/graph_output.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "model/model_state.h"

namespace qor {

// The graph output's part of the stage. open_windows runs after the
// caption lines are built (when PLOTTED is set); plot_line for every result
// line read back, after it was listed in the tables, with XVAR1, XVAR2,
// RESULTS(1..11) of POINTOUT holding the line. Both are handed the run's
// choices and its VARIABLE_RANGES (the grid of a contour). They start as
// the graph windows and their plot calls (graph_output.h); both empty: no
// graphs.
struct GraphOutput {
  using Hook = std::function<void(RunValues&, DisplayState&, const Settings&, const VariableRanges&)>;
  Hook open_windows = [](RunValues& rv, DisplayState& display, const Settings& s, const VariableRanges&) {
    open_graph_windows(rv, display, s);
  };
  Hook plot_line = plot_graph_line;
};

// Reads the header and the three heading lines back into HEADLINE, then
// every result line with DATAFMT until the first line that does not read
// (the trailer) or the end of the log. When that comes before the line of
// the last grid point, one line on the message window says at which point
// the listing stopped. The graphs draw into `display`, whose PLOTFRAME
// gives the lines of a data-table page; `s` is the run's choices and
// `ranges` its VARIABLE_RANGES.
void read_back_log(RunValues& rv, DisplayState& display, const GraphOutput& graphs, const Settings& s,
                   const VariableRanges& ranges);

// The whole stage: caption lines, graph windows, page 1, read-back, close;
// `model` is the model state as the run's last grid point left it.
void output_stage(RunValues& rv, DisplayState& display, const GraphOutput& graphs, const Settings& s,
                  const ModelState& model);

}  // namespace qor
