// E peak, F1 layer, E-F valley and D-region parameters of a grid point.
// The GET_ routines of the pipeline take the evaluator's model (its run's
// MODEL_OPTIONS and its point's blocks); each takes the user's value from
// MODEL_OPTIONS when one was given (below NOT_GIVEN) and the model formula
// otherwise; it writes its arguments and the blocks named below. Angles
// in degrees, heights in km, densities in m^-3, frequencies in MHz.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"
#include "model/model_state.h"

namespace qor {

// Modified-dip factor of C1, the valley and the D region:
// 4.32 for ABS_MODIP < 18 deg, else 1 + exp(-(ABS_MODIP - 30) / 10).
float modip_factor(float abs_modip);

// E peak.
void GET_FOE(const ModelContext&, float& foE);
// foE from the flux index c, zenith angle chi, noon zenith angle chin
// (90 or more becomes 89.999 in the caller's variable) and latitude.
float FOEEDI(const ModelConstants&, float c, float chi, float& chin, float lat);
void GET_HME(const ModelOptions&, float& hmE);

// F1 layer.
void GET_FOF1(const ModelContext&, float foE, float& foF1, float foF2, bool& f1reg);
float FOF1ED(const ModelConstants&, float dip_lat, float r, float chi);
// Updates F1REG of PEAK_PARAMS (option 2: by the F1 probability). An F1
// region is only kept when foF1 > 0.
void GET_F1_PROBABILITY(const ModelContext&, int32_t option);
void F1_PROB(const ModelConstants&, float z, float lat, float r, float& prob, float& prob2);
void GET_C1D1(const ModelContext&, bool f1reg, float& C1, float& D1F1);

// E-F valley: width (0 = no valley), depth (per cent, positive) and the
// coefficients of p(x) = x^2 (E1 + E2 x + E3 x^2 + E4 x^3), x = h - hmE.
void GET_VALLEY(const ModelContext&, float& width, float& depth, Array1<float, 4>& E);
// Fits p from the valley bottom height a above hmE, the depth (negative:
// night, logarithmic form; made positive in the caller's variable), the
// width w and the gradient s at the valley top.
void TAL(float a, float& depth, float w, float s, bool& no_valley, Array1<float, 4>& E);

// D region: all members of D_REGION.
void GET_D_PARA(const ModelContext& m);
// D peak density from zenith angle chi, sunspot number r and night value.
float XMDED(const ModelConstants&, float chi, float r, float night_value);

}  // namespace qor
