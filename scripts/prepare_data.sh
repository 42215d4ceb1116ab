#!/usr/bin/env bash
# Copies the delivered input data into the working directory given as $1,
# unpacking the compressed rasters. A file the directory already holds is
# kept: published coefficient files or an "ap.dat" that the user has put
# there are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=$1
mkdir -p "$dest"
shopt -s nullglob
for f in data/*; do
  case "$f" in
    *.md) ;;
    *.gz)
      target="$dest/$(basename "${f%.gz}")"
      [ -e "$target" ] || gzip -dc "$f" > "$target" ;;
    *)
      target="$dest/$(basename "$f")"
      [ -f "$f" ] && [ ! -e "$target" ] && cp "$f" "$target" ;;
  esac
done
exit 0
