// Further profile and thickness formulas of the library that the
// application does not call: companions of the shape-parameter topside, a
// profile of Epstein layers between the E and F2 peaks, a zenith-angle
// valley model and three older B0 tables. Heights in km, angles in degrees.
#pragma once

#include <cstdint>
#include <span>

#include "model/block_types.h"
#include "model/profile/profile.h"

namespace qor {

// Zero-slope condition of the XE1 topside at the F2 peak for DELTA = delta:
// ZETA (1 - z1) - ETA z2, z1 = 1 / (1 + exp(delta / 100)),
// z2 = 1 / (1 + exp((delta + 94.5) / BETA)).
float ZERO(const ExpLimit&, const TopsideParams&, float delta);

// Logarithmic height derivative of the XE1 topside in its transformed
// height x = (h - hmF2) / (1000 - hmF2) 700 + (300 - DELTA).
float DXE1N(const ExpLimit&, const PeakParams&, const TopsideParams&, float h);

// Epstein layer exp(d) / (1 + exp(d))^2, d = (x - c) / w; 0 for |d| >= 88.
float EPLA(const ExpLimit&, float x, float w, float c);

// Epstein transition with value and slope 0 at the reference xm:
// EPTR(x) - EPTR(xm) - (x - xm) EPST(xm) / w.
float RLAY(const ExpLimit&, float x, float xm, float w, float c);
// First and second derivatives of RLAY in x.
float D1LAY(const ExpLimit&, float x, float xm, float w, float c);
float D2LAY(const ExpLimit&, float x, float xm, float w, float c);

// Product over i = 1..n of 10^(a(i) RLAY(h, hmf2, w(i), c(i))); 1 for n = 0.
// The spans hold c(1..), w(1..), a(1..); n is limited to what they hold.
float XE2TO5(const ExpLimit&, float h, float hmf2, int32_t n, std::span<const float> c, std::span<const float> w,
             std::span<const float> a);

// Density (m^-3): XE1 at h >= hmf2, XE6 below hme, NmF2 XE2TO5 between.
float XEN(const ProfileBlocks& P, float h, float hmf2, float nmf2, float hme, int32_t n, std::span<const float> c,
          std::span<const float> w, std::span<const float> a);

// Valley of zenith angle chi: base height hvb, widths vwu and vwa (km) and
// depth vdp.
void VALGUL(const ModelConstants&, float chi, float& hvb, float& vwu, float& vwa, float& vdp);

// Older B0 tables (km) at a local hour with sunrise and sunset (h), northern
// season 1..4, sunspot number r and modified dip (deg): two modip rows, and
// two rows plus an equatorial row.
float B0_TAB(const ExpLimit&, float hour, float sunrise, float sunset, int32_t season, float r, float modip);
float B0_NEW(const ExpLimit&, float hour, float sunrise, float sunset, int32_t season, float r, float modip);

// B0 (km) of the two-row table blended between the 20 and 45 degree rows
// by v(20) + (v(45) - v(20)) / divisor; season truncated to a whole number.
float B0POL(const ExpLimit&, float hour, float sunrise, float sunset, float season, float r, float divisor);

}  // namespace qor
