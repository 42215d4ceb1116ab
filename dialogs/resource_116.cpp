// Dialog resource 116: the error dialog.
#include "dialogs/resource_116.h"

namespace qor {

using dlg::ControlKind;

// The "Static" text is a placeholder: DODIALOG3 puts the message into ERROR_TEXT_CONTROL before
// the box runs, so that id must stay the same in both places.
const dlg::DialogResource RESOURCE_116{
    116, 0, 0, 199, 83, "MS Sans Serif", 10, "ERROR",
    {
        {1, ControlKind::default_push_button, "OK", 71, 56, 50, 14},
        {-1, ControlKind::static_text, "ERROR:", 14, 13, 27, 8},
        {ERROR_TEXT_CONTROL, ControlKind::static_text, "Static", 14, 22, 164, 30},
    }};

static const dlg::DialogResourceRegistrar register_116(&RESOURCE_116);

}  // namespace qor
