// The model's constants, once at start-up.
#pragma once

namespace qor {

// Sets EXP_LIMIT, MODEL_CONSTANTS, ALT_LIMITS and the preset node heights
// and transition widths of TE_PROFILE, TI_PROFILE and ION_PARAMS.
void SET_CONST();

}  // namespace qor
