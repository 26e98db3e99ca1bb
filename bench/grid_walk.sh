#!/usr/bin/env bash
# Times one full paint walk and 1,000 hit tests of a grid base window with a
# 30-row view over 1,000, 100,000 and 1,000,000 rows, with the rows scrolling
# by pixel, by item and virtually, and of a grid window whose rows scroll by
# pixel with heights of their own (heights) (bench_grid_walk, under Wine), all
# in one run, and prints per mode ratio = time at 1,000,000 rows / time at
# 1,000 rows. The walk must cost what is visible, not what is stored: the
# target is a ratio of at most 1.5, named on each line with whether it was
# met; a mode without a figure at some size fails the run.
#
#   bench/grid_walk.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/grid-walk-bench
bench_build $dir bench_grid_walk
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_grid_walk.exe" grid_walk/); then
    printf '%s\n' "$run"
    echo "grid_walk.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: grid_walk/<mode>/<rows> rows   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }
  /^grid_walk\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($0, f, /[\/ ]+/); key = f[2] "/" (f[3] + 0);
    if (!(key in best) || t < best[key]) best[key] = t;
  }
  END {
    printf "%-9s %12s %12s %12s %8s  %s\n", "mode", "1,000", "100,000", "1,000,000", "ratio", "target";
    n = split("pixel item virtual heights", modes, " ");
    bad = 0;
    for (i = 1; i <= n; ++i) {
      m = modes[i];
      a = best[m "/1000"]; b = best[m "/100000"]; c = best[m "/1000000"];
      if (a <= 0 || b <= 0 || c <= 0) {
        print "grid_walk.sh: FAILED: no figure for " m " at every size" > "/dev/stderr"; bad = 1; continue;
      }
      verdict = c / a <= 1.5 ? "ratio <= 1.5: met" : "ratio <= 1.5: MISSED";
      printf "%-9s %12.1f %12.1f %12.1f %8.2f  %s\n", m, a, b, c, c / a, verdict;
    }
    print "us per walk and 1,000 hit tests; ratio = 1,000,000 rows / 1,000 rows (target at most 1.5); best of the runs.";
    exit bad;
  }' <<<"$out"
