#!/usr/bin/env bash
# Builds the program (only the program: no tests, no benchmarks), prepares
# the working directory run/ with the delivered input data (files the user
# has put there are kept) and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build
cmake --build build -j "$(nproc)" --target qor_win
mkdir -p run
bash scripts/prepare_data.sh run
cd run
exec ../build/qor_win
