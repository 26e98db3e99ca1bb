#!/usr/bin/env bash
# Times a full repaint of a 40-row view after a one-page scroll of a grid
# window over 1,000, 100,000 and 1,000,000 rows: on the memory provider (four
# text columns and one number column), as a virtual grid fed by a hook, and
# the platform's list view in virtual report mode with the same visible rows
# and columns (bench_grid_paint, under Wine), all in one run. Prints per kind
# the ratio 1,000,000 rows / 1,000 rows (target at most 1.5) and the grids'
# ratio to the list view at each count (target within 2).
#
#   bench/grid_paint.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/grid-paint-bench
bench_build $dir bench_grid_paint
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_grid_paint.exe" grid_paint/); then
    printf '%s\n' "$run"
    echo "grid_paint.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: grid_paint/<kind>/<rows> rows   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }
  /^grid_paint\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($0, f, /[\/ ]+/); key = f[2] "/" (f[3] + 0);
    if (!(key in best) || t < best[key]) best[key] = t;
  }
  END {
    printf "%-9s %12s %12s %12s %8s\n", "kind", "1,000", "100,000", "1,000,000", "ratio";
    n = split("memory virtual listview", kinds, " ");
    bad = 0;
    for (i = 1; i <= n; ++i) {
      k = kinds[i];
      a = best[k "/1000"]; b = best[k "/100000"]; c = best[k "/1000000"];
      if (a <= 0) { print "grid_paint.sh: no figure for " k > "/dev/stderr"; bad = 1; continue; }
      printf "%-9s %12.1f %12.1f %12.1f %8.2f\n", k, a, b, c, c / a;
    }
    printf "\n%-22s %10s %10s %10s\n", "grid / list view", "1,000", "100,000", "1,000,000";
    split("memory virtual", grids, " ");
    for (i = 1; i <= 2; ++i) {
      g = grids[i];
      printf "%-22s", g;
      split("1000 100000 1000000", counts, " ");
      for (j = 1; j <= 3; ++j) {
        l = best["listview/" counts[j]];
        printf " %10.2f", (l > 0 ? best[g "/" counts[j]] / l : 0);
      }
      printf "\n";
    }
    print "us per page scroll and repaint; ratio = 1,000,000 rows / 1,000 rows (target at most 1.5);";
    print "grid / list view: target within 2. Best of the runs.";
    exit bad;
  }' <<<"$out"
