// The basis of the numerical-map series, written out so that the series can
// be fitted: the map value is
//
//   sum over functions i = 1..m and time terms t = 1..2H+1 of
//       coef((i-1)(2H+1) + t) * T_t(hour) * G_i(modip, lat, lon)
//
// with T_1 = 1, T_2j = sin(j h), T_2j+1 = cos(j h), h = 15 hour - 180 deg,
// and the geographic functions, for s = sin(modip), q = cos(lat):
//   G_1 = 1, G_1+j = s^j (j = 1..deg(1)),
//   then for longitude harmonic n = 1..k-1 and l = 0..deg(n+1):
//       s^l q^n cos(n lon), s^l q^n sin(n lon)   (in this order).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qor::demo {

// Number of geographic functions of a degree table.
int geographic_count(std::span<const int32_t> degrees);

// G_1..G_m at one point (angles in degrees), into g (size m).
void geographic_functions(std::span<const int32_t> degrees, double modip, double lat, double lon,
                          std::span<double> g);

// T_1..T_2H+1 at one hour, into t (size 2H+1).
void time_functions(int harmonics, double hour, std::span<double> t);

}  // namespace qor::demo
