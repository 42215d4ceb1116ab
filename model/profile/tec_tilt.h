// Integral and gradient quantities of the profile at the evaluator's grid
// point (the ModelContext). TEC in units of 1E16 m^-2, heights in km, angles in degrees.
#pragma once

#include <cstdint>

#include "model/model_state.h"
#include "model/profile/profile.h"
#include "platform/io/array1.h"

namespace qor {

// Trapezoid integral of XE from hs to he over whole km and the profile
// nodes; he is capped at 1500 km in the caller's variable. bottom is the
// part up to hmF2, top the part above, running = total at return.
void CAL_TEC(const ModelContext&, float hs, float& he, float& total, float& top, float& bottom, float& running);

// CAL_TEC of the profile P (layer options opt): the same walk and sums,
// the densities through P's kernels.
void tec_integral(const ProfileBlocks& P, const Array1<int32_t, 12>& opt, float hs, float& he, float& total, float& top,
                  float& bottom, float& running);

// Third topside choice: bottomside numerically, topside
// 2.821 NMF2 HSCALE_F2 (closed form of the Chapman topside).
void CAL_VORTEC(const ModelContext&, float& total, float& top, float& bottom);

// Tilt from the zenith and azimuth (clockwise from north) of the density
// gradient at h. h equal to fixed_height (the user's fixed height) becomes
// (hmF2 + HEF) / 2 in the caller's variable. Outside
// the open interval (HEF, hmF2), or at |GLATI| >= 89.9, both are 0. The
// layer parameters of the point are restored after the horizontal probes.
void CAL_TILT(const ModelContext&, float fixed_height, float& h, float& tilt, float& azimuth);

// Angles of a density gradient (vertical gv, northward glat, eastward glon
// components): tilt = arccos(gv / |g|) from the zenith, azimuth clockwise
// from north (0 for a vertical gradient). Both 0 for a zero gradient.
void tilt_direction(const ModelConstants&, float gv, float glat, float glon, float& tilt, float& azimuth);

}  // namespace qor
