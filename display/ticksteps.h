// TICKSTEPS: the tick steps of the linear axes and the contour levels,
// 1, 2, 2.5 and 5 times each power of ten from 0.01 to 10^7, ascending:
// 0.01, 0.02, 0.025, 0.05, 0.1, ..., 2.5E7, 5E7 (40 entries). Entry 3
// (0.025) is never chosen for a linear axis; the contour levels use it.
#pragma once

#include "platform/io/array1.h"

namespace qor {

inline constexpr int TICKSTEP_COUNT = 40;
extern const Array1<float, TICKSTEP_COUNT> TICKSTEPS;

}  // namespace qor
