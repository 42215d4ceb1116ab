/*
 * Copies the two plot variables out of the settings so that a frame can rewrite them, and turns
 * the active unit into a graph window number.
 */
#include "display/plotframe.h"

#include "platform/gui/window.h"

namespace qor {

const Array1<int32_t, 6> CURVECOLORS{{0xFF0000, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00, 0x00FFFF}};

namespace {
constexpr int FIRST_GRAPH_UNIT = 121;
constexpr int LAST_GRAPH_UNIT = 123;
constexpr int GRAPH_UNIT_BASE = 120;  // W = unit - 120
}  // namespace

PlotAxes plot_axes(const Settings& s) {
  return {s.VAR1NAME, s.VAR2NAME, s.V1_START, s.V1_END, s.V2_START, s.V2_END};
}

int graph_window() {
  const int unit = gui::get_active_unit();
  // Unit 122 gives 2, unit 124 gives 0.
  if (unit < FIRST_GRAPH_UNIT || unit > LAST_GRAPH_UNIT) return 0;
  return unit - GRAPH_UNIT_BASE;
}

}  // namespace qor
