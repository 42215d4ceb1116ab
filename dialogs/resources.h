// Dialog resources of the input dialogs, as data: 101 the main input
// dialog, 112 the model-options dialog, 118 the notice of the unfinished
// data-file input. Each is registered by number at static initialisation.
#pragma once

#include "platform/gui/dialog.h"

namespace qor {

extern const dlg::DialogResource RESOURCE_101;
extern const dlg::DialogResource RESOURCE_112;
extern const dlg::DialogResource RESOURCE_118;

}  // namespace qor
