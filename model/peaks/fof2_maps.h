// foF2 and M(3000)F2 numerical maps and their monthly coefficient files.
//
// One month's file holds, single precision, first index fastest:
//   F2 map      a(13, 76, 2)  = 1976 values: 6 diurnal harmonics (constant,
//               sin/cos of harmonic 1, 2, ...), 76 geographic functions,
//               activity level 1 (index 0) and 2 (index 100);
//   M(3000)F2   a(9, 49, 2)   =  882 values: 4 harmonics, 49 functions.
// Files "CCIR" or "URSI" + (month + 10) + ".BIN" (little-endian floats, F2
// then M(3000)F2 for CCIR; URSI: F2 only) or ".ASC" (four E15.8 fields a
// line; F2 on 494 lines, CCIR then M(3000)F2 on 221 lines). ".BIN" is tried
// first. A missing or unreadable file ends the program with message 151
// (URSI) or 152 (CCIR) through stop_program().
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/block_types.h"
#include "platform/io/array1.h"
namespace qor {
struct ModelContext;  // model/model_state.h
}  // namespace qor

namespace qor {

inline constexpr int F2_HARMONICS = 6, F2_PER_FUNCTION = 13, F2_FUNCTIONS = 76;
inline constexpr int F2_MIXED = F2_PER_FUNCTION * F2_FUNCTIONS;  // 988
inline constexpr int F2_RAW = 2 * F2_MIXED;                      // 1976
inline constexpr int FM3_HARMONICS = 4, FM3_PER_FUNCTION = 9, FM3_FUNCTIONS = 49;
inline constexpr int FM3_MIXED = FM3_PER_FUNCTION * FM3_FUNCTIONS;  // 441
inline constexpr int FM3_RAW = 2 * FM3_MIXED;                       // 882

// Highest power of sin(modip) of the terms without longitude dependence
// (entry 1) and of longitude harmonic j-1 (entry j > 1).
inline constexpr std::array<int32_t, 9> FOF2_DEGREES{11, 11, 8, 4, 1, 0, 0, 0, 0};
inline constexpr std::array<int32_t, 7> M3000_DEGREES{6, 7, 5, 2, 1, 0, 0};

// File name of a month (1..12): family "CCIR" or "URSI", ext ".BIN" or ".ASC".
std::string coefficient_file_name(const std::string& family, int32_t month, const std::string& ext);

// Pipeline step: foF2 (MHz) := FOF2_USER when given, else the map of the
// choice LAYER_OPT(1) (2 CCIR, otherwise URSI) mixed by ARIG(1..2) and ttt.
void GET_FOF2(const ModelContext&, const Array1<int32_t, 12>& LAYER_OPT, float& foF2);

// Pipeline step: hmF2 (km) := HMF2_USER when below 9999, else HMF2ED from
// the CCIR M(3000)F2 map mixed by RZAR(1..2) and ttt. foF2 is the quiet one.
void GET_HMF2(const ModelContext&, float foE, float foF2, float& hmF2);

// The diurnal sums of the two coefficient sets of a month pair at one hour,
// kept for the next point at that hour: a grid at a fixed time sums each
// set's functions once. The memo belongs to the pair that its owner keeps
// (GET_FOF2's and GET_HMF2's mixed sets): the owner clears `valid` whenever
// it writes a set, and the sums are used again only for the same hour (bit
// for bit), DEG_TO_RAD and size of the sets. The sums of the two sets lie
// side by side, as the pair series reads them.
struct DiurnalMemo {
  static constexpr int kMaxFunctions = 128;
  bool valid = false;
  int32_t total = 0;            // values of a set
  float hour = 0.0f;            // compared bit for bit; a NaN is never used again
  double dtr = 0.0;             // DEG_TO_RAD they were made with
  alignas(16) double C[2 * (kMaxFunctions + 1)];  // C(i) of set s (0, 1) at C[2 i + s], i = 1..m
};

// The geographic functions of the map series at one point, kept for the
// other series of the point (the foF2 maps of the month and its neighbour,
// then the two M(3000)F2 maps): x(l) = sin(modip)^(l-1), l = 1..powers, and
// for each longitude harmonic n = j-1, j = 2..harmonics, cos(lat)^n cos(n lon)
// (cl) and cos(lat)^n sin(n lon) (sl). Their key, modip, lat, lon (bit for
// bit, a NaN never used again) and DEG_TO_RAD, is every input; a series
// that needs more powers or harmonics than are held extends them, each
// value made by the same recurrence as before.
struct MapPointTerms {
  static constexpr int kMaxPowers = 33;     // highest degree 31, plus 2
  static constexpr int kMaxHarmonics = 64;  // a function a term at least: m / 2
  bool valid = false;
  float modip = 0.0f, lat = 0.0f, lon = 0.0f;
  double dtr = 0.0;
  int32_t powers = 0, harmonics = 0;
  double x[kMaxPowers + 1];
  double cl[kMaxHarmonics + 1], sl[kMaxHarmonics + 1];
};

// foF2 (MHz) of one mixed set (988 values) at modified dip, geographic
// latitude, east longitude (deg) and UT (h).
float FOUT(const ModelConstants&, float modip, float lat, float lon, float ut, const float* ff0);

// foF2 of the two mixed sets ff0[0], ff0[1] of a month pair at one point:
// out[s] is FOUT's of set s, bit for bit (the two series run side by side
// in double-precision lanes). The pair's diurnal sums at that UT and the
// point's geographic functions are kept in the memos (each computed once).
void FOUT(const ModelConstants&, float modip, float lat, float lon, float ut, const float* const ff0[2],
          DiurnalMemo& memo, MapPointTerms& terms, float out[2]);

// M(3000)F2 of one mixed set (441 values), and of the two mixed sets of a
// month pair as FOUT's pair.
float XMOUT(const ModelConstants&, float modip, float lat, float lon, float ut, const float* xm0);
void XMOUT(const ModelConstants&, float modip, float lat, float lon, float ut, const float* const xm0[2],
           DiurnalMemo& memo, MapPointTerms& terms, float out[2]);

// The map series: a diurnal Fourier series (nharm harmonics, hour angle
// 15 hour - 180 deg) whose m coefficients are expansions in sin(modip)
// powers times cos(lat)^(j-1) cos/sin((j-1) lon). degrees has k entries,
// per_fn = 2 nharm + 1 coefficients per function, total = m per_fn.
// Sums in double precision.
float GAMMA1(const ModelConstants&, float modip, float lat, float lon, float hour, int32_t nharm, const int32_t* degrees,
             int32_t k, int32_t m, int32_t per_fn, int32_t total, const float* coef);

// hmF2 (km) from dip latitude (deg), sunspot number R, X = foF2/foE and
// M = M(3000)F2: hmF2 = 1490/(M + delta) - 176.
float HMF2ED(float diplat, float R, float X, float M);

}  // namespace qor
