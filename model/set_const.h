// The model's constants, once at start-up.
#pragma once

#include "model/model_state.h"

namespace qor {

// EXP_LIMIT, MODEL_CONSTANTS and ALT_LIMITS as SET_CONST makes them. Code
// outside a run (the dialogs, the tools) takes its constants from here.
FixedBlocks fixed_blocks();

// fixed := fixed_blocks(); presets the node heights and transition widths
// of TE_PROFILE, TI_PROFILE and ION_PARAMS in the point blocks.
void SET_CONST(FixedBlocks& fixed, PointBlocks& point);

}  // namespace qor
