// Geomagnetic coordinates (centred tilted dipole) and the main field of a
// degree-11 spherical-harmonic model. Angles in degrees, field in gauss.
// All routines take MODEL_CONSTANTS (made by SET_CONST).
#pragma once

#include <cstdint>

#include "model/block_types.h"

namespace qor {

// dir 0: (glat, glon) geographic in, (mlat, mlon) geomagnetic out.
// Any other dir: geomagnetic in, geographic out. East longitudes; the
// longitude written lies in 0..360. At a pole of the target system the
// longitude is undefined; GGM then returns longitude 0 (see geomag.cpp).
void GGM(const ModelConstants&, int32_t dir, float& glat, float& glon, float& mlat, float& mlon);

// Field at geodetic latitude lat, east longitude lon (deg), altitude alt_km:
// X north, Y east, Z down components and total intensity F (gauss), dip
// (inclination, positive downward), declination (positive east) and
// modified dip, all in degrees.
void FIELDG(const ModelConstants&, float lat, float lon, float alt_km, float& X, float& Y, float& Z, float& F, float& dip,
            float& dec, float& modip);

// Modified dip latitude (deg) of dip I at latitude lat (deg):
// arcsin(I / sqrt(I^2 + cos(lat))), I in radians.
float modified_dip(const ModelConstants&, float dip, float lat);

// Dip latitude (deg) of dip I (deg): arctan(0.5 tan(I)).
float dip_latitude(const ModelConstants&, float dip);

// Pipeline step: JMAG 0 the caller filled the geographic pair, 1 the
// geomagnetic pair; fills the other pair and the field members of
// GEOMAG_COORDS (field at 300 km). Longitudes non-negative on entry.
void CAL_GEOMAG(const ModelConstants&, GeomagCoords&, int32_t JMAG, float& glat, float& glon, float& mlat, float& mlon);

}  // namespace qor
