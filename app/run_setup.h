// Set-up of a run, the parts that need no file or window: the topic titles,
// the varying quantities and the grid size, the rank rule that orders the
// plot variables and renames them into display form (with the exchange of
// the typed steps), the heading lines of the result table, and the
// run-time format DATAFMT with its topic mask.
#pragma once

#include <cstdint>
#include <string>

#include "app/run_values.h"
#include "model/block_types.h"
#include "platform/io/fixed_text.h"

namespace qor {

// Integer grid of one quantity (loop position 1 to 6) from the run's ranges:
// start and end in grid units, and the loop step.
struct GridRange {
  int32_t start, end, step;
  bool varies() const { return end != start; }
  // Passes of the loop start, start + step, ... up to end; 0 when the end
  // lies before the start.
  int32_t count() const;
};
GridRange grid_range(const VariableRanges& ranges, int32_t loop_position);

// The one or two quantities that vary (loop positions, scanning latitude,
// longitude, UT, LT, sunspot number, altitude; 0 for none) and the number
// of grid points (1 for a single point).
struct VaryingQuantities {
  int32_t a = 0, b = 0;
  int32_t total = 1;
};
VaryingQuantities find_varying(const VariableRanges& ranges);

// TOPIC1 .. TOPIC3 from the selected items ("NONE" for a group that is off;
// topic-1 item 9 is "D1" when MODELOPT(5) is 1, else "C1").
void set_topic_titles(RunValues& rv);

// Rank rule and renaming. Rewrites VAR1NAME, VAR2NAME, V1_START .. V2_STEP of
// SETTINGS into run form, sets VAR1CODE, VAR2CODE, VAR1LOOP, VAR2LOOP, and
// fills the heading columns of the variables and the topic groups in
// HEADLINE (blanked first).
void assign_plot_variables(const VaryingQuantities& v, const VariableRanges& ranges, RunValues& rv);

// (group 1 on) + 2 (group 2 on) + 4 (group 3 on), from TOPIC_TYPE.
int32_t topic_mask();

// The result-line format with the fields of the parts that are off blanked:
// the second variable unless PLOT_TYPE is 2, and each topic group off in
// `mask`.
Text<80> make_datafmt(int32_t plot_type, int32_t mask);

}  // namespace qor
