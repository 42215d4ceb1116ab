// The model's shared blocks by their names, as every routine reads and
// writes them: each name stands for that block of the current thread's
// model state (model/model_state.h), so that PEAK_PARAMS.hmF2 is the hmF2
// of the state the thread works with, the program's own unless a worker
// has bound another.
#pragma once

#include "model/block_types.h"
#include "model/model_state.h"

#define ALT_LIMITS (::qor::model_state().ALT_LIMITS)
#define EXP_LIMIT (::qor::model_state().EXP_LIMIT)
#define MODEL_CONSTANTS (::qor::model_state().MODEL_CONSTANTS)
#define ION_PARAMS (::qor::model_state().ION_PARAMS)
#define TOPSIDE_PARAMS (::qor::model_state().TOPSIDE_PARAMS)
#define TE_PROFILE (::qor::model_state().TE_PROFILE)
#define TN_PARAMS (::qor::model_state().TN_PARAMS)
#define TI_PROFILE (::qor::model_state().TI_PROFILE)
#define D_REGION (::qor::model_state().D_REGION)
#define E_VALLEY (::qor::model_state().E_VALLEY)
#define F1_SHAPE (::qor::model_state().F1_SHAPE)
#define PEAK_PARAMS (::qor::model_state().PEAK_PARAMS)
#define SOLAR_INDEX (::qor::model_state().SOLAR_INDEX)
#define SUN_GEOMETRY (::qor::model_state().SUN_GEOMETRY)
#define TIME_SEASON (::qor::model_state().TIME_SEASON)
#define GEOMAG_COORDS (::qor::model_state().GEOMAG_COORDS)
#define MODEL_OPTIONS (::qor::model_state().MODEL_OPTIONS)
#define VARIABLE_RANGES (::qor::model_state().VARIABLE_RANGES)
