#!/usr/bin/env bash
# Times the drag engine's step (the drop target for a pointer position and
# the outline feedback drawn for it) along one pointer path across a frame
# with 4, 16 and 64 docked bars in rows and containers, in outline style and
# in marker style (bench_dock_drag, under Wine), all in one run, and prints
# per style the time per step, that time as a fraction of a 60 Hz frame
# (16,667 us) and the ratio of 64 bars to 4. Targets, for each style: at
# most 0.25 of a frame at 64 bars, a ratio of at most 2.
#
#   bench/dock_drag.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/dock-drag-bench
bench_build $dir bench_dock_drag
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_dock_drag.exe" dock_drag/); then
    printf '%s\n' "$run"
    echo "dock_drag.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: dock_drag/<style>/<n> bars/<steps> steps   <time> us (one walk of
# the path); keep each best, per step.
awk '
  { sub(/\r$/, "") }
  /^dock_drag\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($0, f, /\//); style = f[2]; n = f[3] + 0; steps = f[4] + 0;
    if (steps <= 0) next;
    t /= steps;
    k = style " " n;
    if (!(k in best) || t < best[k]) best[k] = t;
  }
  END {
    frame = 1e6 / 60;
    bad = 0;
    split("outline markers", styles, " ");
    split("4 16 64", counts, " ");
    for (s = 1; s <= 2; ++s) {
      style = styles[s];
      printf "%-8s %-8s %14s %14s\n", "style", "bars", "us per step", "of a frame";
      ok = 1;
      for (i = 1; i <= 3; ++i) {
        k = style " " counts[i];
        if (!(k in best) || best[k] <= 0) {
          print "dock_drag.sh: no figure for " k " bars" > "/dev/stderr"; bad = 1; ok = 0; continue;
        }
        printf "%-8s %-8s %14.1f %14.4f\n", style, counts[i], best[k], best[k] / frame;
      }
      if (!ok) continue;
      ratio = best[style " 64"] / best[style " 4"];
      printf "%s style; ratio 64:4 bars = %.2f (target at most 2); at 64 bars %.4f of a frame (target at most 0.25); best of the runs.\n\n",
             style, ratio, best[style " 64"] / frame;
    }
    if (bad) exit 1;
  }' <<<"$out"
