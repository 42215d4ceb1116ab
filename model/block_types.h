// Types of the model's shared blocks. The blocks themselves are members of
// the model state's lifetime groups (model/model_state.h), handed to the
// routines by their names, and zero-filled at program start. REAL = float, INTEGER =
// int32_t, LOGICAL = bool, C*n = Text<n>. Heights in km, angles in degrees,
// times in hours, densities in m^-3 unless stated. Arrays are indexed from 1 as in the formulas.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// Heights within which the driver computes each output.
struct AltLimits {
  float NE_HMIN, NE_HMAX;      // 65, 2000: electron density, plasma frequency, tilt
  float TEMP_HMIN, TEMP_HMAX;  // 120, 3000: temperatures
  float ION_HMIN, ION_HMAX;    // 100, 2000: ion composition
};

// Largest exponent argument passed to exp() by the profile functions.
struct ExpLimit {
  float EXP_ARG_MAX;  // 88.0
};

struct ModelConstants {
  float DEG_TO_RAD;   // pi/180
  float LN_2;         // 0.6931472
  float LN_100;       // 4.6051702
  float HOUR_TO_RAD;  // pi/12
  float DAY_TO_RAD;   // pi/182.5
};

// Standard ion-composition profile parameters.
struct IonParams {
  int32_t OPLUS_NSTEP;                // gradient changes of the O+ profile
  Array1<int32_t, 4> OPLUS_WIDTH;     // transition widths, km: 9, 5, 5, 25
  Array1<int32_t, 2> O2PLUS_WIDTH;    // transition widths, km: 5, 5
  float OPLUS_REF_H, O2PLUS_REF_H;    // reference heights
  Array1<float, 4> OPLUS_STEP_H;      // heights of the gradient changes
  Array1<float, 2> O2PLUS_STEP_H;
  float ION_SPLIT_H;                  // H+/He+ split height, NO+ = NO_RATIO * O2+ above
  float OPLUS_REF_PCT, O2PLUS_REF_PCT;
  Array1<float, 5> OPLUS_SLOPE;
  Array1<float, 3> O2PLUS_SLOPE;
  float NO_RATIO;
};

struct TopsideParams {
  float BETA, ETA, DELTA, ZETA;  // topside profile shape
};

struct TeProfile {
  Array1<float, 7> AHH;       // node heights, preset 120, 0, 300, 400, 600, 1400, 3000 km
  float ATE1;                 // electron temperature at AHH(1), K
  Array1<float, 6> STTE;      // gradients between the nodes
  Array1<float, 5> TE_WIDTH;  // transition widths 5, 5, 10, 20, 20 km
};

struct TnParams {
  float XSM1;   // 430 km
  float TEXOS;  // exospheric neutral temperature, K
  float TLBDH;  // exospheric minus 120-km neutral temperature, K
  float SIGMA;  // shape
};

struct TiProfile {
  float TI_BASE_H;            // height where Ti leaves Tn
  float TI_BASE_TN;           // Tn there, K
  Array1<float, 4> TI_NODE_H; // node heights
  Array1<float, 5> TI_SLOPE;  // gradients
  Array1<float, 4> TI_WIDTH;  // transition widths, preset 10, 10, 20, 20 km
  int32_t TI_NODES;           // number of nodes, 2 to 5
};

struct DRegion {
  float D_FACTOR, D_EXPONENT, D_CUBIC_ABOVE, D_CUBIC_BELOW, D_SLOPE, D_CURVATURE,
      D_PEAK_H, D_PEAK_NE, D_JOIN_H;
};

struct EValley {
  bool VALLEY_NIGHT;   // copy of NIGHT_TIME
  Array1<float, 4> E;  // valley polynomial coefficients
  float WIDTH;         // valley width, km
  float DEPTH;         // valley depth
};

struct F1Shape {
  float HZ;   // end of the intermediate region, km
  float T;    // its shape parameter
  float HST;  // height where the F1 profile falls to NME; 0 when above NME at HEF
};

// Layer peaks. Marker slots hold NOT_NEEDED (routine skipped) or 0.0
// (needed) until the computed value overwrites them.
struct PeakParams {
  float FOF2_QUIET;  // foF2 before the storm factor, MHz
  float STORMCORR;   // storm factor applied to foF2
  float foE, hmE;    // E peak, MHz and km; marker slots
  float NME;         // 1.24E10 foE^2
  float HEF;         // top of the E-F valley, km
  float B0, B1;      // bottomside thickness (km) and shape; marker slots
  float C1, D1F1;    // F1 shape parameters; marker slots
  float B0_THICK;    // bottomside thickness of the Gulyaeva B0 choice, 0 otherwise
  float HSCALE_F2;   // topside scale height at the F2 peak, km
  float foF2, hmF2;  // F2 peak after the storm factor; marker slots
  float NMF2;        // 1.24E10 foF2^2
  float foF1;        // MHz; marker slot
  float hmF1;        // km
  float NMF1;        // 1.24E10 foF1^2
  bool F1REG;        // an F1 region exists
};

struct SolarIndex {
  Array1<float, 3> RZAR;  // sunspot number: month's, neighbouring month's, day's
  Array1<float, 3> ARIG;  // IG index, same three
  float SSN_PRED_ERR, IG_PRED_ERR;  // regression error of a prediction, 0 when observed
  float COV;                        // 63.75 + RSSN (0.728 + 0.00089 RSSN)
  float RSSN, RSAT;                 // sunspot number and IG of the day
  float COVSAT;                     // COV limited to 188
  Text<10> SSN_STATUS, IG_STATUS;   // INDEX_STATUS texts
  float SSN_USER, IG_USER;          // typed indices or NOT_GIVEN
};

struct SunGeometry {
  float XHI;       // solar zenith angle
  float SUN_DECL;  // declination
  float SAX, SUX;  // sunrise and sunset, local hours
  float XHINON, SUN_DECL_NOON, SAX_NOON, SUX_NOON;  // the same at local noon
  bool NIGHT_TIME;
};

struct TimeSeason {
  int32_t IYEAR, MONTH, IDAY_MON, IDAY_YEAR;     // UT date
  int32_t LYEAR, LMONTH, LDAY_MON, LDAY_YEAR;    // local date
  int32_t SEASON, SEASON_NORTH;
  float SEAMON;     // fractional month
  int32_t SEADAY;   // day of year
  float UT, LT;     // hours of the current point
  float ttt;        // weight toward the neighbouring month
};

struct GeomagCoords {
  float XMA, YMA, ZMA, BET;  // field components and intensity at 300 km
  float DIP, DEC;            // inclination, declination
  float MODIP, ABS_MODIP;
  float DIP_LAT, ABS_DIP_LAT;
  float GLATI, GLONG, ABS_GLAT;  // geographic coordinates of the point
  float MLATI, MLONG, ABS_MLAT;  // geomagnetic coordinates
};

struct ModelOptions {
  int32_t ION_OPT;              // 1 standard, 2 Danilov-Yaichnikov-Smirnova
  int32_t TEMP_OPT;             // 1 standard, 2 related to typed densities
  Array1<float, 3> NE_USER;     // typed densities at 300, 400, 600 km, 1/cm^3
  Array1<int32_t, 12> LAYER_OPT;  // copy of MODELOPT by MODEL_CHOICES slot
  // LAYER_USER: typed layer values or NOT_GIVEN
  float FOF2_USER, HMF2_USER, B0_USER, B1_USER, FOF1_USER, C1_USER, FOE_USER, HME_USER;
};

// Integer loop ranges: latitude, longitude in 0.1 degree, UT, LT in 0.01 h,
// sunspot number as is, altitude in km; NOT_VARYING as start and end.
struct VariableRanges {
  Array1<int32_t, 2> LAT_RANGE, LON_RANGE, UT_RANGE, LT_RANGE, SSN_RANGE, ALT_RANGE;
  Array1<int32_t, 6> VAR_STEP;  // same order
};

}  // namespace qor
