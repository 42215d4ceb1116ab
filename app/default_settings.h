// Start values of the user's choices record SETTINGS (core/settings.h).
#pragma once

namespace qor {

// Start values, once at start-up.
void DEFAULT_SETTINGS();

}  // namespace qor
