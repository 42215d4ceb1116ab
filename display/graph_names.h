// Names that the graph routines recognise: the display names of the plot
// variables, and the column titles of the multi-curve and ion topics (the
// same texts as the run's column titles of those topic items).
#pragma once

#include <array>
#include <string_view>

namespace qor::graph_names {

inline constexpr std::string_view ALTITUDE = "ALTITUDE (km)";
inline constexpr std::string_view LATITUDE = "LATITUDE (Deg)";
inline constexpr std::string_view LONGITUDE = "LONGITUDE (Deg)";
inline constexpr std::string_view UT_HOUR = "UT HOUR (hrs)";
inline constexpr std::string_view LT_HOUR = "LT HOUR (hrs)";
inline constexpr std::string_view SS_NUMBER = "SS NUMBER";
inline constexpr std::string_view NONE = "NONE";

// Title of the three temperatures (topic 2, item 1).
inline constexpr std::string_view TEMPERATURES = "Tn(K) Ti(K) Te(K)";
// Title of all ions (topic 3, item 1), and of each single ion (items 2 to
// 7), every ion name in its own column of the all-ions title.
inline constexpr std::string_view ALL_IONS = "   O+    H+    N+   He+   NO+   O2+   Clust  ";
inline constexpr std::array<std::string_view, 6> SINGLE_IONS = {
    "   O+",
    "         H+",
    "               N+",
    "                    He+",
    "                          NO+",
    "                                O2+"};

}  // namespace qor::graph_names
