// The rules of the linear axes: the altitude caps, the value step and the
// rounding of a value range to it, the tick steps of the swept variables,
// the forms of the tick labels and the axis titles. The linear frame
// (coord.cpp) draws with them; the logarithmic frame shares the caps and
// the axis titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/fixed_text.h"

namespace qor::axes {

// Altitude cap of graph window W (1 to 3), km: 1000, 3000, 2000.
float altitude_cap(int W);
// An axis end above the cap becomes the cap, but only when the cap lies
// above the axis start: a range that starts at or above the cap is kept
// as it is (capping it would leave a span of 0 or less).
void cap_axis_end(float start, float& end, float cap);

// The value step of a range VMAX > VMIN: the first TICKSTEPS entry (entry 3
// skipped) whose truncated quotient (VMAX - VMIN) / step is at most 13 (in
// window 2 at most 7); the last entry when none is.
float value_step(float vmin, float vmax, int W);

// Rounds the value range of a run versus one variable in place and returns
// its step. VMAX > VMIN: VMAX up and VMIN down to whole steps with at least
// half a step of room, VMIN not below 0, both to two decimals. VMAX = VMIN:
// widened by a spread that grows with the value, step a tenth of the range.
float round_value_range(float& vmin, float& vmax, int W);

// Tick step of a swept variable's axis over `span`: the base step of its
// name, multiplied while more than 12 steps fit the span (stopping once the
// step is above 399).
float sweep_step(std::string_view name, float span);

// Which label a text is made for; the form depends on it and on the step.
enum class Label {
  value_ends,        // horizontal start and end of a profile (the value axis)
  sweep_ends,        // horizontal start and end of a swept variable
  horizontal_grid,   // horizontal grid labels of every run
  vertical,          // vertical labels of a run versus one variable
  vertical_contour,  // vertical labels of a contour
};
// The label text of v: F6.1, F6.2, F6.3 or the truncated integer in 6
// characters by the step, a leading "." completed to "0.", left-adjusted,
// trailing blanks removed.
std::string label(float v, float step, Label which);

// Axis title of an axis name: "ION PERCENTAGE (%)" for the all-ions title,
// "<ion> (%)" for a single-ion title, "GEOGRAPHIC " or "MAGNETIC " (JMAG 0
// or not) in front of a latitude or longitude name, which is also written
// into `name` itself (cut to 45 characters), else the name as it stands.
std::string axis_title(Text<45>& name, int32_t jmag);

}  // namespace qor::axes
