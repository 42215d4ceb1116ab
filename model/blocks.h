// The model's shared blocks by their names, as every routine reads and
// writes them: each name stands for that block of the current thread's
// model state (model/model_state.h), so that PEAK_PARAMS.hmF2 is the hmF2
// of the state the thread works with, the program's own unless a worker
// has bound another.
#pragma once

#include "model/block_types.h"
#include "model/model_state.h"

#define ALT_LIMITS (::qor::model_state().fixed.ALT_LIMITS)
#define EXP_LIMIT (::qor::model_state().fixed.EXP_LIMIT)
#define MODEL_CONSTANTS (::qor::model_state().fixed.MODEL_CONSTANTS)
#define ION_PARAMS (::qor::model_state().point.ION_PARAMS)
#define TOPSIDE_PARAMS (::qor::model_state().point.TOPSIDE_PARAMS)
#define TE_PROFILE (::qor::model_state().point.TE_PROFILE)
#define TN_PARAMS (::qor::model_state().point.TN_PARAMS)
#define TI_PROFILE (::qor::model_state().point.TI_PROFILE)
#define D_REGION (::qor::model_state().point.D_REGION)
#define E_VALLEY (::qor::model_state().point.E_VALLEY)
#define F1_SHAPE (::qor::model_state().point.F1_SHAPE)
#define PEAK_PARAMS (::qor::model_state().point.PEAK_PARAMS)
#define SOLAR_INDEX (::qor::model_state().point.SOLAR_INDEX)
#define SUN_GEOMETRY (::qor::model_state().point.SUN_GEOMETRY)
#define TIME_SEASON (::qor::model_state().point.TIME_SEASON)
#define GEOMAG_COORDS (::qor::model_state().point.GEOMAG_COORDS)
#define MODEL_OPTIONS (::qor::model_state().run.MODEL_OPTIONS)
#define VARIABLE_RANGES (::qor::model_state().run.VARIABLE_RANGES)
