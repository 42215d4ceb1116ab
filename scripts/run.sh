#!/usr/bin/env bash
# Builds the program, prepares the working directory run/ with the delivered
# input data and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build
cmake --build build -j "$(nproc)"
mkdir -p run
bash scripts/prepare_data.sh run
if [ ! -x build/qor_win ]; then
  echo "The program is not yet complete: the build holds its libraries and tests only."
  exit 0
fi
cd run
exec ../build/qor_win
