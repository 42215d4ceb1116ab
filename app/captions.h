// The three caption lines of a run's output (HEADLINE(1..3) between the end
// of the grid evaluation and the read-back of the log): the fixed location
// and altitude, the UT and local date and time, and the solar indices. The
// graph frames show them, and the first data-table page lists them.
#pragma once

#include "core/settings.h"
#include "model/model_state.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// Builds HEADLINE(1..3) from the run's choices `s`, the run's
// VARIABLE_RANGES and the values the last grid point left in GEOMAG_COORDS
// and SOLAR_INDEX of `model`.
void build_caption_lines(Array1<Text<110>, 3>& HEADLINE, const Settings& s, const ModelState& model);

}  // namespace qor
