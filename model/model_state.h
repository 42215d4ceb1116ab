// The model's state: its shared blocks and its private caches, with one
// owner. The program keeps one state for its whole run; every thread works
// with that one unless it binds another (ModelStateScope), so that a worker
// thread can compute points with a state of its own. Read-only tables
// compiled into the model are not state.
#pragma once

#include "model/block_types.h"
#include "model/model_caches.h"

namespace qor {

struct ModelState {
  // Shared blocks (their types in model/block_types.h).
  AltLimits ALT_LIMITS{};
  ExpLimit EXP_LIMIT{};
  ModelConstants MODEL_CONSTANTS{};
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
  ModelOptions MODEL_OPTIONS{};
  VariableRanges VARIABLE_RANGES{};

  // Private caches (model/model_caches.h), kept for the whole run.
  Fof2Cache fof2_maps{};                  // GET_FOF2
  Hmf2Cache hmf2_maps{};                  // GET_HMF2
  CoefficientBuffers coefficient_buffers{};  // read_coefficient_file
  IndexData index_data{};                 // CAL_IG_SSN
  ActivityMemo activity_memo{};           // GET_SOLAR_ACTIVITY
  MonthWeightKey month_weight_key{};      // CAL_FACTORTTT
  LatitudeTerms tn_latitude_terms{};      // CIRA86
  LocalTimeTerms tn_local_time_terms{};   // CIRA86
  Xe1Base xe1_base{};                     // XE1
  InilayReference inilay_reference{};     // INILAY
  ApFileMemo ap_file{};                   // APF, cleared where a run starts

  // Back to the state of program start: blocks zero-filled, caches empty.
  // For tests: the program never resets its state.
  void reset();
};

// The state the program keeps for its whole run.
ModelState& program_model_state();

namespace detail {
// The current thread's state; the program's state unless a scope bound another.
extern thread_local constinit ModelState* current_model_state;
}  // namespace detail

// The model state of the current thread.
inline ModelState& model_state() { return *detail::current_model_state; }

// Binds `state` as the current thread's model state for the scope's
// lifetime; the state bound before comes back at its end.
class ModelStateScope {
 public:
  explicit ModelStateScope(ModelState& state) : previous_(detail::current_model_state) {
    detail::current_model_state = &state;
  }
  ~ModelStateScope() { detail::current_model_state = previous_; }
  ModelStateScope(const ModelStateScope&) = delete;
  ModelStateScope& operator=(const ModelStateScope&) = delete;

 private:
  ModelState* previous_;
};

}  // namespace qor
