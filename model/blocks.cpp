/*
 * Defines one zero-initialised object for each block type, so numbers start at 0 and flags at
 * false.
 */
#include "model/blocks.h"

namespace qor {

AltLimits ALT_LIMITS{};
ExpLimit EXP_LIMIT{};
// Empty braces leave DEG_TO_RAD at 0, not pi/180, until something assigns it.
ModelConstants MODEL_CONSTANTS{};
IonParams ION_PARAMS{};
TopsideParams TOPSIDE_PARAMS{};
TeProfile TE_PROFILE{};
TnParams TN_PARAMS{};
TiProfile TI_PROFILE{};
DRegion D_REGION{};
EValley E_VALLEY{};
F1Shape F1_SHAPE{};
PeakParams PEAK_PARAMS{};
SolarIndex SOLAR_INDEX{};
SunGeometry SUN_GEOMETRY{};
TimeSeason TIME_SEASON{};
GeomagCoords GEOMAG_COORDS{};
ModelOptions MODEL_OPTIONS{};
VariableRanges VARIABLE_RANGES{};

}  // namespace qor
