#!/usr/bin/env bash
# Times the drag engine's step (the drop target for a pointer position and
# the outline feedback drawn for it) along one pointer path across a frame
# with 4, 16 and 64 docked bars in rows and containers, in outline style and
# in marker style (bench_dock_drag, under Wine), all in one run, and prints
# per style the time per step, that time as a fraction of a 60 Hz frame
# (16,667 us) and the ratio of 64 bars to 4, beside the floor: the same path
# with the floating frame's live move alone, on a frame of its own with the
# same bars, its walks timed in turns with the marker style's. Each figure
# is also printed as a multiple of the floor (for markers the median of the
# runs' ratios taken in turns). Targets, each named on its line: at most
# 0.25 of a frame per step, for markers also at most 1.5 x the floor, a
# ratio 64:4 of at most 2. Then where a step's time goes, per style and bar
# count. A missing figure, floor or set of parts fails the script.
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
# the path; style outline, markers or floor); keep each best, per step. A
# markers line is followed by the floor's line it was timed in turns with:
# their quotient is that run's multiple of the floor. After the walks of a
# drag style, lines dock_parts/<style>/<n> bars <step> <target> <feedback>
# <sets> <move> <timers> <paint> us give where one walk's steps went.
awk '
  { sub(/\r$/, "") }
  /^dock_parts\// {
    n = split($0, v, " ");
    if (n != 10 || v[n] != "us") next;
    split(v[1], f, "/"); k = f[2] " " f[3];
    ++nparts[k];
    for (i = 3; i <= 9; ++i) parts[k, i - 2] = parts[k, i - 2] " " v[i];
    next;
  }
  /^dock_drag\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    split($0, f, /\//); style = f[2]; n = f[3] + 0; steps = f[4] + 0;
    if (steps <= 0) next;
    t /= steps;
    k = style " " n;
    if (!(k in best) || t < best[k]) best[k] = t;
    if (style == "markers") { pending = n; pendingTime = t; next; }
    if (style == "floor" && pending == n && t > 0) turns[n] = turns[n] " " pendingTime / t;
    pending = "";
  }
  function verdict(ok) { return ok ? "met" : "MISSED" }
  function median(list,    v, n, i, j, x) {
    n = split(list, v, " ");
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { x = v[j]; v[j] = v[j - 1]; v[j - 1] = x; }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2;
  }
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
        if (s < 3 && !(k in nparts)) {
          print "dock_drag.sh: FAILED: no parts for " k " bars" > "/dev/stderr"; bad = 1;
        }
        if (s == 2 && turns[counts[i]] == "") {
          print "dock_drag.sh: FAILED: no floor timed in turns with " k " bars" > "/dev/stderr"; bad = 1;
        }
      }
    if (bad) exit 1;
    # The floor: the same path with the floating frame live move alone.
    for (i = 1; i <= 3; ++i) {
      n = counts[i]; fl = best["floor " n] / frame;
      printf "floor    %3d bars %9.1f us per step %7.4f of a frame\n", n, best["floor " n], fl;
    }
    for (s = 1; s <= 2; ++s) {
      style = styles[s];
      for (i = 1; i <= 3; ++i) {
        n = counts[i]; k = style " " n; share = best[k] / frame;
        line = sprintf("%-8s %3d bars %9.1f us per step %7.4f of a frame", style, n, best[k], share);
        if (style == "markers") {
          # The markers cost what the frame move costs and what they add: at
          # most half as much again as the move alone, timed in turns.
          r = median(substr(turns[n], 2));
          ok = r <= 1.5 && share <= 0.25;
          printf "%s %6.2f x floor  target at most 1.5 x floor and 0.25 of a frame: %s\n", line, r, verdict(ok);
        } else {
          ok = share <= 0.25;
          printf "%s %6.2f x floor  target at most 0.25 of a frame: %s\n", line, best[k] / best["floor " n],
                 verdict(ok);
        }
      }
      ratio = best[style " 64"] / best[style " 4"];
      printf "%-8s ratio 64:4 bars %.2f  target at most 2: %s\n\n", style, ratio, verdict(ratio <= 2);
    }
    print "times: best of the runs; x floor: outline against the best floor, markers the median of";
    print "their walks timed in turns with the floor; a 60 Hz frame is 16,667 us.";
    printf "\nwhere a step goes, us per step (medians of the walks)\n";
    printf "%-8s %5s %8s %8s %8s %8s %8s %8s %8s %8s\n", "style", "bars", "step", "target", "feedback",
           "sets", "move", "timers", "paint", "rest";
    for (s = 1; s <= 2; ++s)
      for (i = 1; i <= 3; ++i) {
        k = styles[s] " " counts[i]; rest = 0;
        for (p = 1; p <= 7; ++p) { m[p] = median(substr(parts[k, p], 2)); if (p > 1) rest += m[p]; }
        printf "%-8s %5d %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", styles[s], counts[i], m[1], m[2], m[3],
               m[4], m[5], m[6], m[7], m[1] - rest;
      }
    print "target = the drop target under the pointer; feedback = the outline drawn; sets = the marker";
    print "sets kept (their target, windows made, shown, hidden); move = the floating frame moved";
    print "(marker style); timers = the fade steps and hover polls a step lets run; paint = paints";
    print "pumped; rest = what these leave (the pointer set, the moves taken, the rest of the step).";
  }' <<<"$out"
