// The tests' way to a model state: its blocks by their names, the
// evaluator's view `m`, and SET_CONST and MOVE_VARIABLE on it. The state is
// the tests' own unless a Scope binds another (the model state of the
// program a test runs, say). Include it after every other header: the
// names are macros.
#pragma once

#include <memory>

#include "core/settings.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "tests/common/model_blocks.h"  // last: block-name macros

namespace qor {
namespace test_model {

// The tests' own model state, zero-filled at start.
inline ModelState& own_state() {
  static const std::unique_ptr<ModelState> state = std::make_unique<ModelState>();
  return *state;
}

// The state a test thread works with: the tests' own, unless a Scope bound
// another (the state of a program the test runs, on each thread that
// reaches it by these names).
inline thread_local ModelState* bound = nullptr;
inline ModelState& state() { return bound ? *bound : own_state(); }

class Scope {
 public:
  explicit Scope(ModelState& s) : previous_(bound) { bound = &s; }
  ~Scope() { bound = previous_; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  ModelState* previous_;
};

inline void set_const() { qor::SET_CONST(state().fixed, state().point); }
inline void move_variable() { qor::MOVE_VARIABLE(SETTINGS, state().run, state().point); }

// `m`: the evaluator's view of state(), as the model's routines take it.
struct Current {
  operator ModelContext() const { return state().context(); }
};

}  // namespace test_model
inline constexpr test_model::Current m{};
}  // namespace qor

#define ALT_LIMITS (::qor::test_model::state().fixed.ALT_LIMITS)
#define EXP_LIMIT (::qor::test_model::state().fixed.EXP_LIMIT)
#define MODEL_CONSTANTS (::qor::test_model::state().fixed.MODEL_CONSTANTS)
#define MODEL_OPTIONS (::qor::test_model::state().run.MODEL_OPTIONS)
#define VARIABLE_RANGES (::qor::test_model::state().run.VARIABLE_RANGES)
#define ION_PARAMS (::qor::test_model::state().point.ION_PARAMS)
#define TOPSIDE_PARAMS (::qor::test_model::state().point.TOPSIDE_PARAMS)
#define TE_PROFILE (::qor::test_model::state().point.TE_PROFILE)
#define TN_PARAMS (::qor::test_model::state().point.TN_PARAMS)
#define TI_PROFILE (::qor::test_model::state().point.TI_PROFILE)
#define D_REGION (::qor::test_model::state().point.D_REGION)
#define E_VALLEY (::qor::test_model::state().point.E_VALLEY)
#define F1_SHAPE (::qor::test_model::state().point.F1_SHAPE)
#define PEAK_PARAMS (::qor::test_model::state().point.PEAK_PARAMS)
#define SOLAR_INDEX (::qor::test_model::state().point.SOLAR_INDEX)
#define SUN_GEOMETRY (::qor::test_model::state().point.SUN_GEOMETRY)
#define TIME_SEASON (::qor::test_model::state().point.TIME_SEASON)
#define GEOMAG_COORDS (::qor::test_model::state().point.GEOMAG_COORDS)
#define SET_CONST() ::qor::test_model::set_const()
#define MOVE_VARIABLE() ::qor::test_model::move_variable()
#define MODEL_CACHES (::qor::test_model::state().caches)
