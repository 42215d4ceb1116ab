// Fixed name tables of the run: variable names and units by loop position,
// the column titles of the topic items, and the display names of the plot
// variables made from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/fixed_text.h"

namespace qor {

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
