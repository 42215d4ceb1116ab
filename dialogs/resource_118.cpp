// Resource 118, the notice of the unfinished data-file input, shown by
// DODIALOG2_2: caption, one line of text, "OK" and "GO BACK".
#include "dialogs/resources.h"

namespace qor {

const dlg::DialogResource RESOURCE_118{
    118, 60, 120, 186, 76, "MS Sans Serif", 10, "INPUT DATD FILES",
    {
        {1, dlg::ControlKind::default_push_button, "OK", 104, 50, 50, 14},
        {2, dlg::ControlKind::push_button, "GO BACK", 32, 50, 50, 14},
        {-1, dlg::ControlKind::centred_static, "PROGRAMING TO BE COMPLETED", 13, 20, 160, 10},
    }};

static const dlg::DialogResourceRegistrar register_118(&RESOURCE_118);

}  // namespace qor
