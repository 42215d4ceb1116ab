// The world-map raster "WORLDMAP.BIN": READ_MAPDATA over the file, then
// the cut and resampling of a map window whose ranges come from the input's
// first 16 bytes (any floats, also NaN, infinite and reversed ranges).
#include <algorithm>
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
  reset_worldmap_cache();
  READ_MAPDATA();
  float range[4] = {0.0f, 360.0f, -90.0f, 90.0f};  // lon start, end, lat start, end
  std::memcpy(range, data, std::min(size, sizeof range));
  static auto work = std::make_unique<std::array<uint8_t, MAP_CELLS>>();
  cut_map_window(WORLDMAP_CACHE.MAPRASTER, range[0], range[1], range[2], range[3], *work);
  return 0;
}
