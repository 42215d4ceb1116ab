// Resource 101, the main input dialog: 382 x 236 dialog units at (60, 120),
// "MS Sans Serif" 10 points, a caption bar without a title. Positions and
// sizes in dialog units; a drop-down list's height is its open height.
#include "dialogs/resources.h"

namespace qor {

namespace {
using dlg::ControlKind;
// Used by both OK and EXIT. In resource 112 the same name stands for the plain push button, so a
// row copied between the two changes its kind.
constexpr auto BUTTON = ControlKind::default_push_button;
constexpr auto CHECK = ControlKind::check_box;
// Labels with id -1 share that id and cannot be singled out by it. Those with a number of their
// own, such as 1136 or 1104, can be.
constexpr auto STATIC = ControlKind::static_text;
constexpr auto CENTRED = ControlKind::centred_static;
// A frame does not carry its contents: positions count from the dialog, not from the frame. Check
// box 1004 at (13, 62) lies inside the topic frame, which spans 51 to 76 downwards, so moving a
// frame means moving the rows inside it too.
constexpr auto GROUP = ControlKind::group_box;
// Overlap with the rows below is normal for these, as the height counts the opened list: 1131
// starts at 60 and reaches 60 + 87 = 147.
constexpr auto LIST = ControlKind::drop_down_list;
// For the two variable names, 1022 and 1068. The user can type here as well as pick, so the text
// read back need not be an entry of the list.
constexpr auto EDITLIST = ControlKind::editable_drop_down;
constexpr auto EDIT = ControlKind::edit;
// No field of a spin row names the edit box it stands beside, and the ids do not run in parallel:
// 1054 has 1148 next to it, 1056 has 1149, but 1046 has 1160. A change to one id must be matched
// wherever the pair is used.
constexpr auto SPIN = ControlKind::spin;
// Set on the year, month and day boxes of both time rows. Latitude, longitude and hour go without
// it, since latitude needs a minus sign and the others may need a decimal point. It restricts the
// characters, not the range: 99 can still be typed as a month.
constexpr unsigned DIGITS = dlg::OPT_DIGITS_ONLY;
constexpr unsigned HSCROLL = dlg::OPT_AUTO_HSCROLL;
}  // namespace

// Ids are unique to a dialog, not to the program: 1131 is a topic list here and the storm model
// list in resource 112, and 1177 is a check box here and an edit box there. Code that handles a
// control has to know which dialog it belongs to.
const dlg::DialogResource RESOURCE_101{
    101, 60, 120, 382, 236, "MS Sans Serif", 10, "",
    {
        {1, BUTTON, "OK", 195, 210, 50, 12},
        {2, BUTTON, "EXIT", 125, 210, 50, 12},
        {-1, GROUP, "", 7, 7, 367, 43},
        {-1, STATIC,
         "The QOR Model describes monthly avarages of electron density, plasma temperatures and ion "
         "composition as functions of location (geographic latitude and longitude), time (UT or LT) and "
         "solar activity (sunspot number and IG index).",
         14, 14, 353, 17},
        {-1, STATIC,
         "This VORTAN EDITION is a windows program. It can plot them or any associated parameter versus "
         "one variable (Profile/ Variation), or two variables (Contour). Graphical figures and data tables "
         "can be printed on line and saved.",
         13, 31, 355, 17},
        // topics
        {-1, GROUP, "TOPIC SELECTION", 7, 51, 367, 25},
        {1004, CHECK, "", 13, 62, 8, 8},
        {1131, LIST, "", 21, 60, 110, 87},
        {1005, CHECK, "", 135, 62, 8, 8},
        {1132, LIST, "", 144, 60, 94, 89},
        {1006, CHECK, "", 245, 62, 8, 8},
        {1133, LIST, "", 254, 60, 114, 72},
        // kind of run and output
        {-1, GROUP, "PLOT/TABULATION TYPE", 7, 79, 367, 22},
        {1177, CHECK, "For ONE location and time", 13, 89, 87, 10},
        {1178, CHECK, "Profile/Parameter vs. 1 variable", 105, 90, 104, 10},
        {1179, CHECK, "Contour vs. 2 variables", 209, 90, 78, 10},
        {1175, CHECK, "Ploted", 293, 90, 30, 10},
        {1176, CHECK, "Tabulated", 326, 90, 42, 10},
        // variables
        {-1, GROUP, "VARIABLE SELECTION", 7, 102, 367, 105},
        {-1, STATIC, "Starting", 165, 110, 25, 8},
        {-1, STATIC, "Ending", 200, 110, 21, 8},
        {-1, STATIC, "Tabulation Step", 232, 110, 50, 8},
        {1136, STATIC, "Variable 1:", 14, 122, 34, 8},
        {1022, EDITLIST, "", 50, 120, 105, 38},
        {1075, LIST, "", 165, 120, 30, 41},
        {1076, LIST, "", 200, 120, 30, 42},
        {1077, LIST, "", 250, 120, 22, 42},
        {1137, STATIC, "Variable 2:", 14, 137, 33, 8},
        {1068, EDITLIST, "", 50, 135, 105, 30},
        {1080, LIST, "", 165, 135, 30, 30},
        {1081, LIST, "", 200, 135, 30, 30},
        {1082, LIST, "", 250, 135, 22, 30},
        // location
        {1007, CHECK, "Geographic Latitude / Longitude", 13, 153, 104, 10},
        {1104, STATIC, "Geographic Latitude (-90,90)", 13, 164, 35, 22},
        {1041, EDIT, "", 15, 190, 18, 12},
        {1142, SPIN, "", 34, 190, 8, 12},
        {1106, STATIC, "Geographic Longitude (0,360)", 50, 163, 37, 22},
        {1043, EDIT, "", 48, 190, 20, 12},
        {1143, SPIN, "", 69, 190, 8, 13},
        {1186, CENTRED, " Altitude  (km)", 85, 170, 26, 16},
        {1187, EDIT, "", 85, 190, 20, 12, HSCROLL},
        {1185, SPIN, "", 105, 190, 8, 12},
        // date and time
        {1105, STATIC, "Time:  Year       Month  Day/Mo      Day/Yr      Hour", 120, 160, 151, 8},
        {-1, STATIC, "UT:", 122, 173, 12, 8},
        {1045, EDIT, "", 135, 170, 18, 12, DIGITS},
        {1144, SPIN, "", 154, 170, 8, 12},
        {1047, EDIT, "", 166, 170, 11, 12, DIGITS},
        {1145, SPIN, "", 178, 170, 8, 12},
        {1050, EDIT, "", 190, 170, 11, 12, DIGITS},
        {1146, SPIN, "", 201, 170, 8, 12},
        {-1, STATIC, " = ", 210, 171, 8, 8},
        {1052, EDIT, "", 220, 170, 14, 12, DIGITS},
        {1147, SPIN, "", 235, 170, 8, 12},
        {1054, EDIT, "", 248, 170, 20, 12},
        {1148, SPIN, "", 269, 170, 8, 12},
        {-1, STATIC, "LT :", 122, 192, 12, 8},
        {1046, EDIT, "", 135, 190, 18, 12, DIGITS},
        {1160, SPIN, "", 154, 190, 8, 12},
        {1048, EDIT, "", 166, 190, 11, 12, DIGITS},
        {1161, SPIN, "", 178, 190, 8, 12},
        {1051, EDIT, "", 190, 190, 11, 12, DIGITS},
        {1162, SPIN, "", 201, 190, 8, 12},
        {-1, STATIC, " = ", 211, 192, 8, 8},
        {1053, EDIT, "", 220, 190, 14, 12, DIGITS},
        {1163, SPIN, "", 235, 190, 8, 12},
        {1056, EDIT, "", 248, 190, 20, 12},
        {1149, SPIN, "", 269, 190, 8, 12},
        // solar indices
        {-1, GROUP, "Solar index", 284, 111, 83, 90},
        {1138, CHECK, "Observed/Predicted", 290, 128, 73, 10},
        {1139, CHECK, "User_input", 290, 145, 73, 10},
        {1107, STATIC, "SSN   <= >   IG INDEX", 299, 160, 63, 8},
        {1190, EDIT, "", 289, 177, 25, 12, HSCROLL},
        {-1, STATIC, "<=>", 318, 178, 13, 8},
        {1191, EDIT, "", 335, 176, 25, 12, HSCROLL},
    }};

// Must stay below RESOURCE_101: objects in one source file are built from top to bottom, so the
// resource is complete when its address is registered at start-up.
static const dlg::DialogResourceRegistrar register_101(&RESOURCE_101);

}  // namespace qor
