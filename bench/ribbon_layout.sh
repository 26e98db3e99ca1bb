#!/usr/bin/env bash
# Relayout of a ribbon page while the frame's edge is dragged
# (bench_ribbon_layout, under Wine): a page of 8 tab pages, each with 6 groups
# of 8 buttons, laid out at every width from 300 to 1,600 pixels in steps of
# 20, in the classic and Office 2007 looks. Prints the time of one layout as
# a share of a 60 Hz frame (16.67 ms); the target is at most 0.25.
# Then the whole ribbon bar with the same pages in a skinned frame, its
# caption holding the File button and the quick access buttons, sized to the
# same widths and repainted with its non-client area at each step: the time
# of one step as a share of a frame (target at most 0.5) and as a multiple of
# the same step of the skinned frame without a ribbon (target at most 1.5).
# A third table, the floor, gives the same step for a plain frame and for a
# skinned frame, both without a ribbon: what the bar's step cannot go below.
# It has no target. Each line names its targets and whether they were met;
# fails when any table, or the floor of a bar's look, has no figure.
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
  if ! run=$($WINE "$dir/bench/bench_ribbon_layout.exe" ribbon_); then
    printf '%s\n' "$run"
    echo "ribbon_layout.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: ribbon_layout/<look>, ribbon_bar/<look> or ribbon_bar_floor/<case>
# followed by <time> us (one call: 66 widths); keep each best.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^ribbon_(layout|bar|bar_floor)\// && match($0, /[0-9.]+ us/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    if (!(name in best) || t < best[name]) best[name] = t;
    if (!(name in seen)) { seen[name] = 1; names[++nn] = name }
  }
  function verdict(value, limit, what) {
    return sprintf("%s <= %s: %s", what, limit, value <= limit + 0 ? "met" : "MISSED");
  }
  # One line per case: the time of one layout or step, its share of a frame
  # and, for the bar, its multiple of the skinned frame without a ribbon in
  # the same look; each figure with a target names it and whether it was met.
  function table(prefix, title, unit, target,    i, n, l, per, share, floor, fl, line) {
    n = 0;
    for (i = 1; i <= nn; ++i) {
      if (index(names[i], prefix) != 1) continue;
      if (n++ == 0) {
        printf "%-34s %14s %8s", title, unit, "share";
        if (prefix == "ribbon_bar/") printf " %8s", "x floor";
        printf "  %s\n", "target";
      }
      l = substr(names[i], length(prefix) + 1);
      per = best[names[i]] / widths;
      share = per / frame;
      line = sprintf("%-34s %14.1f %8.3f", l, per, share);
      if (prefix == "ribbon_bar/") {
        fl = "ribbon_bar_floor/skinned " l;
        if (!(fl in best) || best[fl] <= 0) {
          printf "ribbon_layout.sh: FAILED: no skinned frame floor for %s\n", l > "/dev/stderr";
          failed = 1;
          floor = -1;
        } else {
          floor = best[names[i]] / best[fl];
        }
        line = line sprintf(" %8s", floor < 0 ? "-" : sprintf("%.2f", floor));
        line = line "  " verdict(share, target, "share");
        if (floor >= 0) line = line "; " verdict(floor, 1.5, "x floor");
      } else if (target > 0) {
        line = line "  " verdict(share, target, "share");
      } else {
        line = line "  no target (the floor of the bar table)";
      }
      print line;
    }
    if (n == 0) { printf "ribbon_layout.sh: FAILED: no figure for %s\n", prefix > "/dev/stderr"; failed = 1; return }
    if (prefix == "ribbon_bar/")
      print "share = time of one step / 16.67 ms; x floor = the step / the same step of the skinned frame without a ribbon (floor table); best of the runs.\n";
    else
      printf "share = time of one %s / 16.67 ms; best of the runs.\n\n", (prefix == "ribbon_layout/" ? "layout" : "step");
  }
  END {
    widths = (1600 - 300) / 20 + 1;
    frame = 1e6 / 60;
    table("ribbon_layout/", "page: look", "per layout us", 0.25);
    table("ribbon_bar/", "bar in its frame: look", "per step us", 0.5);
    table("ribbon_bar_floor/", "floor: frame without bar", "per step us", 0);
    if (failed) exit 1;
  }' <<<"$out"
