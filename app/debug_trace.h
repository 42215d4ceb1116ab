// The debug trace "QORDEBUG.DAT" (unit 120): a labelled dump of the run's
// inputs and of each stage of the grid evaluation, written while Idebug > 0.
// Each block is written where its stage runs in the loop nest, so once per
// pass of that stage's loop. The traces of all runs follow one another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/model_state.h"

namespace qor {

inline constexpr int DEBUG_UNIT = 120;

// A block as last formatted, with the bytes of the values it shows (its key,
// compared bit for bit): a grid at one time and activity writes the same
// lines at many points in a row, so they are formatted once.
struct TraceMemo {
  bool valid = false;
  std::vector<unsigned char> key;
  std::string records;  // each ended by "\n"
};

// Blocks (or parts) as formatted for each of many values, for a part that
// comes back at every row of a grid in turn (the local-time line, one for
// each longitude): keyed by the bytes of the values it shows (compared bit
// for bit), emptied when it holds kMaxKept of them.
struct TraceMemoTable {
  static constexpr std::size_t kMaxKept = 512;
  using Key = std::array<unsigned char, 32>;  // the values' bytes, zeros after them
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  std::unordered_map<Key, std::string, KeyHash> records;  // each record ended by "\n"
};

// The trace of one thread of the grid evaluation: written while `on`
// (Idebug > 0), with the blocks formatted since it was last written (a
// point's, written in one piece) and the last blocks 2 and 4 it formatted.
// Block 2 is kept in three parts, which change at different loops of a
// grid: its head and UT line, its LT line (one for each local time of a
// row), its season lines.
struct DebugTrace {
  bool on = false;
  std::string text;  // records, each ended by "\n"; its room is kept from write to write
  TraceMemo ut_lines, season_lines, solar_block;
  TraceMemoTable lt_lines;
};

// Writes the blocks `trace` holds to the unit in one piece and empties it.
void write_debug_trace(DebugTrace& trace);

void debug_inputs(int32_t Idebug);  // run start: the settings of location, time and solar activity
void debug_location(const ModelContext& m, DebugTrace& trace);     // block 1, after CAL_GEOMAG
void debug_time(const ModelContext& m, DebugTrace& trace);         // block 2, after CAL_SEASON
void debug_zenith(const ModelContext& m, DebugTrace& trace);       // block 3, after CAL_ZENITH
void debug_solar(const ModelContext& m, DebugTrace& trace);        // block 4, after the solar indices
void debug_layer_end(const ModelContext& m, DebugTrace& trace);    // block N, end of the layer stage (always)
void debug_temperature(const ModelContext& m, DebugTrace& trace);  // block T, after CAL_TEMPERATURE_PARA
void debug_composition(DebugTrace& trace);                         // block C, after CAL_COMPOSITION_PARA
// Block E: a negative electron density at the six loop counters (latitude,
// longitude, UT, LT, sunspot number, altitude in grid units).
void debug_negative_density(DebugTrace& trace, const int32_t counters[6]);

// The layer chain's hooks of a thread whose trace is on: blocks 5, the
// valley and 6 (none when the trace is off), each written on its own; the
// caller captures them into the trace's text to keep a point's order.
void debug_layers(const ModelContext& m);   // block 5, after GET_C1D1 when the layer chain goes on
void debug_valley(const ModelContext& m);   // after GET_VALLEY
void debug_topside(const ModelContext& m);  // block 6, after GET_TOP_PARA

}  // namespace qor
