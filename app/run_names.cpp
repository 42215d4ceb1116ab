/*
 * Maps loop positions to names, codes, ranks and scales through fixed tables, and finds a position
 * again from a name. A position outside a table gives a neutral result (blank, 0 or 1.0) instead
 * of an error.
 */
#include "app/run_names.h"

namespace qor {

std::string display_name(int32_t loop_position) {
  std::string name(trim(table_entry(VARNAMES, loop_position)));
  std::string_view unit = trim(table_entry(VARUNITS, loop_position));
  if (!unit.empty()) name += " " + std::string(unit);
  return name;
}

std::string_view variable_code(int32_t loop_position) {
  return table_entry(VARNAMES, loop_position).substr(0, 2);
}

int32_t plot_rank(int32_t loop_position) {
  //                                         LA LO UT LT SS AL
  static constexpr std::array<int32_t, 6> rank = {2, 4, 5, 6, 3, 1};
  return loop_position >= 1 && loop_position <= 6 ? rank[loop_position - 1] : 0;
}

int32_t named_quantity(std::string_view name) {
  // Five characters suffice: "UT HOUR (hrs)" and the table's padded entry both give "UT HO", while
  // a blank name matches no entry.
  std::string head = pad_to(name, 5);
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
