#!/usr/bin/env bash
# Peak memory of a large grid on all threads (bench/grid_memory.cpp): the
# 0.5-degree latitude-longitude TEC grid unpaused and paused for 10 s
# midway, and the 1-degree grid, each in a process of its own under
# /usr/bin/time -v. QOR_THREADS sets the threads (default: one a hardware
# thread).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BENCH=ON >/dev/null
cmake --build "$build" -j 6 --target bench_grid_memory >/dev/null
printf '%-28s %10s %10s\n' benchmark "peak MB" "seconds"
for name in TecGridHalfDegree TecGridHalfDegreePaused TecGridOneDegree; do
  out=$(/usr/bin/time -v "$build/bench/bench_grid_memory" --benchmark_filter="BM_$name/" 2>&1)
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$out")
  secs=$(awk -v n="BM_$name/" 'index($1, n) == 1 { print $2 }' <<<"$out")
  awk -v n="$name" -v kb="$kb" -v s="$secs" 'BEGIN { printf "%-28s %10.1f %10s\n", n, kb / 1024, s }'
done
