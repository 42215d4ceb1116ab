/*
 * Turns 1-based topic, plot-variable and loop-position numbers into texts, ranks and scales, and
 * names back into numbers. Plot variables and loop positions are numbered differently: latitude is
 * 2 in the first and 1 in the second, so convert by name.
 */
#include "core/vocabulary.h"

namespace qor {

int TOPIC_ITEM_COUNT(int group) {
  static constexpr int counts[3] = {int(TOPIC_ITEMS_1.size()), int(TOPIC_ITEMS_2.size()),
                                    int(TOPIC_ITEMS_3.size())};
  return group >= 1 && group <= 3 ? counts[group - 1] : 0;
}

Text<40> TOPIC_ITEMS(int group, int item) {
  // An unknown group counts 0 items and returns here, which leaves the default case below to group
  // 3 alone.
  if (item < 1 || item > TOPIC_ITEM_COUNT(group)) return {};
  switch (group) {
    case 1: return TOPIC_ITEMS_1[item - 1];
    case 2: return TOPIC_ITEMS_2[item - 1];
    default: return TOPIC_ITEMS_3[item - 1];
  }
}

bool topics_have_height_profile(const Array1<int32_t, 3>& T) {
  const int32_t t1 = T(1);
  const bool t1_profile = t1 == 0 || t1 == topic1::NE || t1 == topic1::FN ||
                          t1 == topic1::TILT_ZENITH || t1 == topic1::TILT_AZIMUTH;
  // A group that is off (0) passes its test, so three zeros give true.
  return T(3) <= 7 && T(2) <= 4 && t1_profile;
}

int plot_variable_number(std::string_view name) {
  const std::string_view n = trim_right(name);
  for (int i = 0; i < int(PLOT_VARIABLES.size()); ++i)
    if (PLOT_VARIABLES[i] == n) return i + 1;
  return 0;
}

Text<40> plot_variable_name(int n) {
  if (n < 1 || n > int(PLOT_VARIABLES.size())) return {};
  return PLOT_VARIABLES[n - 1];
}

std::string display_name(int32_t loop_position) {
  std::string name(trim(table_entry(VARNAMES, loop_position)));
  std::string_view unit = trim(table_entry(VARUNITS, loop_position));
  if (!unit.empty()) name += " " + std::string(unit);
  return name;
}

std::string_view variable_code(int32_t loop_position) {
  // On an out-of-range position the entry is empty, and substr from 0 then yields an empty code
  // without throwing.
  return table_entry(VARNAMES, loop_position).substr(0, 2);
}

int32_t plot_rank(int32_t loop_position) {
  //                                         LA LO UT LT SS AL
  static constexpr std::array<int32_t, 6> rank = {2, 4, 5, 6, 3, 1};
  // Time, position 7, has no rank and gives 0.
  return loop_position >= 1 && loop_position <= 6 ? rank[loop_position - 1] : 0;
}

int32_t named_quantity(std::string_view name) {
  std::string head = pad_to(name, 5);
  // Both longitude forms of the dialog start with "LONGI" and so give 2.
  for (int32_t q = 1; q <= 7; ++q)
    if (VARNAMES[q - 1].substr(0, 5) == head) return q;
  return 0;
}

float grid_scale(int32_t loop_position) {
  //                                       LA    LO    UT     LT     SS   AL   TI
  static constexpr std::array<float, 7> scale = {10.0f, 10.0f, 100.0f, 100.0f, 1.0f, 1.0f, 100.0f};
  return loop_position >= 1 && loop_position <= 7 ? scale[loop_position - 1] : 1.0f;
}

}  // namespace qor
