// Fixed vocabularies of the input dialogs, on top of the shared vocabulary
// (core/vocabulary.h): the start/end/step lists of each plot variable, the
// rule of which variables a topic combination offers, and the lists and
// markers of the twelve model-choice slots of the model-options dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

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

struct ModelChoice {
  std::string_view parameter;              // what the slot chooses
  int list;                                // list control of dialog 112, 0 for none
  int item_count;
  std::array<std::string_view, 3> items;   // list texts in position order
  int user_input_position;                 // position of "User-input", 0 for none
  int value_box;                           // edit control of the typed value, 0 for none
  float Settings::*typed;                  // typed value in SETTINGS, nullptr for none
  float LayerMarkers::*marker;             // LAYER_MARKERS slot of SETTINGS, nullptr for none
  float LayerMarkers::*marker2;            // second marker slot (C1/D1 has two)
};

extern const Array1<ModelChoice, 12> MODEL_CHOICES;

// The text the model-options dialog sets for slot 5 at every read-back.
inline constexpr std::string_view F1_FORMULA_TEXT = "VOR MODEL";
inline constexpr std::string_view USER_INPUT_TEXT = "User-input";

}  // namespace qor
