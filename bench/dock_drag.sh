#!/usr/bin/env bash
# Times the drag engine's step (the drop target for a pointer position and
# the outline feedback drawn for it) along one pointer path across a frame
# with 4, 16 and 64 docked bars in rows and containers, in outline style and
# in marker style (bench_dock_drag, under Wine), all in one run, and prints
# per style the time per step, that time as a fraction of a 60 Hz frame
# (16,667 us) and the ratio of 64 bars to 4, beside the floor: the same path
# with the floating frame's live move alone, measured in the same run. Each
# marker figure is also printed as a multiple of the floor. Targets, each
# named on its line: at most 0.25 of a frame per step (for markers 1.5 x the
# floor when the floor alone is over 0.25), a ratio 64:4 of at most 2. A
# missing figure fails the script.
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
# the path; style outline, markers or floor); keep each best, per step.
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
  function verdict(ok) { return ok ? "met" : "MISSED" }
  END {
    frame = 1e6 / 60;
    bad = 0;
    split("outline markers floor", styles, " ");
    split("4 16 64", counts, " ");
    for (s = 1; s <= 3; ++s)
      for (i = 1; i <= 3; ++i) {
        k = styles[s] " " counts[i];
        if (!(k in best) || best[k] <= 0) {
          print "dock_drag.sh: FAILED: no figure for " k " bars" > "/dev/stderr"; bad = 1;
        }
      }
    if (bad) exit 1;
    # The floor: the same path with the floating frame live move alone. When
    # it costs more than a quarter of a frame, a quarter of a frame is below
    # what the platform allows, and the markers target becomes 1.5 x the floor.
    for (i = 1; i <= 3; ++i) {
      n = counts[i]; fl = best["floor " n] / frame;
      printf "floor    %3d bars %9.1f us per step %7.4f of a frame\n", n, best["floor " n], fl;
    }
    for (s = 1; s <= 2; ++s) {
      style = styles[s];
      for (i = 1; i <= 3; ++i) {
        n = counts[i]; k = style " " n; share = best[k] / frame; floor = best["floor " n] / frame;
        line = sprintf("%-8s %3d bars %9.1f us per step %7.4f of a frame %6.2f x floor", style, n, best[k], share,
                       share / floor);
        if (style == "markers" && floor > 0.25) {
          ok = share <= 1.5 * floor;
          printf "%s  target at most 1.5 x floor (floor %.4f > 0.25): %s\n", line, floor, verdict(ok);
        } else {
          ok = share <= 0.25;
          printf "%s  target at most 0.25 of a frame: %s\n", line, verdict(ok);
        }
      }
      ratio = best[style " 64"] / best[style " 4"];
      printf "%-8s ratio 64:4 bars %.2f  target at most 2: %s\n\n", style, ratio, verdict(ratio <= 2);
    }
    print "best of the runs; a 60 Hz frame is 16,667 us.";
  }' <<<"$out"
