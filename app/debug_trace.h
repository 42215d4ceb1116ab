// The debug trace "QORDEBUG.DAT" (unit 120): a labelled dump of the run's
// inputs and of each stage of the grid evaluation, written while Idebug > 0.
// Each block is written where its stage runs in the loop nest, so once per
// pass of that stage's loop. The traces of all runs follow one another.
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace qor {

inline constexpr int DEBUG_UNIT = 120;

void debug_inputs();       // run start: the settings of location, time and solar activity
void debug_location(const ModelContext& m);     // block 1, after CAL_GEOMAG
void debug_time(const ModelContext& m);         // block 2, after CAL_SEASON
void debug_zenith(const ModelContext& m);       // block 3, after CAL_ZENITH
void debug_solar(const ModelContext& m);        // block 4, after the solar indices
void debug_layers(const ModelContext& m);       // block 5, after GET_C1D1 when the layer chain goes on
void debug_valley(const ModelContext& m);       // after GET_VALLEY
void debug_topside(const ModelContext& m);      // block 6, after GET_TOP_PARA
void debug_layer_end(const ModelContext& m);    // block N, end of the layer stage (always)
void debug_temperature(const ModelContext& m);  // block T, after CAL_TEMPERATURE_PARA
void debug_composition(const ModelContext& m);  // block C, after CAL_COMPOSITION_PARA
// Block E: a negative electron density at the six loop counters (latitude,
// longitude, UT, LT, sunspot number, altitude in grid units).
void debug_negative_density(const int32_t counters[6]);

}  // namespace qor
