#!/usr/bin/env bash
# Times opening a popup menu of 30 and of 300 commands (the tracking call,
# the menu shown and painted, closed again; bench_menu_open, under Wine) in
# every look, the library's menu built from a command tree with the update
# pass and no animation, against the platform's popup menu with the same
# items in the same run, and prints ratio = our time / platform time per look
# and size (below 1: the library is faster; the target is 2 or less). The
# "bar" columns time Alt+F opening the File menu of a frame's menu: from the
# menu bar, against the platform's own menu bar of the same menu.
# The second table times the ribbon popups, opened as a press on their
# ribbon button opens them, painted with their children and closed (their
# fade-out off, as the menus above open without animation): "group 30" a
# collapsed group of 30 commands shown in its popup, against a platform menu
# of the 30 commands; "gallery 30" and "gallery 300" a gallery popup with 30
# or 300 gallery items above 3 commands, against a platform menu of the
# items, a separator and the 3 commands.
#
#   bench/menu_open.sh [runs]      best of <runs> runs each (default 3)
#
# The ribbon popups on 2026-12-14 06:46 UTC (release, x86_64 under Wine,
# best of 3, load average 4.0 to 6.0 on 8 cores), the lowest and highest
# ratio of the 13 looks: group 30 1.09 to 1.39 (platform 16.1 ms); gallery
# 30 1.57 to 1.90 (platform 16.9 ms; 2.17 to 2.92 before the gallery's
# layout measured each item once, was done before the popup's first paint,
# and menus shown without an effect painted their content straight instead
# of composing it through frame bitmaps); gallery 300 0.77 to 1.00
# (platform 40.2 ms). The same run: 30 items 0.79 to 1.22, 300 items 0.42
# to 0.56, bar 0.93 to 1.29.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/menu-open-bench
bench_build $dir bench_menu_open
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_menu_open.exe" menu_open/); then
    printf '%s\n' "$run"
    echo "menu_open.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: menu_open/<look or platform>/<column>   <time> us; keep each best.
# Two tables of three columns each; every look and the platform must have a
# figure in every column.
awk '
  BEGIN {
    ncol = split("30 300 bar group30 gallery30 gallery300", col, " ");
    split("30 items us|300 items us|bar Alt+F us|group 30 us|gallery 30 us|gallery 300 us", head, "|");
  }
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^menu_open\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    n = split(name, part, "/"); look = part[2]; size = part[3];
    key = look SUBSEP size;
    if (!(key in best) || t < best[key]) best[key] = t;
    if (look != "platform" && !(look in lseen)) { lseen[look] = 1; looks[++nl] = look }
  }
  END {
    for (c = 1; c <= ncol; ++c) {
      if (!(("platform" SUBSEP col[c]) in best)) {
        print "menu_open.sh: no figure: the benchmark reported no platform time for " col[c] > "/dev/stderr";
        exit 1;
      }
      for (i = 1; i <= nl; ++i)
        if (!((looks[i] SUBSEP col[c]) in best)) {
          print "menu_open.sh: no figure: the benchmark reported no time for " looks[i] " " col[c] > "/dev/stderr";
          exit 1;
        }
    }
    if (nl == 0) { print "menu_open.sh: no figure: the benchmark reported no look" > "/dev/stderr"; exit 1 }
    worst = 0;
    for (first = 1; first <= ncol; first += 3) {
      if (first > 1) printf "\n";
      printf "%-26s", "look";
      for (c = first; c < first + 3; ++c) printf " %14s %8s", head[c], "ratio";
      printf "\n%-26s", "platform";
      for (c = first; c < first + 3; ++c) printf " %14.1f %8s", best["platform" SUBSEP col[c]], "";
      printf "\n";
      for (i = 1; i <= nl; ++i) {
        l = looks[i];
        printf "%-26s", l;
        for (c = first; c < first + 3; ++c) {
          r = best[l SUBSEP col[c]] / best["platform" SUBSEP col[c]];
          printf " %14.1f %8.2f", best[l SUBSEP col[c]], r;
          if (r > worst) worst = r;
        }
        printf "\n";
      }
    }
    printf "ratio = our time / platform time; target 2 or less; worst %.2f; best of the runs.\n",
           worst;
  }' <<<"$out"
