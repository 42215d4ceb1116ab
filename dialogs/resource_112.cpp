// Resource 112, the model-options dialog: 388 x 220 dialog units at
// (60, 120), "MS Sans Serif" 10 points, no caption. From the top: the
// topics and variables of the run, the layer models (two columns of
// label, list and typed-value box), then the temperature models with the
// typed densities, the ion-composition models and the fN-Ne scale.
#include "dialogs/resources.h"

namespace qor {

namespace {
using dlg::ControlKind;
// Button ids 1 and 2 match the results DODIALOG2_1 reports for "OK" and "GO BACK", so they cannot
// be renumbered on their own.
constexpr auto DEFBUTTON = ControlKind::default_push_button;
constexpr auto BUTTON = ControlKind::push_button;
// Layer labels sit at ROWn + 2: a text 8 units high is then centred on a box 12 high, 2 + 8 + 2.
constexpr auto STATIC = ControlKind::static_text;
// 1062 and 1165 start empty and carry ids so that their text can be set. The height labels are
// centred over their boxes: "300" has its middle at 30 + 8 = 38, as has box 1177 at 16 + 22.
constexpr auto CENTRED = ControlKind::centred_static;
constexpr auto GROUP = ControlKind::group_box;
constexpr auto LIST = ControlKind::drop_down_list;
// Box ids 1150 to 1157 run down the left column and then the right, but the list ids beside them
// do not: 1111 goes with 1150, 1119 with 1153, 1115 with 1154. A box id therefore cannot be
// computed from its list id by a fixed offset. Lists 1110, 1131 and 1133 have no box.
constexpr auto EDIT = ControlKind::edit;
// The scale under bar 1173 is a single text spaced with blanks, so another font or size would
// shift its figures against the bar.
constexpr auto HSCROLLBAR = ControlKind::hscroll;
constexpr auto LISTBOX = ControlKind::list_box;
constexpr unsigned HSCROLL = dlg::OPT_AUTO_HSCROLL;

// rows of the layer-model group, 12 units apart
constexpr int ROW1 = 57, ROW2 = 69, ROW3 = 81, ROW4 = 93, ROW5 = 105, ROW6 = 117;
// columns: label, list, value box; left and right half
constexpr int LLABEL = 12, LLIST = 88, LBOX = 160;
// The right half is the left half moved by 182 units: 12, 88 and 160 become 194, 270 and 342. Keep
// the three offsets equal or the columns stop matching.
constexpr int RLABEL = 194, RLIST = 270, RBOX = 342;
// The widths leave 2 units between columns: a label ends at 12 + 74 = 86 before the list at 88,
// and the list ends at 158 before the box at 160.
constexpr int LABEL_W = 74, LIST_W = 70, LIST_H = 48, BOX_W = 30;
}  // namespace

// The layer group is full: ROW6 ends at 117 + 12 = 129 and the frame at 48 + 85 = 133. A seventh
// row would reach 141 and run into the groups that begin at 135.
const dlg::DialogResource RESOURCE_112{
    112, 60, 120, 388, 220, "MS Sans Serif", 10, "",
    {
        {1, DEFBUTTON, "OK", 200, 204, 50, 12},
        {2, BUTTON, "GO BACK", 138, 204, 50, 12},
        // what the run computes
        {1182, GROUP, "", 7, 2, 374, 44},
        {1062, CENTRED, "", 12, 10, 364, 16},
        {-1, CENTRED, "VERSUS", 12, 26, 364, 8},
        {1165, CENTRED, "", 12, 35, 364, 8},
        // layer models
        {-1, GROUP, "ELECTRON DENSITY: LAYER MODELS", 7, 48, 374, 85},
        {-1, STATIC, "foF2 (MHz):", LLABEL, ROW1 + 2, LABEL_W, 8},
        {1111, LIST, "", LLIST, ROW1, LIST_W, LIST_H},
        {1150, EDIT, "", LBOX, ROW1, BOX_W - 2, 12, HSCROLL},
        {-1, STATIC, "hmF2 (km):", LLABEL, ROW2 + 2, LABEL_W, 8},
        {1112, LIST, "", LLIST, ROW2, LIST_W, LIST_H},
        {1151, EDIT, "", LBOX, ROW2, BOX_W - 2, 12, HSCROLL},
        {-1, STATIC, "B0, F2 Thickness (km):", LLABEL, ROW3 + 2, LABEL_W, 8},
        {1113, LIST, "", LLIST, ROW3, LIST_W, LIST_H},
        {1152, EDIT, "", LBOX, ROW3, BOX_W - 2, 12, HSCROLL},
        {-1, STATIC, "B1, F2 Shape Index:", LLABEL, ROW4 + 2, LABEL_W, 8},
        {1119, LIST, "", LLIST, ROW4, LIST_W, LIST_H},
        {1153, EDIT, "", LBOX, ROW4, BOX_W - 2, 12, HSCROLL},
        {-1, STATIC, "Topside Model:", LLABEL, ROW5 + 2, LABEL_W, 8},
        {1110, LIST, "", LLIST, ROW5, LIST_W, LIST_H},
        {-1, STATIC, "Storm Model", LLABEL, ROW6 + 2, LABEL_W, 8},
        {1131, LIST, "", LLIST, ROW6, LIST_W, LIST_H},
        {-1, STATIC, "foF1 (MHz):", RLABEL, ROW1 + 2, LABEL_W, 8},
        {1115, LIST, "", RLIST, ROW1, LIST_W, LIST_H},
        {1154, EDIT, "", RBOX, ROW1, BOX_W, 12, HSCROLL},
        {-1, STATIC, "C1/D1, Shape Index:", RLABEL, ROW2 + 2, LABEL_W, 8},
        {1120, LIST, "", RLIST, ROW2, LIST_W, LIST_H},
        {1155, EDIT, "", RBOX, ROW2, BOX_W, 12, HSCROLL},
        {-1, STATIC, "foE (MHz):", RLABEL, ROW3 + 2, LABEL_W, 8},
        {1116, LIST, "", RLIST, ROW3, LIST_W, LIST_H},
        {1156, EDIT, "", RBOX, ROW3, BOX_W, 12, HSCROLL},
        {-1, STATIC, "hmE (km):", RLABEL, ROW4 + 2, LABEL_W, 8},
        {1117, LIST, "", RLIST, ROW4, LIST_W, LIST_H},
        {1157, EDIT, "", RBOX, ROW4, BOX_W, 12, HSCROLL},
        {-1, STATIC, "F1 Probabitily Model", RLABEL, ROW5 + 2, LABEL_W, 8},
        {1133, LIST, "", RLIST, ROW5, LIST_W, LIST_H},
        // temperature models and the typed densities
        {-1, GROUP, "TEMPERATURE MODELS", 7, 135, 180, 65},
        {1166, LIST, "", 12, 145, 120, 36},
        {-1, GROUP, "INPUT Ne (1/cm^3)", 12, 160, 170, 36},
        {-1, CENTRED, "300", 30, 170, 16, 8},
        {-1, CENTRED, "400", 82, 170, 16, 8},
        {-1, CENTRED, "600", 134, 170, 16, 8},
        {-1, STATIC, " km", 160, 170, 16, 8},
        {1177, EDIT, "", 16, 180, 44, 12, HSCROLL},
        {1179, EDIT, "", 68, 180, 44, 12, HSCROLL},
        {1180, EDIT, "", 120, 180, 44, 12, HSCROLL},
        // ion composition
        {-1, GROUP, "ION COMPOSITION MODELS", 190, 135, 191, 22},
        {1159, LIST, "", 196, 144, 130, 36},
        // fN-Ne conversion scale
        {-1, GROUP, "fN-Ne CONVERSION SCALE", 190, 159, 191, 41},
        {1173, HSCROLLBAR, "", 196, 169, 180, 9},
        {-1, STATIC, "0             5           10           15           20MHz", 196, 179, 182, 8},
        {-1, STATIC, "fN (MHz) ", 200, 189, 32, 8},
        {1170, LISTBOX, "", 232, 188, 28, 10},
        {-1, STATIC, "<=>", 264, 189, 12, 8},
        {-1, STATIC, "Ne(1/cm^3) ", 278, 189, 40, 8},
        {1169, LISTBOX, "", 318, 188, 36, 10},
    }};

// Runs at start-up, before any code can ask for dialog 112 by number, and needs the resource
// defined above it.
static const dlg::DialogResourceRegistrar register_112(&RESOURCE_112);

}  // namespace qor
