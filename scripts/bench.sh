#!/usr/bin/env bash
# Speed benchmarks of the grid evaluation (bench/speed.cpp), built in
# Release-with-debug-info. Given an earlier commit, that commit's own
# benchmark (its bench/speed.cpp, against its own interfaces) is built too,
# both run in turns in this one session, and the script prints each time as
# a ratio to the earlier one, after checking that the logs and traces both
# builds kept are byte for byte the same. A commit without bench/speed.cpp,
# or whose benchmark does not build, is named and the script stops.
#
#   scripts/bench.sh                 # this tree only
#   scripts/bench.sh 72d1d31         # this tree against commit 72d1d31
#   BENCH_REPS=5 scripts/bench.sh 72d1d31
#   scripts/bench.sh scalar          # this build against itself with
#                                    # QOR_VECTOR_MATH=0 (the C library's
#                                    # scalar expf/logf)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
reps=${BENCH_REPS:-3}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

configure_and_build() {  # source dir, build dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BENCH=ON >/dev/null &&
    cmake --build "$2" -j 6 --target bench_speed >/dev/null
}

configure_and_build "$root" "$build"
new=$build/bench/bench_speed
if [ -z "${1:-}" ]; then
  exec "$new" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true
fi

if [ "$1" = scalar ]; then
  old=$new
  old_env=(QOR_VECTOR_MATH=0)
else
  # The earlier commit: its tree unpacked beside the build, with its own benchmark.
  if ! git -C "$root" cat-file -e "$1:bench/speed.cpp" 2>/dev/null; then
    echo "bench.sh: commit $1 has no bench/speed.cpp: nothing to compare with" >&2
    exit 2
  fi
  base_src=$build/base-$1
  if [ ! -d "$base_src" ]; then
    mkdir -p "$base_src"
    git -C "$root" archive "$1" | tar -x -C "$base_src"
  fi
  if ! configure_and_build "$base_src" "$base_src/build"; then
    echo "bench.sh: the benchmark of commit $1 (its bench/speed.cpp) does not build" >&2
    exit 2
  fi
  old=$base_src/build/bench/bench_speed
  old_env=()
fi

out=$build/results
rm -rf "$out"
mkdir -p "$out/old" "$out/new"
for ((i = 1; i <= reps; i++)); do
  env "${old_env[@]}" QOR_BENCH_KEEP=$out/old "$old" --benchmark_format=json --benchmark_out="$out/old/$i.json" >/dev/null
  QOR_BENCH_KEEP=$out/new "$new" --benchmark_format=json --benchmark_out="$out/new/$i.json" >/dev/null
done

# The logs and traces that both benchmarks kept (by benchmark name); one
# kept by one side only is named, and none in common is a failure.
status=0 same=0
for f in "$out"/old/*.DAT "$out"/new/*.DAT; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  other=$out/old/$name
  [ "$(dirname "$f")" = "$out/old" ] && other=$out/new/$name
  if [ ! -e "$other" ]; then
    echo "kept by one side only: $name"
  elif [ "$(dirname "$f")" = "$out/old" ]; then
    if cmp -s "$f" "$other"; then same=$((same + 1)); else echo "DIFFERENT: $name"; status=1; fi
  fi
done
if [ $same -eq 0 ] && [ $status -eq 0 ]; then
  echo "no log or trace kept by both benchmarks: nothing compared" >&2
  status=1
fi
[ $status -eq 0 ] && echo "$same logs and traces byte for byte the same as $1"

python3 - "$out" "$1" <<'PY'
import json, statistics, sys, glob
out, ref = sys.argv[1], sys.argv[2]
def times(side):
    t = {}
    for f in sorted(glob.glob(f"{out}/{side}/*.json")):
        for b in json.load(open(f))["benchmarks"]:
            t.setdefault(b["name"], []).append((b["real_time"], b.get("per_point")))
    return t
old, new = times("old"), times("new")
print(f"{'benchmark':48} {ref + ' ms':>12} {'now ms':>10} {'ratio':>7} {'now us/point':>13}")
for name in old:
    o = statistics.median(x[0] for x in old[name])
    n = statistics.median(x[0] for x in new.get(name, [(float('nan'), None)]))
    pp = [x[1] for x in new.get(name, []) if x[1]]
    ppt = f"{statistics.median(pp) * 1e6:13.2f}" if pp else ""
    print(f"{name:48} {o:12.1f} {n:10.1f} {n / o:7.3f} {ppt}")
PY
exit $status
