#!/usr/bin/env bash
# Relayout of a ribbon page while the frame's edge is dragged
# (bench_ribbon_layout, under Wine): a page of 8 tab pages, each with 6 groups
# of 8 buttons, laid out at every width from 300 to 1,600 pixels in steps of
# 20, in the classic and Office 2007 looks. Prints the time of one layout as
# a share of a 60 Hz frame (16.67 ms); the target is at most 0.25.
#
#   bench/ribbon_layout.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/ribbon-layout-bench
bench_build $dir bench_ribbon_layout
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_ribbon_layout.exe" ribbon_layout/); then
    printf '%s\n' "$run"
    echo "ribbon_layout.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: ribbon_layout/<look>   <time> us (one call: 66 widths); keep each best.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^ribbon_layout\// && match($0, /[0-9.]+ us/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    look = substr(name, 15);
    if (!(look in best) || t < best[look]) best[look] = t;
    if (!(look in seen)) { seen[look] = 1; looks[++nl] = look }
  }
  END {
    if (nl == 0) { print "ribbon_layout.sh: no figure" > "/dev/stderr"; exit 1 }
    widths = (1600 - 300) / 20 + 1;
    frame = 1e6 / 60;
    printf "%-26s %14s %16s\n", "look", "per layout us", "share of frame";
    worst = 0;
    for (i = 1; i <= nl; ++i) {
      l = looks[i];
      per = best[l] / widths;
      printf "%-26s %14.1f %16.3f\n", l, per, per / frame;
      if (per / frame > worst) worst = per / frame;
    }
    printf "share = time of one layout / 16.67 ms; target 0.25 or less; worst %.3f; best of the runs.\n", worst;
  }' <<<"$out"
