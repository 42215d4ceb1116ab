// Dialog resource 116: the error dialog ("ERROR", an "OK" button and the
// message area 1080).
#pragma once

#include "platform/gui/dialog.h"

namespace qor {

inline constexpr int ERROR_TEXT_CONTROL = 1080;  // receives the message text
extern const dlg::DialogResource RESOURCE_116;

}  // namespace qor
