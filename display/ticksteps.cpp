#include "display/ticksteps.h"

namespace qor {

const Array1<float, TICKSTEP_COUNT> TICKSTEPS{{
    0.01f, 0.02f, 0.025f, 0.05f,      //
    0.1f, 0.2f, 0.25f, 0.5f,          //
    1.0f, 2.0f, 2.5f, 5.0f,           //
    10.0f, 20.0f, 25.0f, 50.0f,       //
    100.0f, 200.0f, 250.0f, 500.0f,   //
    1.0e3f, 2.0e3f, 2.5e3f, 5.0e3f,   //
    1.0e4f, 2.0e4f, 2.5e4f, 5.0e4f,   //
    1.0e5f, 2.0e5f, 2.5e5f, 5.0e5f,   //
    1.0e6f, 2.0e6f, 2.5e6f, 5.0e6f,   //
    1.0e7f, 2.0e7f, 2.5e7f, 5.0e7f,   //
}};

}  // namespace qor
