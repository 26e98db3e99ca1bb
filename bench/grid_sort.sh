#!/usr/bin/env bash
# Sorts 1,000,000 rows of the memory data provider by one integer column, by
# one text column and by both (bench_grid_sort, under Wine), and in the same
# run std::sort over (key, row) pairs with the same comparisons, and sorts
# through a grid window with eleven rows (grid) or the whole key column
# (column) selected; prints the ratio provider / std::sort per case with its
# target (within 2), failing when a case lacks a figure, and the allocator's
# bytes per cell beside the size of the cell object. Then builds and destroys
# memory providers of 10,000 to 5,000,000 cells and prints both times side by
# side (target: destroying costs no more than building).
#
#   bench/grid_sort.sh
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
source bench/support/bench-env.sh

dir=build/grid-sort-bench
bench_build $dir bench_grid_sort
bench_wine_start $dir
trap wine_env_stop EXIT

if ! out=$($WINE "$dir/bench/bench_grid_sort.exe" grid_sort/); then
  printf '%s\n' "$out"
  echo "grid_sort.sh: the benchmark failed" >&2
  exit 1
fi
# Lines: grid_sort/<case>/<provider|std>   <time> us, and one line on memory.
awk '
  { sub(/\r$/, "") }
  /^cell object/ { print; next }
  /^grid_sort\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($1, f, "/"); kase = f[2]; kind = f[3];
    time[kase, kind] = t; if (!(kase in seen)) { seen[kase] = 1; order[++n] = kase }
  }
  END {
    if (n == 0) { print "grid_sort.sh: no figure: the benchmark reported no times" > "/dev/stderr"; exit 1 }
    printf "%-10s %14s %14s %8s  %s\n", "case", "provider ms", "std::sort ms", "ratio", "target";
    bad = 0;
    for (i = 1; i <= n; ++i) {
      k = order[i];
      if (!((k, "provider") in time) || !((k, "std") in time) || time[k, "std"] <= 0) {
        print "grid_sort.sh: FAILED: case " k " lacks its provider or std::sort figure" > "/dev/stderr";
        bad = 1;
        continue;
      }
      r = time[k, "provider"] / time[k, "std"];
      printf "%-10s %14.1f %14.1f %8.2f  %s\n", k, time[k, "provider"] / 1000, time[k, "std"] / 1000, r,
             (r <= 2 ? "ratio <= 2: met" : "ratio <= 2: MISSED");
    }
    print "1,000,000 rows; grid: eleven rows selected; column: the whole key column selected.";
    exit bad;
  }' <<<"$out"

if ! out=$($WINE "$dir/bench/bench_grid_sort.exe" grid_free/); then
  printf '%s\n' "$out"
  echo "grid_sort.sh: the build/destroy benchmark failed" >&2
  exit 1
fi
# Lines: grid_free/<rows>/<build|destroy> <time> us, one pair per call; keep each best.
awk '
  { sub(/\r$/, "") }
  /^grid_free\/[0-9]+\/(build|destroy) / && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($1, f, "/"); key = f[2] "/" f[3];
    if (!(key in best) || t < best[key]) best[key] = t;
    if (!(f[2] in seen)) { seen[f[2]] = 1; order[++n] = f[2] }
  }
  END {
    if (n == 0) { print "grid_sort.sh: no build/destroy figure" > "/dev/stderr"; exit 1 }
    printf "\n%-10s %10s %14s %14s %8s\n", "rows", "cells", "build ms", "destroy ms", "ratio";
    for (i = 1; i <= n; ++i) {
      r = order[i]; b = best[r "/build"]; d = best[r "/destroy"];
      printf "%-10s %10d %14.1f %14.1f %8.2f\n", r, r * 5, b / 1000, d / 1000, (b > 0 ? d / b : 0);
    }
    print "memory provider, five text columns; target: destroy / build at most 1.";
  }' <<<"$out"
