// Control numbers of the model-options dialog (resource 112). The layer
// lists and value boxes are those of MODEL_CHOICES (vocabulary.h).
#pragma once

namespace qor::id112 {

inline constexpr int OK = 1, GO_BACK = 2;
inline constexpr int OUTPUT_GROUP = 1182;  // title from the output switches
inline constexpr int TOPICS = 1062, VARIABLES = 1165;
inline constexpr int FOF2_LIST = 1111, STORM_LIST = 1131, FOF1_LIST = 1115, F1_PROB_LIST = 1133;
inline constexpr int FOF2_BOX = 1150, FOF1_BOX = 1154;
inline constexpr int FIRST_VALUE_BOX = 1150, LAST_VALUE_BOX = 1157;
inline constexpr int TEMP_MODEL = 1166, NE300 = 1177, NE400 = 1179, NE600 = 1180;
inline constexpr int ION_MODEL = 1159;
inline constexpr int SCALE = 1173, FN_READOUT = 1170, NE_READOUT = 1169;

}  // namespace qor::id112
