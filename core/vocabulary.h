// The shared vocabulary of the program: the topic items of the three topic
// groups and their column titles, the plot variables (dialog names, loop
// positions, variable codes and display names), the twelve model-choice
// slots of MODELOPT / MODELTEXT / LAYER_OPT with the model lists of the
// options dialog, and the index-status words. The dialogs, the model, the
// display and the application all speak it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// Item numbers of the topic groups, by what each item is.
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

// ---------------------------------------------------------------------------
// MODEL_CHOICES slots: the twelve entries of MODELOPT, MODELTEXT and
// MODEL_OPTIONS.LAYER_OPT, by what each chooses. LAYER_OPT(slot::TOPSIDE)
// holds the list position (from 1) of the chosen topside model.

namespace slot {
inline constexpr int FOF2 = 1, HMF2 = 2, B0 = 3, B1 = 4, F1_FORMULA = 5, FOF1 = 6, C1D1 = 7,
                     FOE = 8, HME = 9, TOPSIDE = 10, STORM = 11, F1_PROBABILITY = 12;
}

// Temperature and ion-composition model lists of the options dialog
// (TEMPMODEL, IONMODEL).
inline constexpr std::array<std::string_view, 2> TEMPERATURE_MODELS = {
    "Standard", "Related to User-input Ne"};
inline constexpr std::array<std::string_view, 2> ION_MODELS = {
    "Standard", "Danilov-Yaichnikov-Smirnova"};

// ---------------------------------------------------------------------------
// INDEX_STATUS

// Where an index comes from: 10-character texts (compare ignoring
// trailing blanks). SOLARMODE starts as "OBSEVED   ", which matches none
// of them and is treated like OBSERVED everywhere.
struct IndexStatus {
  std::string_view OBSERVED = "OBSERVED  ";    // monthly values from the file
  std::string_view PREDICTED = "PREDICTED ";   // at least one month predicted
  std::string_view FAILED = "FAILED    ";      // no value for the date
  std::string_view USER_INPUT = "USER-INPUT";  // typed SSN_USER, IG_USER
  std::string_view VARIABLE = "VARIABLE  ";    // sunspot number is a plot variable
};
inline constexpr IndexStatus INDEX_STATUS{};


// ---------------------------------------------------------------------------
// Run names: the quantities that can vary by loop position, their names,
// units and codes, and the column titles of the topic items.

// Loop positions of the six quantities that can vary, outermost first;
// TIME names the UT hour of a single-point run.
namespace loop {
inline constexpr int32_t LATITUDE = 1, LONGITUDE = 2, UT = 3, LT = 4, SSN = 5, ALTITUDE = 6,
                         TIME = 7;
}

// C*10 entries by loop position (7 = time); the first two letters are the
// variable codes "LA", "LO", "UT", "LT", "SS", "AL", "TI".
inline constexpr std::array<std::string_view, 7> VARNAMES = {
    "LATITUDE  ", "LONGITUDE ", "UT HOUR   ", "LT HOUR   ", "SS NUMBER ", "ALTITUDE  ", "TIME      "};
inline constexpr std::array<std::string_view, 7> VARUNITS = {
    "(Deg)     ", "(Deg)     ", "(hrs)     ", "(hrs)     ", "          ", "(km)      ", "(hrs)     "};

// Column titles (C*45) by topic item.
inline constexpr std::array<std::string_view, 20> TOPIC1NAMES = {
    "Ne (1/cm^3)",         "fN (MHz)",           "foF2 (MHz)",         "hmF2 (km)",
    "B0 (km)",             "B1",                 "foF1 (MHz)",         "hmF1 (km)",
    "C1/D1",               "foE (MHz)",          "hmE (km)",           "Vw (km)",
    "Vd",                  "TEC (10^16/m^2)",    "TEC_B (10^16/m^2)",  "TEC_T (10^16/m^2)",
    "TEC_0~h (10^16/m^2)", "TILT_ZENITH (Deg.)", "TILT_AZIMUTH (Deg.)", "Any more parameters???"};
inline constexpr std::array<std::string_view, 5> TOPIC2NAMES = {
    "Tn(K) Ti(K) Te(K)", "Tn(K)", "      Ti(K)", "            Te(K)", "Any parameters???"};
// Each single ion stands in its own column of the all-ions title.
inline constexpr std::array<std::string_view, 8> TOPIC3NAMES = {
    "   O+    H+    N+   He+   NO+   O2+   Clust",
    "   O+",
    "         H+",
    "               N+",
    "                    He+",
    "                          NO+",
    "                                O2+",
    "Any parameters???"};

// Entry `item` (from 1) of a 1-based name table; blank outside it.
template <std::size_t N>
std::string_view table_entry(const std::array<std::string_view, N>& t, int32_t item) {
  return item >= 1 && item <= static_cast<int32_t>(N) ? t[item - 1] : std::string_view{};
}

// Trimmed VARNAMES entry, one blank, trimmed VARUNITS entry: "LATITUDE (Deg)",
// "SS NUMBER", "TIME (hrs)" ... for loop position 1 to 7.
std::string display_name(int32_t loop_position);

// Two-letter variable code of a loop position ("LA" .. "TI").
std::string_view variable_code(int32_t loop_position);

// Rank of a quantity in the rule that picks plot variable 1: altitude 1,
// latitude 2, sunspot number 3, longitude 4, UT 5, LT 6.
int32_t plot_rank(int32_t loop_position);

// Loop position of the quantity a plot-variable name means, by its first
// five characters compared with those of the VARNAMES entries (dialog and
// display forms alike); 0 for none ("NONE", blank).
int32_t named_quantity(std::string_view name);

// Scale between a quantity's grid units and its user unit: 10 for latitude
// and longitude (tenths of a degree), 100 for UT, LT and time (hundredths of
// an hour), 1 for sunspot number and altitude.
float grid_scale(int32_t loop_position);

}  // namespace qor
