#!/usr/bin/env bash
# Speed benchmarks of the grid evaluation (bench/speed.cpp), built in
# Release-with-debug-info. Given an earlier commit, the same benchmark source
# is also built against that commit, both run in turns in this one session,
# and the script prints each time as a ratio to the earlier one, after
# checking that both builds wrote the same log and trace byte for byte.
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
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BENCH=ON >/dev/null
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
  # The earlier commit: its tree unpacked beside the build, with this benchmark.
  base_src=$build/base-$1
  if [ ! -d "$base_src" ]; then
    mkdir -p "$base_src"
    git -C "$root" archive "$1" | tar -x -C "$base_src"
  fi
  cp "$root/bench/speed.cpp" "$base_src/bench/speed.cpp"
  configure_and_build "$base_src" "$base_src/build"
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

status=0
for f in "$out"/old/*.DAT; do
  if ! cmp -s "$f" "$out/new/$(basename "$f")"; then
    echo "DIFFERENT: $(basename "$f")"
    status=1
  fi
done
[ $status -eq 0 ] && echo "logs and traces byte for byte the same as $1"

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
