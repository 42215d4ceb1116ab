// The graph part of the output stage: one graph window per selected topic
// group with its frame (linear or logarithmic by the kind of run and the
// topic item), then the curve or contour calls of every log line read back.
#pragma once

#include <cstdint>

#include "app/run_values.h"
#include "core/settings.h"
#include "display/display_state.h"
#include "display/plotframe.h"
#include "model/block_types.h"
#include "platform/io/fixed_text.h"

namespace qor {

enum class FrameKind { linear, logarithmic };

// The frame of graph window 120 + group: logarithmic for the electron
// density against one variable (window 121) and for the ion percentages of
// all ions or one ion against one variable (window 123); linear otherwise,
// contours of every window included.
FrameKind graph_frame(int group, int32_t plot_type, int32_t item);

// Opens unit 120 + t for every selected group t, titled with its topic's
// list text: white, black, "t'Arial'h20w10", and its frame with the group's
// title, VMIN(t), VMAX(t) (rounded in place) and the caption lines.
void open_graph_windows(RunValues& rv, DisplayState& display, const Settings& s);

// The log line in POINTOUT to every window that takes part (selected, and
// VMAX not below VMIN): curves, single-point values or contour points (on
// the grid of the run's `ranges`).
void plot_graph_line(RunValues& rv, DisplayState& display, const Settings& s, const VariableRanges& ranges);

// One contour point of the active window (PLOT2 with the grid of the run's
// `ranges`): x, y the values of plot variables 1 and 2 on the run's `axes`,
// the value and the window's range (rounded in place at the first point),
// the window's title.
void plot_contour_point(const RunValues& rv, const VariableRanges& ranges, DisplayState& display, const PlotAxes& axes,
                        float x, float y, float& value, float& vmin, float& vmax, const Text<45>& title);

}  // namespace qor
