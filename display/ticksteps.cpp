/*
 * Holds the tick step table in ascending order, four entries a decade, so that a search from the
 * front meets the finest suitable step first.
 */
#include "display/ticksteps.h"

namespace qor {

const Array1<float, TICKSTEP_COUNT> TICKSTEPS{{
    0.01f, 0.02f, 0.025f, 0.05f,   //
    0.1f,  0.2f,  0.25f,  0.5f,    //
    1.0f,  2.0f,  2.5f,   5.0f,    //
    10.0f, 20.0f, 25.0f,  50.0f,   //
    1.0E2f, 2.0E2f, 2.5E2f, 5.0E2f,  //
    1.0E3f, 2.0E3f, 2.5E3f, 5.0E3f,  //
    1.0E4f, 2.0E4f, 2.5E4f, 5.0E4f,  //
    1.0E5f, 2.0E5f, 2.5E5f, 5.0E5f,  //
    1.0E6f, 2.0E6f, 2.5E6f, 5.0E6f,  //
    1.0E7f, 2.0E7f, 2.5E7f, 5.0E7f,  //
}};

}  // namespace qor
