// TICKSTEPS: the tick steps of the linear axes and of the contour levels,
// 1, 2, 2.5 and 5 times each power of ten from 0.01 to 10^7, in increasing
// order (entries 1 to 40). A linear value axis never takes entry 3 (0.025).
#pragma once

#include "platform/io/array1.h"

namespace qor {

inline constexpr int TICKSTEP_COUNT = 40;
extern const Array1<float, TICKSTEP_COUNT> TICKSTEPS;

}  // namespace qor
