#!/usr/bin/env bash
# The tree and report grids at scale (bench_tree_grid, under Wine), three
# ratios from one run:
#   expand   expanding/collapsing a node of 1,000 children, 1,000,000-row tree
#            / 10,000-row tree (target at most 1.5);
#   paint    one page scrolled and a 40-row view repainted, 1,000,000 rows
#            / 1,000 rows (target at most 1.5);
#   regroup  RegroupAndSort of 1,000,000 items by two group columns and one
#            sort column / std::sort of the same composite keys (target at
#            most 3).
#
#   bench/tree_grid.sh [runs]      best of <runs> runs each (default 1)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-1}
source bench/support/bench-env.sh

dir=build/tree-grid-bench
bench_build $dir bench_tree_grid
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_tree_grid.exe" tree_grid/); then
    printf '%s\n' "$run"
    echo "tree_grid.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: tree_grid/<case>/<variant>   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }
  /^tree_grid\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($1, f, "/"); key = f[2] "/" f[3];
    if (!(key in best) || t < best[key]) best[key] = t;
  }
  function row(name, big, small, bigName, smallName, target) {
    if (!(big in best) || !(small in best) || best[small] <= 0) {
      printf "%-8s no figure\n", name; bad = 1; return;
    }
    printf "%-8s %14.1f us (%s) %14.1f us (%s)   ratio %6.2f   target at most %s\n", name, best[big], bigName,
           best[small], smallName, best[big] / best[small], target;
  }
  END {
    row("expand", "expand/1000000", "expand/10000", "1,000,000 rows", "10,000 rows", "1.5");
    row("paint", "paint/1000000", "paint/1000", "1,000,000 rows", "1,000 rows", "1.5");
    row("regroup", "regroup/report", "regroup/std", "report", "std::sort", "3");
    if (bad) { print "tree_grid.sh: a figure is missing" > "/dev/stderr"; exit 1 }
  }' <<<"$out"
