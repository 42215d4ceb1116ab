#!/usr/bin/env bash
# Remakes the delivered world-map rasters data/WORLDMAP.BIN.gz and
# data/WORLDMAP_MAG.BIN.gz and their pictures in tools/worldmap/pictures/:
# Natural Earth land -> WORLDMAP24.BMP (node) -> READBMP -> WORLDMAP.BIN ->
# MAG_WORLDMAP -> WORLDMAP_MAG.BIN. Needs node and npm; run by hand.
#
# Usage: bash tools/worldmap/make_rasters.sh [build-directory]   (default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target readbmp mag_worldmap
(cd "$root/tools/worldmap" && npm ci --no-audit --no-fund)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$root/tools/worldmap/make_bitmap.js" "$work/WORLDMAP24.BMP"
cd "$work"
"$build/tools/readbmp/readbmp"
mv WORLDMAP_2.BIN WORLDMAP.BIN
"$build/tools/mag_worldmap/mag_worldmap"
for f in WORLDMAP WORLDMAP_MAG; do
  gzip -9 -n -c "$f.BIN" > "$root/data/$f.BIN.gz"
  node "$root/tools/worldmap/raster_png.js" "$f.BIN" "$root/tools/worldmap/pictures/$f.png" 2
done
echo "rasters written to $root/data"
