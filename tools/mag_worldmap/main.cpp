// Offline tool: WORLDMAP.BIN -> WORLDMAP_MAG.BIN in the current directory.
#include <cstdio>

#include "tools/mag_worldmap/mag_worldmap.h"

int main() {
  const qor::MagWorldmapResult r = qor::MAG_WORLDMAP();
  if (!r.ok) {
    std::fprintf(stderr, "MAG_WORLDMAP: %s\n", r.message.c_str());
    return 1;
  }
  std::printf("MAG_WORLDMAP: WORLDMAP_MAG.BIN written\n");
  return 0;
}
