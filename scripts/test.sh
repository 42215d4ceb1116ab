#!/usr/bin/env bash
# Builds and runs every test three times: a GCC build with warnings as
# errors; a GCC build with AddressSanitizer and UndefinedBehaviorSanitizer;
# a clang build with both and float-cast-overflow. A clang ThreadSanitizer
# build runs the suites that drive the program, GUI and grid worker
# threads; any report fails it. Then each fuzz target runs for a fixed time
# (scripts/fuzz.sh; FUZZ_SECONDS, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DQOR_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-asan -DQOR_WERROR=ON -DQOR_SANITIZE=ON -DQOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
cmake -S . -B build-clang-asan -DCMAKE_CXX_COMPILER=clang++ -DQOR_WERROR=ON -DQOR_SANITIZE=ON -DQOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
cmake --build build-clang-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-clang-asan --output-on-failure -j "$jobs"
# The whole runs, contours and grid thread tests (tests/app), the program
# tests (tests/e2e) and the GUI layer's tests (tests/gui), by their labels;
# the runs that do not set their own thread count compute on 4 workers.
tsan_suites=(app e2e gui)
cmake -S . -B build-tsan -DCMAKE_CXX_COMPILER=clang++ -DQOR_WERROR=ON -DQOR_TSAN=ON -DQOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
cmake --build build-tsan -j "$jobs" --target "${tsan_suites[@]/#/test_}"
QOR_THREADS=4 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -L "^($(IFS='|'; echo "${tsan_suites[*]}"))\$"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
