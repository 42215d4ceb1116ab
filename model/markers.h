// Program-wide markers of values that were not given, not needed, not
// available or not varying.
#pragma once

#include <cstdint>

namespace qor {

inline constexpr float NOT_GIVEN = 9999.0f;     // a value the user did not give
inline constexpr float NOT_NEEDED = -9999.0f;   // a layer parameter the outputs do not need
inline constexpr float NO_RESULT = -1.0f;       // a result that is not available
inline constexpr int32_t NOT_VARYING = 999999;  // range start and end of a fixed quantity

}  // namespace qor
