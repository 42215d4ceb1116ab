// The curves of the graph windows, one point a call, each joined to the
// same curve's previous point by a three-pixel stroke in the curve's colour:
//   PLOT1    on a linear frame (COORD); in a single-point run it prints the
//            value in blue instead;
//   LOGPLOT1 on a logarithmic frame (LOGCOORD): the value on the decade
//            axis, the swept variable vertical.
// Both draw into the active graph window with the scales its frame left in
// PLOTFRAME, along the run's plot axes, and keep a pen state per window and
// curve in the program's CurveState.
#pragma once

#include <cstdint>

#include "display/plotframe.h"
#include "platform/io/array1.h"

namespace qor {

// Pen state of curves K = 1..7 of graph windows W = 1..3 (index (W - 1) * 7 + K):
// pixel of the curve's last point (0, 0 when it has none), the pen ('M' move
// to the next point, 'L' draw to it), and whether that last point began its
// sweep.
struct PenState {
  Array1<int16_t, 21> PREVX;
  Array1<int16_t, 21> PREVY;
  Array1<char, 21> PEN;
  Array1<bool, 21> SWEEP_START;
};

// What the curves keep for the program run.
struct CurveState {
  PenState PLOT1_PENSTATE{};
  PenState LOGPLOT1_PENSTATE{};
  // Values of a group printed so far in a single-point run: window 2 (three
  // temperatures) and window 3 (seven ions).
  Array1<int32_t, 2> PLOT1_PRINTED{};
};

// X the swept variable's value, K the curve (1..7, drawn ones 1..6), V the
// value, vmin and vmax the range as the frame left it.
void PLOT1(CurveState& curves, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float X, int32_t K, float V,
           float vmin, float vmax);
// H the swept variable's value; V of 0 or less becomes 1.0E-6 in the
// caller's storage.
void LOGPLOT1(CurveState& curves, const PlotFrame& PLOTFRAME, const PlotAxes& axes, float H, int32_t K, float& V,
              float vmin, float vmax);

}  // namespace qor
