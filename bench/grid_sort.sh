#!/usr/bin/env bash
# Sorts 1,000,000 rows of the memory data provider by one integer column
# (int), by one text column (text; text-932 with the process's multibyte code
# page set to 932, where texts compare by characters) and by both (two-keys)
# (bench_grid_sort, under Wine), and through a grid window with eleven rows
# (grid) or the whole key column (column) selected, each case timed in turns
# with std::sort over (key, row) pairs with the same comparisons; prints the
# ratio provider / std::sort per case with its target (within 2), failing
# when a case lacks a figure. The texts are of mixed lengths: short words,
# codes of eight to fifteen bytes, long texts sharing prefixes longer than
# eight bytes, and texts of double-byte characters.
#
# The two sides of a case meet the same memory. <case> pairs the provider
# keeping its sort block between calls (as a store sorted again does) with
# the pairs keeping theirs: both warm. <case>-fresh pairs the provider with
# its memory given back before each call (MinimizeMemory) with the pairs
# given back before each call: both take fresh memory in their call, as a
# first sort does. Giving back is outside the time on both sides.
#
# The two sides do the same work in their timed calls. Both start from the
# same disorder, which is restored before each call outside its time (the
# provider's rows shuffled back by one fixed permutation; its time is printed
# on its own line): the pairs are gathered through that permutation, and the
# provider reads its key cells in their shuffled rows. Both read every key
# once, order a million rows by the same comparison and end with the rows in
# order: the pairs carry their row numbers to their places, the provider
# moves its rows' cells (and, through a grid, the focus and the selection
# follow). Neither side's time includes making the data.
#
#   bench/grid_sort.sh [runs]      the sorts <runs> times (default 1); the
#                                  median and the least ratio of the runs
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-1}
source bench/support/bench-env.sh

dir=build/grid-sort-bench
bench_build $dir bench_grid_sort
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for run in $(seq "$RUNS"); do
  if ! one=$($WINE "$dir/bench/bench_grid_sort.exe" grid_sort/); then
    printf '%s\n' "$one"
    echo "grid_sort.sh: the benchmark failed" >&2
    exit 1
  fi
  out+=$(sed "s/^/run$run /" <<<"$one")$'\n'
done
# Lines, each after its run's tag: grid_sort/<case>/<provider|std> <time> us
# (the medians of the calls), grid_sort/<case>/parts <whole> <keys> <order>
# <move> <tell> us and grid_sort/<case>/std-parts <gather> <sort> us (one per
# call), grid_sort/<case>/disorder <time> us (one per restoring), and one line
# on memory.
awk -v runs="$RUNS" '
  function median(list,    n, v, i, j, t) {
    n = split(list, v, " ");
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n == 0 ? -1 : (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2);
  }
  function least(list,    n, v, i, m) {
    n = split(list, v, " "); m = v[1] + 0;
    for (i = 2; i <= n; ++i) if (v[i] + 0 < m) m = v[i] + 0;
    return m;
  }
  { sub(/\r$/, ""); run = $1; sub(/^run[0-9]+ /, "") }
  /^cell object/ { if (!memory) print; memory = 1; next }
  /^grid_sort\// && / us$/ {
    split($1, f, "/"); kase = f[2]; kind = f[3];
    if (!(kase in seen)) { seen[kase] = 1; order[++n] = kase }
    if (kind == "provider" || kind == "std") { time[kase, kind, run] = $2 }
    else if (kind == "parts") { for (p = 1; p <= 5; ++p) parts[kase, p] = parts[kase, p] " " $(p + 1) }
    else if (kind == "std-parts") { for (p = 1; p <= 2; ++p) stdparts[kase, p] = stdparts[kase, p] " " $(p + 1) }
    else if (kind == "disorder") { disorder[kase] = disorder[kase] " " $2 }
  }
  END {
    if (n == 0) { print "grid_sort.sh: no figure: the benchmark reported no times" > "/dev/stderr"; exit 1 }
    printf "%-15s %14s %14s %8s %8s  %s\n", "case", "provider ms", "std::sort ms", "ratio", "least", "target";
    bad = 0;
    for (i = 1; i <= n; ++i) {
      k = order[i]; ratios = ""; ps = ""; ss = "";
      for (r = 1; r <= runs; ++r) {
        if (!((k, "provider", "run" r) in time) || !((k, "std", "run" r) in time) || time[k, "std", "run" r] <= 0) {
          print "grid_sort.sh: FAILED: case " k " lacks its provider or std::sort figure in run " r > "/dev/stderr";
          bad = 1; ratios = ""; break;
        }
        ratios = ratios " " time[k, "provider", "run" r] / time[k, "std", "run" r];
        ps = ps " " time[k, "provider", "run" r]; ss = ss " " time[k, "std", "run" r];
      }
      if (ratios == "") continue;
      if (!((k, 1) in parts) || !((k, 1) in stdparts)) {
        print "grid_sort.sh: FAILED: case " k " lacks the parts of its time" > "/dev/stderr";
        bad = 1; continue;
      }
      m = median(ratios);
      printf "%-15s %14.1f %14.1f %8.2f %8.2f  %s\n", k, median(ps) / 1000, median(ss) / 1000, m, least(ratios),
             (m <= 2 ? "ratio <= 2: met" : "ratio <= 2: MISSED");
    }
    print "1,000,000 rows; grid: eleven rows selected; column: the whole key column selected;";
    print "<case>: both sides keep their memory between calls; <case>-fresh: both give it back first;";
    print "ratio: the median of " runs " run(s), each the median of the calls; least: the least run.";
    printf "\nwhere the time goes, ms per call (medians):\n";
    printf "%-15s %8s %8s %8s %8s %8s %8s | %8s %8s | %9s\n", "case", "whole", "keys", "order", "move", "tell",
           "rest", "gather", "sort", "disorder";
    for (i = 1; i <= n; ++i) {
      k = order[i];
      if (!((k, 1) in parts) || !((k, 1) in stdparts)) continue;
      w = median(parts[k, 1]);
      for (p = 2; p <= 5; ++p) v[p] = median(parts[k, p]);
      printf "%-15s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f | %8.1f %8.1f | %9.1f\n", k, w / 1000, v[2] / 1000,
             v[3] / 1000, v[4] / 1000, v[5] / 1000, (w - v[2] - v[3] - v[4] - v[5]) / 1000,
             median(stdparts[k, 1]) / 1000, median(stdparts[k, 2]) / 1000, median(disorder[k]) / 1000;
    }
    print "provider: keys = reading the key cells, order = ordering the rows, move = moving the cells";
    print "of the rows to their places, tell = the grid moving its focus and selection along, rest = the";
    print "rest of the call (setting the sort order, the memory of the sort, the sort arrows); std::sort:";
    print "gather = the pairs gathered through the disorder, sort = std::sort; disorder = restoring";
    print "the disorder before each call, untimed.";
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
