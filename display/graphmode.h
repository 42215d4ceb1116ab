// Screen set-up, once at start-up while the message window is active: the
// message window as large as the framework allows, titled "QOR WINDOWS
// VERSION"; XMAX, YMAX and NROWS of PLOTFRAME from the size read back;
// message 501 once (RES_WARNED) when the screen is below 1024 x 768, shown
// through the bound message handler (core/message.h).
#pragma once

#include "display/plotframe.h"

namespace qor {

void GRAPHMODE(PlotFrame& PLOTFRAME);

}  // namespace qor
