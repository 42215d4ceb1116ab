/*
 * Supplies what the dialogs are filled from: the plot variables that suit the topics and the kind
 * of run, the range and step values of a chosen variable, and the table of model options. The
 * functions keep no state and build a fresh result from their arguments on each call.
 */
#include "dialogs/vocabulary.h"

#include <cstdio>
#include <initializer_list>

namespace qor {

// Each result is a count and a first variable, standing for a run of consecutive variables.
// Beginning at latitude, five variables stop short of the sunspot number and six include it.
OfferedShapes OFFERED_VARIABLES(const Array1<int32_t, 3>& topic_type, int32_t plot_type) {
  // every topic has a height profile: altitude to LT hour, and latitude to LT hour
  if (topics_have_height_profile(topic_type)) return {{6, plotvar::ALTITUDE}, {5, plotvar::LATITUDE}};
  // a topic without height profile, one variable: latitude to sunspot number
  if (plot_type == 1) return {{6, plotvar::LATITUDE}, {5, plotvar::LATITUDE}};
  return {{5, plotvar::LATITUDE}, {5, plotvar::LATITUDE}};
}

namespace {

// value list from `top` down to `bottom` by `step`, appended to r
void append_down(RangeList& r, int top, int bottom, int step) {
  // Both ends are included: 1000 down to 50 by 50 gives 20 values. The checked access throws if a
  // list outgrows its array.
  for (int v = top; v >= bottom; v -= step) r.values.at(std::size_t(r.count++)) = v;
}

}  // namespace

RangeList RANGE_LISTS(int variable, int row, bool group2_on, bool group3_on) {
  RangeList r;
  auto steps = [&r](std::initializer_list<std::string_view> s) {
    for (std::string_view t : s) r.steps[std::size_t(r.step_count++)] = t;
  };
  switch (variable) {
    case plotvar::ALTITUDE:
      // The high altitudes go in before the common ones to keep the list falling. Group 2 takes
      // precedence if both are on and gives 4 + 20 = 24 values.
      if (group2_on) append_down(r, 3000, 1500, 500);       // 3000, 2500, 2000, 1500
      else if (group3_on) append_down(r, 2000, 1500, 500);  // 2000, 1500
      append_down(r, 1000, 50, 50);
      steps({"100", " 50", " 10", "  5", "  1"});
      break;
    case plotvar::LATITUDE:
      append_down(r, 90, -90, 15);
      steps({"15", " 5", " 1"});
      break;
    case plotvar::LONGITUDE_360:
      append_down(r, 360, 0, 15);
      steps({"30", "15", " 5", " 1"});
      break;
    case plotvar::LONGITUDE_180:
      append_down(r, 180, -180, 15);
      steps({"30", "15", " 5", " 1"});
      break;
    case plotvar::UT_HOUR:
    case plotvar::LT_HOUR:
      // Row 2 offers every hour, 25 values; row 1 offers every third hour, 9 values.
      if (row == 2) {
        append_down(r, 24, 0, 1);
        steps({" 6", " 3", " 2", " 1"});
      } else {
        append_down(r, 24, 0, 3);
        steps({" 6", " 3", " 1"});
      }
      break;
    case plotvar::SS_NUMBER:
      append_down(r, 250, 0, 25);
      steps({"25", " 5", " 1"});
      break;
    default:
      break;
  }
  return r;
}

Text<40> range_entry_text(int value) {
  char buf[16];
  // Numbers are right-aligned in four places, so 50 becomes "  50" and -180 fills the field.
  std::snprintf(buf, sizeof buf, "%4d", value);
  return std::string_view(buf);
}

namespace {
using S = Settings;
using P = LayerMarkers;
}  // namespace

// The number after the choices is the position of "User-input" among them, or 0 if there is none;
// such rows have null pointers that must be tested before use. C1/D1 alone has a second marker.
const Array1<ModelChoice, 12> MODEL_CHOICES = {{
    {"foF2", 1111, 3, {"URSI-88 Model", "CCIR Model", "User-input"}, 3, 1150, &S::TYPED_FOF2, &P::foF2, nullptr},
    {"hmF2", 1112, 2, {"URSI Model", "User-input"}, 2, 1151, &S::TYPED_HMF2, &P::hmF2, nullptr},
    {"B0", 1113, 3, {"Tabulated Values", "Gulyaeva Formula", "User-input"}, 3, 1152, &S::TYPED_B0, &P::B0, nullptr},
    {"B1", 1119, 2, {"Modeled", "User-input"}, 2, 1153, &S::TYPED_B1, &P::B1, nullptr},
    {"F1 formula", 0, 1, {"VOR MODEL"}, 0, 0, nullptr, nullptr, nullptr},
    {"foF1", 1115, 2, {"Modeled", "User-input"}, 2, 1154, &S::TYPED_FOF1, &P::foF1, nullptr},
    {"C1/D1", 1120, 2, {"Modeled", "User-input"}, 2, 1155, &S::TYPED_C1, &P::C1, &P::D1F1},
    {"foE", 1116, 2, {"Modeled", "User-input"}, 2, 1156, &S::TYPED_FOE, &P::foE, nullptr},
    {"hmE", 1117, 2, {"Modeled", "User-input"}, 2, 1157, &S::TYPED_HME, &P::hmE, nullptr},
    {"topside", 1110, 3, {"Standard", "QOR-79 topside", "VOR-Model"}, 0, 0, nullptr, nullptr, nullptr},
    {"storm correction", 1131, 2, {"Not Included", "Included"}, 0, 0, nullptr, nullptr, nullptr},
    {"F1 probability", 1133, 2, {"Not Included", "Included"}, 0, 0, nullptr, nullptr, nullptr},
}};

}  // namespace qor
