#include "app/contour_grid.h"

#include "core/vocabulary.h"
#include "app/run_setup.h"
#include "app/run_values.h"

namespace qor {

namespace {

// Last value of a quantity's loop, in its user unit.
float last_reached(const VariableRanges& ranges, int32_t q) {
  const GridRange g = grid_range(ranges, q);
  const int32_t step = g.step > 0 ? g.step : 1;  // the loops walk a step below 1 in single units
  const int32_t n = g.count();
  const int32_t last = n > 0 ? g.start + (n - 1) * step : g.start;
  return static_cast<float>(last) / grid_scale(q);
}

}  // namespace

ContourGrid contour_grid(const VariableRanges& ranges, int32_t var1_loop, int32_t var2_loop) {
  ContourGrid grid;
  grid.column_mode = var2_loop > var1_loop;  // plot variable 2's loop lies inside
  grid.altitude = var2_loop == loop::ALTITUDE;
  grid.last_x = last_reached(ranges, var1_loop);
  grid.last_y = last_reached(ranges, var2_loop);
  return grid;
}

ContourGrid contour_grid_of_run(const RunValues& rv, const VariableRanges& ranges) {
  return contour_grid(ranges, rv.VAR1LOOP, rv.VAR2LOOP);
}

}  // namespace qor
