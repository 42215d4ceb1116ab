// Seven-ion analytic composition: the peak profiles of IONCO1 extended by
// three further tables. Not called by the application.
#pragma once

#include "model/plasma/ion_dys.h"
#include "platform/io/array1.h"
#include "model/model_state.h"

namespace qor {

// Seven percentages at height h (km), zenith angle xhi, latitude lat (deg),
// flux index f107 and month: the peak profiles of IONCO1's O+, H+, N+, He+
// and of two molecular ions peaking near 115 and 120 km and of one whose
// share is 100 % at 75 km, normalised to 100 (all 0 when every profile
// value is 0).
void IONCOM(const ExpLimit&, const ModelConstants&, float h, float xhi, float lat, float f107, float month, Array1<float, 7>& pct);

}  // namespace qor
