#!/usr/bin/env bash
# Times laying out and painting a tool bar of 40 buttons (icons, texts,
# drop-down buttons, separators) at twenty widths (bench_toolbar, under Wine)
# in every look, against the platform's tool bar control with the same
# buttons and images in the same run, and prints ratio = our time / platform
# time per look (below 1: the library is faster; the target is 2 or less).
#
#   bench/toolbar.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/toolbar-bench
bench_build $dir bench_toolbar
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_toolbar.exe" toolbar/); then
    printf '%s\n' "$run"
    echo "toolbar.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: toolbar/<look or platform>   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^toolbar\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    look = substr(name, 9);
    if (!(look in best) || t < best[look]) best[look] = t;
    if (look != "platform" && !(look in lseen)) { lseen[look] = 1; looks[++nl] = look }
  }
  END {
    if (!("platform" in best)) {
      print "toolbar.sh: no figure: the benchmark reported no platform time" > "/dev/stderr";
      exit 1;
    }
    printf "%-26s %14s %8s\n", "look", "20 widths us", "ratio";
    printf "%-26s %14.1f %8s\n", "platform", best["platform"], "";
    worst = 0;
    for (i = 1; i <= nl; ++i) {
      l = looks[i];
      r = best[l] / best["platform"];
      printf "%-26s %14.1f %8.2f\n", l, best[l], r;
      if (r > worst) worst = r;
    }
    printf "ratio = our time / platform time; target 2 or less; worst %.2f; best of the runs.\n",
           worst;
  }' <<<"$out"
