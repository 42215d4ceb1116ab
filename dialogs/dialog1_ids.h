// Control numbers of the main input dialog (resource 101).
#pragma once

namespace qor::id101 {

inline constexpr int OK = 1, EXIT = 2;
// topic groups: check box and list of group 1, 2, 3
inline constexpr int TOPIC_BOX1 = 1004, TOPIC_BOX2 = 1005, TOPIC_BOX3 = 1006;
inline constexpr int TOPIC_LIST1 = 1131, TOPIC_LIST2 = 1132, TOPIC_LIST3 = 1133;
// kind of run 0, 1, 2 and the output switches
inline constexpr int ONE_POINT = 1177, ONE_VARIABLE = 1178, CONTOUR = 1179;
inline constexpr int PLOTTED = 1175, TABULATED = 1176;
// variable rows: label, variable, start, end, step
inline constexpr int VAR1_LABEL = 1136, VAR1 = 1022, V1_START = 1075, V1_END = 1076, V1_STEP = 1077;
inline constexpr int VAR2_LABEL = 1137, VAR2 = 1068, V2_START = 1080, V2_END = 1081, V2_STEP = 1082;
// location
inline constexpr int GEOGRAPHIC = 1007;
inline constexpr int LAT_LABEL = 1104, LAT = 1041, LAT_SPIN = 1142;
inline constexpr int LON_LABEL = 1106, LON = 1043, LON_SPIN = 1143;
inline constexpr int ALT_LABEL = 1186, ALT = 1187, ALT_SPIN = 1185;
// UT row: year, month, day of month, day of year, hour (edit / spin)
inline constexpr int UT_YEAR = 1045, UT_MONTH = 1047, UT_DAY = 1050, UT_DOY = 1052, UT_HOUR = 1054;
inline constexpr int UT_YEAR_SPIN = 1144, UT_MONTH_SPIN = 1145, UT_DAY_SPIN = 1146, UT_DOY_SPIN = 1147,
                     UT_HOUR_SPIN = 1148;
// LT row
inline constexpr int LT_YEAR = 1046, LT_MONTH = 1048, LT_DAY = 1051, LT_DOY = 1053, LT_HOUR = 1056;
inline constexpr int LT_YEAR_SPIN = 1160, LT_MONTH_SPIN = 1161, LT_DAY_SPIN = 1162, LT_DOY_SPIN = 1163,
                     LT_HOUR_SPIN = 1149;
// solar indices
inline constexpr int OBSERVED = 1138, USER_INPUT = 1139, SSN = 1190, IG = 1191;

}  // namespace qor::id101
