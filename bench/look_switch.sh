#!/usr/bin/env bash
# Times a look switch in the composed showcase (bench_look_switch, under
# Wine): both frames shown, the docking frame in front with its floating
# pane, the ribbon frame behind it; the View > Look command sent as its menu
# item sends it, and the time taken until the screen shows both frames whole
# in the new look (equal, pixel for pixel, to the picture the program settled
# on after the same switch before the timing). Pairs: Office 2000 and each
# Office 2007 look, both ways. Beside each switch, timed in turns with it in
# the same run, the floor: the docking frame's own resize (80 pixels
# narrower) in the look the switch ends in, until that shows whole too.
# One line per pair: both times (best of the runs), ratio = switch / resize
# timed in turns with it (the median of the runs), and the target (a switch
# under half a second) with whether it was met. A pair without a figure
# fails the run.
#
# A screen that never shows the new look whole fails the run and leaves the
# picture waited for and the screen's in build/look-switch-bench.
#
#   bench/look_switch.sh [runs]      <runs> runs (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/look-switch-bench
bench_build $dir bench_look_switch
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  # In the build folder: a screen that never shows a look whole leaves its
  # pictures there.
  if ! run=$(cd "$dir" && $WINE bench/bench_look_switch.exe look_switch/); then
    printf '%s\n' "$run"
    echo "look_switch.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: look_switch/<from> to <to>/switch   <time> us, then the same pair's
# /resize line timed in turns with it; keep each best and each run's ratio.
pairs=""
for look in R1 "R2 Luna Blue" "R2 Silver" "R2 Obsidian" "R3 Luna Blue" "R3 Silver" "R3 Obsidian"; do
  pairs+="Office 2000 to $look|$look to Office 2000|"
done
awk -v pairlist="${pairs%|}" '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^look_switch\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    split(name, part, "/"); pair = part[2]; kind = part[3];
    key = pair SUBSEP kind;
    if (!(key in best) || t < best[key]) best[key] = t;
    if (kind == "switch") { pending = pair; pendingTime = t; next; }
    if (kind == "resize" && pending == pair && t > 0) ratios[pair] = ratios[pair] " " pendingTime / t;
    pending = "";
  }
  function median(list,    v, n, i, j, x) {
    n = split(list, v, " ");
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { x = v[j]; v[j] = v[j - 1]; v[j - 1] = x; }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2;
  }
  END {
    n = split(pairlist, pairs, "|");
    bad = 0; missed = 0;
    printf "%-34s %11s %11s %7s  %s\n", "switch", "switch ms", "resize ms", "ratio", "target";
    for (i = 1; i <= n; ++i) {
      p = pairs[i]; s = best[p SUBSEP "switch"]; r = best[p SUBSEP "resize"];
      if (s <= 0 || r <= 0 || ratios[p] == "") {
        print "look_switch.sh: FAILED: no figure for " p > "/dev/stderr";
        bad = 1;
        continue;
      }
      ok = s < 500000;
      if (!ok) ++missed;
      printf "%-34s %11.1f %11.1f %7.2f  %s\n", p, s / 1000, r / 1000, median(ratios[p]),
             ok ? "under 500 ms: met" : "under 500 ms: MISSED";
    }
    printf "\ntimes: best of the runs; ratio = the switch / the resize timed in turns with it, the median of the runs; %d of %d pairs missed.\n",
           missed, n;
    exit bad;
  }' <<<"$out"
