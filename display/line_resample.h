// The world map's resampling of a window of raster lines (rows or
// columns) to the frame's pixels: the rule by which lines move, shared by
// the map (which follows the lines' numbers, display/worldmap.cpp) and the
// tests (which move the lines' cells).
#pragma once

#include <algorithm>

namespace qor {

// One direction of the resampling, in place, over the lines 1 .. n of the
// grid: line i of the source goes to the lines it covers at f target lines a
// source line (each product truncated). Enlarging works from the end so
// that no source line is overwritten before it is copied, shrinking from the
// start. `copy(from, to)` and `clear(line)` act on whole lines; targets stay
// within `limit` lines.
template <typename Copy, typename Clear>
void resample_lines(int n, float f, int limit, Copy copy, Clear clear) {
  if (f == 1.0f) return;
  if (f > 1.0f) {
    for (int i = n; i >= 1; --i) {
      const int t2 = std::min(static_cast<int>(static_cast<float>(i) * f), limit);
      const int t1 = std::min(static_cast<int>(static_cast<float>(i - 1) * f) + 1, t2);
      if (t2 > 0)
        for (int t = t1; t <= t2; ++t)
          if (t != i) copy(i, t);
      if (i < t1) clear(i);
    }
  } else {
    for (int i = 1; i <= n; ++i) {
      const int t = static_cast<int>(static_cast<float>(i) * f);
      if (t > 0 && t != i) {
        copy(i, t);
        clear(i);
      }
    }
  }
}

}  // namespace qor
