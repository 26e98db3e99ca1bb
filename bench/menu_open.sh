#!/usr/bin/env bash
# Times opening a popup menu of 30 and of 300 commands (the tracking call,
# the menu shown and painted, closed again; bench_menu_open, under Wine) in
# every look, the library's menu built from a command tree with the update
# pass and no animation, against the platform's popup menu with the same
# items in the same run, and prints ratio = our time / platform time per look
# and size (below 1: the library is faster; the target is 2 or less). The
# "bar" columns time Alt+F opening the File menu of a frame's menu: from the
# menu bar, against the platform's own menu bar of the same menu.
#
#   bench/menu_open.sh [runs]      best of <runs> runs each (default 3)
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
# Lines: menu_open/<look or platform>/<size>   <time> us; keep each best.
awk '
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
    if (!(("platform" SUBSEP 30) in best) || !(("platform" SUBSEP 300) in best) ||
        !(("platform" SUBSEP "bar") in best)) {
      print "menu_open.sh: no figure: the benchmark reported no platform times" > "/dev/stderr";
      exit 1;
    }
    printf "%-26s %12s %8s %12s %8s %12s %8s\n", "look", "30 items us", "ratio",
           "300 items us", "ratio", "bar Alt+F us", "ratio";
    printf "%-26s %12.1f %8s %12.1f %8s %12.1f %8s\n", "platform", best["platform" SUBSEP 30], "",
           best["platform" SUBSEP 300], "", best["platform" SUBSEP "bar"], "";
    worst = 0;
    for (i = 1; i <= nl; ++i) {
      l = looks[i];
      r30 = best[l SUBSEP 30] / best["platform" SUBSEP 30];
      r300 = best[l SUBSEP 300] / best["platform" SUBSEP 300];
      rbar = best[l SUBSEP "bar"] / best["platform" SUBSEP "bar"];
      printf "%-26s %12.1f %8.2f %12.1f %8.2f %12.1f %8.2f\n", l, best[l SUBSEP 30], r30,
             best[l SUBSEP 300], r300, best[l SUBSEP "bar"], rbar;
      if (r30 > worst) worst = r30;
      if (r300 > worst) worst = r300;
      if (rbar > worst) worst = rbar;
    }
    printf "ratio = our time / platform time; target 2 or less; worst %.2f; best of the runs.\n",
           worst;
  }' <<<"$out"
