// F2 bottomside thickness B0 and shape B1, and the topside parameters of
// the current grid point.
#pragma once

#include <cstdint>
#include "model/model_state.h"

namespace qor {

// option 1 tabulated (B0_98), 2 Gulyaeva (thickness := (1 - ratio) hmF2,
// B0 := thickness / 0.755566), 3 the user's B0_USER; thickness := 0 first.
void GET_B0(const ModelContext&, int32_t option, float hmF2, float& B0, float& thickness);

// Tabulated B0 (km) at a local hour, sunrise, sunset (hours), northern
// season (1..4), sunspot number r, east longitude and modified dip (deg).
float B0_98(const ExpLimit&, float hour, float sunrise, float sunset, int32_t season, float r, float lon,
            float modip);

// Gulyaeva height ratio: sx = 2 - cos(day DAY_TO_RAD),
// ratio = 0.8 - 0.2 / (1 + exp((chi - 20 sx) / 15)).
void ROGUL(const ModelConstants&, int32_t day, float chi, float& sx, float& ratio);

// option 1 modelled (1.9 by day, 2.6 at night), 2 and 3 the user's B1_USER.
void GET_B1(const ModelContext&, int32_t option, float& B1);

// BETA, ETA, DELTA, ZETA of TOPSIDE_PARAMS; option 3 computes HSCALE_F2.
void GET_TOP_PARA(const ModelContext&, int32_t option);

// HSCALE_F2 (whole km, at least 1): integral of (Ne / NMF2)^2 from HEF to
// hmF2 over every whole km and the profile nodes.
void GET_SHFPEAK(const ModelContext& m);

}  // namespace qor
