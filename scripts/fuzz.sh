#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer with float-cast-overflow) and runs each for a
# fixed time from its seed corpus in fuzz/corpus/<name>/ and its kept
# regression cases in fuzz/regressions/<name>/.
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]
# A finding fails the script; its input is copied to fuzz/regressions/<name>/
# to be kept (committed) as a regression case once it is mended. A finding
# in code that waits for its mend is kept in fuzz/open/<name>/ instead: such
# a target is not fuzzed (it would only find it again) until the mend moves
# the input to fuzz/regressions/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
jobs=$(nproc)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQOR_FUZZ=ON -DQOR_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_all
targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for t in "${targets[@]}"; do
  if compgen -G "fuzz/open/$t/*" >/dev/null; then
    echo "== fuzz $t skipped: open finding(s) in fuzz/open/$t/"
    continue
  fi
  mkdir -p "$work/$t/corpus" "$work/$t/found" "fuzz/regressions/$t"
  echo "== fuzz $t for ${seconds} s"
  # New inputs go to a scratch corpus: the kept one stays as it is.
  if ! (cd "$work/$t/found" &&
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        "$OLDPWD/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix="$work/$t/found/" \
          -print_final_stats=1 "$work/$t/corpus" "$OLDPWD/fuzz/corpus/$t" "$OLDPWD/fuzz/regressions/$t" \
          >"$work/$t/log" 2>&1); then
    tail -n 60 "$work/$t/log"
    for c in "$work/$t/found"/{crash,leak,timeout,oom,slow-unit}-*; do
      [ -e "$c" ] && cp "$c" "fuzz/regressions/$t/" && echo "kept $c as fuzz/regressions/$t/$(basename "$c")"
    done
    failed+=("$t")
  else
    grep -E "stat::number_of_executed_units|Done" "$work/$t/log" | tr '\n' ' '
    echo
  fi
done
if ((${#failed[@]})); then
  echo "fuzz findings in: ${failed[*]}" >&2
  exit 1
fi
