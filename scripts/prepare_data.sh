#!/usr/bin/env bash
# Copies the delivered input data into the working directory given as $1,
# unpacking the compressed rasters. A file the directory already holds is
# kept: published coefficient files or an "ap.dat" that the user has put
# there are never overwritten. Only a file that is exactly one this project
# delivered earlier and has since replaced (scripts/superseded_data.sha256)
# is replaced by the one delivered now.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=$1
mkdir -p "$dest"

# Whether $1 (a file of the working directory) is an earlier delivered
# version of data/$2.
superseded() {
  local hash
  hash=$(sha256sum "$1" | cut -d' ' -f1)
  grep -qx "$hash  $2" scripts/superseded_data.sha256
}

shopt -s nullglob
for f in data/*; do
  case "$f" in
    *.md) ;;
    *.gz)
      target="$dest/$(basename "${f%.gz}")"
      [ -e "$target" ] || gzip -dc "$f" > "$target" ;;
    *)
      name=$(basename "$f")
      target="$dest/$name"
      [ -f "$f" ] || continue
      if [ ! -e "$target" ]; then
        cp "$f" "$target"
      elif [ -f "$target" ] && [ ! -L "$target" ] && superseded "$target" "$name"; then
        cp "$f" "$target.part" && mv "$target.part" "$target"
        echo "prepare_data: $target was an earlier delivered $name; replaced by the current one"
      fi ;;
  esac
done
exit 0
