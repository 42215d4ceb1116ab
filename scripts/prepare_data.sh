#!/usr/bin/env bash
# Copies the delivered input data into the working directory given as $1,
# unpacking the compressed rasters.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=$1
mkdir -p "$dest"
shopt -s nullglob
for f in data/*; do
  case "$f" in
    *.md) ;;
    *.gz) gzip -dc "$f" > "$dest/$(basename "${f%.gz}")" ;;
    *) [ -f "$f" ] && cp "$f" "$dest/" ;;
  esac
done
