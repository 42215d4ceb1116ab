// Fixed vocabularies of the input dialogs, also indexed by the driver and the
// output stage: the topic items of the three topic groups, the plot variables
// in dialog form, the start/end/step lists of each plot variable, the rule of
// which variables a topic combination offers, and the twelve model-choice
// slots of the model-options dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/settings.h"
#include "model/blocks.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// ---------------------------------------------------------------------------
// TOPIC_ITEMS: group 1 electron density and layer parameters (list 1131),
// group 2 temperatures (list 1132), group 3 ion composition (list 1133).
// Item numbers from 1 in list order; TOPIC_TYPE(g) holds the chosen number.

inline constexpr std::array<std::string_view, 20> TOPIC_ITEMS_1 = {
    "Ne (1/cm^3) (Electron density)",
    "fN (MHz) (Plasma frequency)",
    "foF2 (Plasma frequency at F2 peak)",
    "hmF2 (F2 layer peak height)",
    "B0 (F2 layer thickness)",
    "B1 (F2 layer shape index)",
    "foF1 (Plasma frequency at F1 peak)",
    "hmF1 (F1 layer peak height)",
    "C1/D1 (F1 layer thickness index)",
    "foE (Plasma frequency at E peak)",
    "hmE (E layer peak height)",
    "Vw (E-F valley width)",
    "Vd (E-F valley depth)",
    "TEC (Total electron content)",
    "TEC (Bottom side)",
    "TEC (Top side)",
    "TEC (0~h)",
    "TILT_ZENITH (Deg.)",
    "TILT_AZIMUTH (Deg.)",
    "Any more parameters?",
};

inline constexpr std::array<std::string_view, 5> TOPIC_ITEMS_2 = {
    "Plasma Temperature(Tn,Ti,Te)",
    "Neutral Temperature(Tn)",
    "Ion Temperature(Ti)",
    "Electron Temperature(Te)",
    "Any parameters???",
};

inline constexpr std::array<std::string_view, 8> TOPIC_ITEMS_3 = {
    "Ion composition(Percentage of all ions)",
    "Percentage of Ion O+",
    "Percentage of Ion H+",
    "Percentage of Ion N+",
    "Percentage of Ion He+",
    "Percentage of Ion NO+",
    "Percentage of Ion O2+",
    "Any parameters???",
};

// Number of items of topic group g (1..3); 0 for any other g.
int TOPIC_ITEM_COUNT(int group);

// The 40-character list text of item `item` (from 1) of topic group g;
// blank when the group or item does not exist (item 0 = group off).
Text<40> TOPIC_ITEMS(int group, int item);

// Item numbers of topic group 1 that the rules of the dialogs name.
namespace topic1 {
inline constexpr int32_t NE = 1, FN = 2, FOF2 = 3, HMF2 = 4, B0 = 5, B1 = 6, FOF1 = 7,
                         HMF1 = 8, C1D1 = 9, FOE = 10, HME = 11, VW = 12, VD = 13,
                         TEC = 14, TEC_BOTTOM = 15, TEC_TOP = 16, TEC_0H = 17,
                         TILT_ZENITH = 18, TILT_AZIMUTH = 19, ANY_MORE = 20;
}
namespace topic2 {
inline constexpr int32_t ALL_TEMPERATURES = 1, TN = 2, TI = 3, TE = 4, ANY = 5;
}
namespace topic3 {
inline constexpr int32_t ALL_IONS = 1, ANY = 8;  // 2..7: O+, H+, N+, He+, NO+, O2+
}

// True when every selected topic has a height profile: T3 <= 7, T2 <= 4 and
// T1 one of 0 (off), 1 (Ne), 2 (fN), 18, 19 (tilt).
bool topics_have_height_profile(const Array1<int32_t, 3>& topic_type);

// ---------------------------------------------------------------------------
// PLOT_VARIABLES, dialog form, in list order (list 1022 / 1068).

inline constexpr std::array<std::string_view, 7> PLOT_VARIABLES = {
    "ALTITUDE (km)",   "LATITUDE (Deg)", "LONGITUDE (Deg:0~360)", "LONGITUDE (Deg:-180~180)",
    "UT HOUR (hrs)",   "LT HOUR (hrs)",  "SS NUMBER",
};

namespace plotvar {
inline constexpr int ALTITUDE = 1, LATITUDE = 2, LONGITUDE_360 = 3, LONGITUDE_180 = 4,
                     UT_HOUR = 5, LT_HOUR = 6, SS_NUMBER = 7;
}

// Number (1..7) of the plot variable that `name` names, trailing blanks
// ignored; 0 when it names none.
int plot_variable_number(std::string_view name);

// The 40-character dialog-form name of plot variable n (1..7); blank otherwise.
Text<40> plot_variable_name(int n);

// Text the variable boxes show while no variable is chosen.
inline constexpr std::string_view NO_VARIABLE_TEXT = "Options listed below:";

// ---------------------------------------------------------------------------
// OFFERED_VARIABLES: which consecutive PLOT_VARIABLES entries the two
// variable lists offer for the topic items and the kind of run.

struct VariableListShape {
  int count = 0;  // number of entries
  int first = 0;  // PLOT_VARIABLES number of the first entry
  bool operator==(const VariableListShape&) const = default;
};

struct OfferedShapes {
  VariableListShape var1;  // list 1022
  VariableListShape var2;  // list 1068
  bool operator==(const OfferedShapes&) const = default;
};

OfferedShapes OFFERED_VARIABLES(const Array1<int32_t, 3>& topic_type, int32_t plot_type);

// ---------------------------------------------------------------------------
// RANGE_LISTS: start and end entries (whole numbers, largest first, shown as
// I4) and step entries (texts, 3 characters for altitude, 2 otherwise) of a
// plot variable.

struct RangeList {
  int count = 0;                            // start/end entries
  std::array<int, 25> values{};             // values[0..count-1], largest first
  int step_count = 0;
  std::array<std::string_view, 5> steps{};  // step texts in list order
};

// The lists of plot variable `variable` (1..7) in row `row` (1 variable 1,
// 2 variable 2: the hours have a finer start/end list as variable 2). The
// altitude list grows with topic group 2 (to 3000 km) or group 3 (to 2000 km).
// An unknown variable gives empty lists.
RangeList RANGE_LISTS(int variable, int row, bool group2_on, bool group3_on);

// A start/end entry as shown: the value written I4.
Text<40> range_entry_text(int value);

// ---------------------------------------------------------------------------
// MODEL_CHOICES: the twelve slots of MODELOPT / MODELTEXT / LAYER_OPT.

namespace slot {
inline constexpr int FOF2 = 1, HMF2 = 2, B0 = 3, B1 = 4, F1_FORMULA = 5, FOF1 = 6, C1D1 = 7,
                     FOE = 8, HME = 9, TOPSIDE = 10, STORM = 11, F1_PROBABILITY = 12;
}

struct ModelChoice {
  std::string_view parameter;              // what the slot chooses
  int list;                                // list control of dialog 112, 0 for none
  int item_count;
  std::array<std::string_view, 3> items;   // list texts in position order
  int user_input_position;                 // position of "User-input", 0 for none
  int value_box;                           // edit control of the typed value, 0 for none
  float Settings::*typed;                  // typed value in SETTINGS, nullptr for none
  float PeakParams::*marker;               // PEAK_PARAMS marker slot, nullptr for none
  float PeakParams::*marker2;              // second marker slot (C1/D1 has two)
};

extern const Array1<ModelChoice, 12> MODEL_CHOICES;

// The text the model-options dialog sets for slot 5 at every read-back.
inline constexpr std::string_view F1_FORMULA_TEXT = "VOR MODEL";
inline constexpr std::string_view USER_INPUT_TEXT = "User-input";

// Temperature and ion-composition model lists of dialog 112.
inline constexpr std::array<std::string_view, 2> TEMPERATURE_MODELS = {
    "Standard", "Related to User-input Ne"};
inline constexpr std::array<std::string_view, 2> ION_MODELS = {
    "Standard", "Danilov-Yaichnikov-Smirnova"};

}  // namespace qor
