#!/usr/bin/env bash
# Times one drag step of each of the sixteen colour picker models at
# 300 x 300 pixels (a new colour, then the paint into a 32-bit surface;
# bench_colour_pickers, under Wine) and, beside it, a paint with the cached
# pictures still valid, and prints each as a fraction of a 60 Hz frame
# (16,667 us). The target is a drag step of at most 0.5 frame for every
# model.
#
#   bench/colour_pickers.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/colour-pickers-bench
bench_build $dir bench_colour_pickers
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_colour_pickers.exe" colour_pickers/); then
    printf '%s\n' "$run"
    echo "colour_pickers.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: colour_pickers/<model>/<drag|paint>   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }
  /^colour_pickers\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    split(name, part, "/"); key = part[2] SUBSEP part[3];
    if (!(key in best) || t < best[key]) best[key] = t;
  }
  END {
    frame = 1e6 / 60;
    n = split("honeycomb hsl-mixer basic-hue roller rgb-cube rgb-mixer grey-mixer cmy-cube " \
              "cmy-mixer red green blue cyan magenta yellow comparison", models, " ");
    printf "%-12s %12s %8s %12s %8s\n", "model", "drag us", "frames", "paint us", "frames";
    bad = 0; worst = 0; over = 0;
    for (i = 1; i <= n; ++i) {
      m = models[i];
      d = best[m SUBSEP "drag"]; p = best[m SUBSEP "paint"];
      if (d <= 0 || p <= 0) { print "colour_pickers.sh: no figure for " m > "/dev/stderr"; bad = 1; continue; }
      note = (d / frame > 0.5) ? "  over the target" : "";
      printf "%-12s %12.1f %8.3f %12.1f %8.3f%s\n", m, d, d / frame, p, p / frame, note;
      if (d / frame > worst) worst = d / frame;
      if (d / frame > 0.5) ++over;
    }
    printf "frames = time / 16,667 us (one 60 Hz frame); target: a drag step of at most 0.5; worst %.3f, %d over; best of the runs.\n", worst, over;
    exit bad;
  }' <<<"$out"
