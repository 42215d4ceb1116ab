// Offline tool: WORLDMAP24.BMP -> WORLDMAP_2.BIN in the current directory.
#include <cstdio>

#include "tools/readbmp/readbmp.h"

int main() {
  const qor::ReadBmpResult r = qor::READBMP();
  if (!r.message.empty()) std::fprintf(r.ok ? stdout : stderr, "READBMP: %s\n", r.message.c_str());
  if (!r.ok) return 1;
  std::printf("READBMP: WORLDMAP_2.BIN written (%ld pixels read)\n", r.pixels);
  return 0;
}
