// Names that the graph routines recognise: the display names of the plot
// variables as the run writes them into SETTINGS, and the column titles of
// the multi-curve and ion topics (core/vocabulary.h).
#pragma once

#include <array>
#include <string_view>

#include "core/vocabulary.h"

namespace qor::graph_names {

inline constexpr std::string_view ALTITUDE = "ALTITUDE (km)";
inline constexpr std::string_view LATITUDE = "LATITUDE (Deg)";
inline constexpr std::string_view LONGITUDE = "LONGITUDE (Deg)";
inline constexpr std::string_view UT_HOUR = "UT HOUR (hrs)";
inline constexpr std::string_view LT_HOUR = "LT HOUR (hrs)";
inline constexpr std::string_view SS_NUMBER = "SS NUMBER";
inline constexpr std::string_view NONE = "NONE";

// Title of the three temperatures (topic 2, item 1).
inline constexpr std::string_view TEMPERATURES = TOPIC2NAMES[0];
// Title of all ions (topic 3, item 1), and of each single ion (items 2 to
// 7), every ion name in its own column of the all-ions title.
inline constexpr std::string_view ALL_IONS = TOPIC3NAMES[0];
inline constexpr std::array<std::string_view, 6> SINGLE_IONS = {TOPIC3NAMES[1], TOPIC3NAMES[2], TOPIC3NAMES[3],
                                                                TOPIC3NAMES[4], TOPIC3NAMES[5], TOPIC3NAMES[6]};

}  // namespace qor::graph_names
