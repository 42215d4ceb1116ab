// The model's pipeline at one point, level by level as a grid walks it:
// the location (geomagnetic coordinates), the time (UT/LT conversions), the
// season, month weight and sun, the solar indices and their activity levels,
// then the layer chain of E, F2 and F1 peaks, thicknesses, valley and
// profile shape. The grid evaluation, the tilt's probes, the tests and the
// benchmarks all set a point up and run its chain through these routines.
#pragma once

#include <cstdint>

#include "model/markers.h"
#include "model/model_state.h"

namespace qor {

// Electron density (m^-3) of a plasma frequency fo (MHz): 1.24E10 fo^2.
inline float plasma_density(float fo) { return 1.24E10f * fo * fo; }

// Solar activity level COV of a sunspot number R: 63.75 + R (0.728 + 0.00089 R).
inline float solar_activity_level(float R) { return 63.75f + R * (0.728f + 0.00089f * R); }

// IG index of a swept sunspot number R: (1.4683266 - 0.0026769089 R) R - 12.349154,
// at most 187.4.
float sweep_ig(float R);

// The point in both coordinate systems: degrees, east longitudes 0 to 360.
struct PointCoords {
  float glat = 0.0f, glon = 0.0f;  // geographic
  float mlat = 0.0f, mlon = 0.0f;  // geomagnetic
};

// Location level, on GEOMAG_COORDS. The point of the `jmag` system (0 geographic, 1
// geomagnetic) is taken from GEOMAG_COORDS (GLATI, GLONG or MLATI, MLONG),
// its longitude raised by 360 until not negative; CAL_GEOMAG gives the other
// system, and the four coordinates go back into GEOMAG_COORDS and `c`. The
// coordinates of the other system in `c` are those of the previous call.
void set_point_location(const ModelConstants&, GeomagCoords&, int32_t jmag, PointCoords& c);

// Time level: which hour and date of TIME_SEASON are made from the other.
struct PointTimeRule {
  bool ut_from_local = false;  // UT date not given: LT_UT_HOUR, LT_UT_DATE
  bool local_from_ut = false;  // local date not given: UT_LT_HOUR, UT_LT_DATE
};
void convert_point_time(TimeSeason&, const PointTimeRule& rule, float glon);

// Season, month weight and sun of the point's time: CAL_SEASON,
// CAL_FACTORTTT, CAL_ZENITH(glat, glon) (which may limit glat in place),
// then VALLEY_NIGHT := NIGHT_TIME. Writes TIME_SEASON, SUN_GEOMETRY, E_VALLEY
// and the month-weight key.
void set_point_season_and_sun(const ModelContext&, float& glat, float glon);

// Solar indices of the three months (RZAR, ARIG 1 to 3) all set to `ssn`, `ig`.
void set_point_indices(SolarIndex&, float ssn, float ig);

// Activity levels of the point from its indices: RSSN := RZAR(3),
// RSAT := ARIG(3), COV of RSSN, COVSAT := COV at most 188.
void set_point_activity_levels(SolarIndex&);

// Debug hooks of the layer chain (null: none), called where the driver's
// trace blocks belong.
struct LayerChainTrace {
  using Hook = void (*)(const ModelContext&);
  Hook layers = nullptr;   // before GET_VALLEY, the peaks and thicknesses known
  Hook valley = nullptr;   // after GET_VALLEY
  Hook topside = nullptr;  // after GET_TOP_PARA, the chain complete
};

// How a run of the layer chain goes.
struct LayerChainPlan {
  // Topic-1 item whose value ends the chain (topic1::FOE, HME, FOF2,
  // HMF2, B0, B1, FOF1, C1D1, VW, VD, HMF1: the parameters the chain
  // computes); any other item runs the chain to its end.
  int32_t stop_item = 0;
  bool honour_markers = true;    // a routine whose PEAK_PARAMS slot holds NOT_NEEDED is skipped
  bool checks = true;            // checks 130 to 134; a valley top at or above hmF2 drops the valley
  bool f1_probability = false;   // GET_F1_PROBABILITY(LAYER_OPT(slot::F1_PROBABILITY)) after GET_FOF1
  bool given_f2_peak = false;    // foF2, FOF2_QUIET and hmF2 already in PEAK_PARAMS
  bool d_and_topside = true;     // GET_D_PARA and GET_TOP_PARA(LAYER_OPT(slot::TOPSIDE)) at the end
  LayerChainTrace trace{};

  // The grid evaluation's chain for topic-1 item `item`; the F1
  // probability runs only for a typed foF1 (other than 0).
  static LayerChainPlan grid(int32_t item, bool typed_fof1, LayerChainTrace trace) {
    LayerChainPlan p;
    p.stop_item = item;
    p.f1_probability = typed_fof1;
    p.trace = trace;
    return p;
  }
  // The tilt's chain at a displaced point: every routine, the F1
  // probability always, no checks, no D region and no topside.
  static LayerChainPlan tilt_probe() {
    LayerChainPlan p;
    p.honour_markers = false;
    p.checks = false;
    p.f1_probability = true;
    p.d_and_topside = false;
    return p;
  }
};

struct LayerChainResult {
  int32_t check = 0;        // 0, or the number of the failed check (130 to 134)
  float value = NO_RESULT;  // the stop item's value when the chain found it
};

// The layer chain on the point m.point holds (location, time, sun and
// activity levels set up), with MODEL_OPTIONS.LAYER_OPT. Writes the layer
// blocks of the point (PEAK_PARAMS, E_VALLEY, F1_SHAPE, D_REGION,
// TOPSIDE_PARAMS), SUN_GEOMETRY.XHINON, and the map caches. It stops at the
// first failed check, or once the stop item's value is found.
LayerChainResult run_layer_chain(const ModelContext&, const LayerChainPlan& plan);

}  // namespace qor
