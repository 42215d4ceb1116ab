// The world-map raster "WORLDMAP.BIN": READ_MAPDATA over the file, then,
// when the input holds a map window in its first 16 bytes (any floats, also
// NaN, infinite and reversed ranges), the cut and resampling of that window.
// A shorter input asks for no window: it is not cut (a default window
// would be the whole globe, the longest cut, again and again).
#include <array>
#include <cstring>
#include <memory>

#include "core/settings.h"
#include "display/worldmap.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  const fuzz::WorkDir here;
  fuzz::put_file("WORLDMAP.BIN", data, size);
  SETTINGS.JMAG = 0;
  static auto map = std::make_unique<WorldmapCache>();
  reset_worldmap_cache(*map);
  READ_MAPDATA(*map);
  float range[4];  // lon start, end, lat start, end
  if (size < sizeof range) return 0;
  std::memcpy(range, data, sizeof range);
  static auto work = std::make_unique<std::array<uint8_t, MAP_CELLS>>();
  cut_map_window(map->MAPRASTER, range[0], range[1], range[2], range[3], *work);
  return 0;
}
