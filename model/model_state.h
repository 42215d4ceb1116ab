// The model's state, grouped by lifetime, with one owner for the program's
// run (ModelState). Routines take the blocks they read (const) and write,
// or, where a routine touches many, the groups:
//   FixedBlocks  set once by SET_CONST, then read-only and shared by every
//                thread;
//   RunInputs    made by the run set-up (MOVE_VARIABLE) from the user's
//                choices, read-only while the grid runs;
//   PointBlocks  the blocks of one grid point, owned by whoever evaluates
//                points (the program thread or one worker); they carry
//                their values from point to point and from run to run;
//   ModelCaches  what the routines keep between calls, one set a worker.
// A worker starts with copies of the owner's point blocks and caches and
// hands them back when its slice is the last of the run. Read-only tables
// compiled into the model are not state.
#pragma once

#include "core/settings.h"
#include "model/block_types.h"
#include "model/model_caches.h"

namespace qor {

struct FixedBlocks {
  AltLimits ALT_LIMITS{};
  ExpLimit EXP_LIMIT{};
  ModelConstants MODEL_CONSTANTS{};
};

struct RunInputs {
  ModelOptions MODEL_OPTIONS{};
  VariableRanges VARIABLE_RANGES{};
  LayerMarkers LAYER_MARKERS{};  // the marker slots each run's PEAK_PARAMS starts from
};

struct PointBlocks {
  IonParams ION_PARAMS{};
  TopsideParams TOPSIDE_PARAMS{};
  TeProfile TE_PROFILE{};
  TnParams TN_PARAMS{};
  TiProfile TI_PROFILE{};
  DRegion D_REGION{};
  EValley E_VALLEY{};
  F1Shape F1_SHAPE{};
  PeakParams PEAK_PARAMS{};
  SolarIndex SOLAR_INDEX{};
  SunGeometry SUN_GEOMETRY{};
  TimeSeason TIME_SEASON{};
  GeomagCoords GEOMAG_COORDS{};
};

// Private caches (model/model_caches.h), kept for the whole run.
struct ModelCaches {
  Fof2Cache fof2_maps{};                     // GET_FOF2
  Hmf2Cache hmf2_maps{};                     // GET_HMF2
  MapPointTerms map_point_terms{};           // GET_FOF2 and GET_HMF2's map series
  CoefficientBuffers coefficient_buffers{};  // read_coefficient_file
  IndexData index_data{};                    // CAL_IG_SSN
  ActivityMemo activity_memo{};              // GET_SOLAR_ACTIVITY
  MonthWeightKey month_weight_key{};         // CAL_FACTORTTT
  LatitudeTerms tn_latitude_terms{};         // CIRA86
  LocalTimeTerms tn_local_time_terms{};      // CIRA86
  Xe1Base xe1_base{};                        // XE1
  InilayReference inilay_reference{};        // INILAY
  ApFileMemo ap_file{};                      // APF, cleared where a run starts
};

// What an evaluator of points works with: the shared read-only groups and
// its own point blocks and caches.
struct ModelContext {
  const FixedBlocks& fixed;
  const RunInputs& run;
  PointBlocks& point;
  ModelCaches& caches;
};

// The owner of the model state for the program's run: zero-filled blocks
// and empty caches at start. Large: keep it on the heap or in static storage.
struct ModelState {
  FixedBlocks fixed{};
  RunInputs run{};
  PointBlocks point{};
  ModelCaches caches{};

  ModelContext context() { return {fixed, run, point, caches}; }

  // Back to the state of program start: blocks zero-filled, caches empty.
  // For tests: the program never resets its state.
  void reset();
};

}  // namespace qor
