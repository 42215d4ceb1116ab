// Standard ion-composition profiles: O+ and O2+ as exponentials of smoothed
// piecewise-linear height functions, H+, He+ and NO+ from the remainder.
// Percentages of all positive ions; heights in km.
#pragma once

#include <cstdint>
#include <span>

#include "platform/io/array1.h"
#include "model/model_state.h"

namespace qor {

// Per-point set-up of ION_PARAMS (all members but the widths). Needs the
// season, the sun's geometry, the night flag and the solar indices.
void CAL_COMPOSITION_PARA(const ModelContext& m);

// Percentage at h: p0 exp(S), S = (h - h0) g(1) + sum over i = 1..m of
// (g(i+1) - g(i)) w(i) [EPTR(h, w(i), s(i)) - EPTR(h0, w(i), s(i))];
// exp(S) limited to exp(88) above and 0 at S <= -88. The spans hold g(1..),
// w(1..), s(1..) from their first element; m is limited to what they hold.
float RPID(const ExpLimit&, float h, float h0, float p0, int32_t m, std::span<const float> g,
           std::span<const int32_t> w, std::span<const float> s);

// H+ and He+ above the split height hs: remainder r = 100 - O+ - O2+ -
// ratio O2+, He+ = r share / 100, H+ = r - He+; both 0 at or below hs.
void RDHHE(float h, float hs, float oplus, float o2plus, float no_ratio, float he_share,
           float& hplus, float& heplus);

// NO+: ratio O2+ above hs, 100 - O2+ - O+ at or below it.
float RDNO(float h, float hs, float o2plus, float oplus, float no_ratio);

// Copies of the fixed parameter fields: O+ (5 sets of 4 + 12), H+ (4 sets
// of 4 + 4), O2+ (5 sets of 4 + 12).
void KOEFP1(Array1<float, 80>& field);
void KOEFP2(Array1<float, 32>& field);
void KOEFP3(Array1<float, 80>& field);

// Picks the first set of field (sets of 4 header numbers and m values)
// whose header numbers are each -10 or less or equal to wanted(i), and
// copies its m values into values (which must hold m). Returns false and
// sets the m values to 0 when no complete set matches; never reads past the
// field's end.
bool SUFE(std::span<const float> field, const Array1<float, 4>& wanted, int32_t m,
          std::span<float> values);

}  // namespace qor
