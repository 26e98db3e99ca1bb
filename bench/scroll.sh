#!/usr/bin/env bash
# Times one scroll step of an item scrolling window (a line down or up, then
# the window and its themed bars repaint at once) over lists of 1,000,
# 100,000 and 1,000,000 rows (bench_scroll, under Wine), all in one run, and
# prints ratio = time per step at 1,000,000 rows / time per step at 1,000
# rows. The cost of a step must not grow with the row count: the target is a
# ratio below 1.5.
#
#   bench/scroll.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/scroll-bench
bench_build $dir bench_scroll
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_scroll.exe" scroll/); then
    printf '%s\n' "$run"
    echo "scroll.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: scroll/<rows> rows   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^scroll\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($0, f, /[\/ ]+/); rows = f[2] + 0;
    if (!(rows in best) || t < best[rows]) best[rows] = t;
  }
  END {
    if (!(1000 in best) || !(1000000 in best) || best[1000] <= 0) {
      print "scroll.sh: no figure: the benchmark reported no times" > "/dev/stderr";
      exit 1;
    }
    printf "%-12s %14s\n", "rows", "us per step";
    n = split("1000 100000 1000000", order, " ");
    for (i = 1; i <= n; ++i) printf "%-12d %14.1f\n", order[i], best[order[i]];
    printf "ratio = %.2f (1,000,000 rows / 1,000 rows; target below 1.5); best of the runs.\n",
           best[1000000] / best[1000];
  }' <<<"$out"
