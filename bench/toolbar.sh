#!/usr/bin/env bash
# Times laying out and painting a tool bar of 40 buttons (icons, texts,
# drop-down buttons, separators) at twenty widths (bench_toolbar, under Wine)
# in every look, against the platform's tool bar control with the same
# buttons and images in the same run, and prints per look ratio = our time /
# platform time (below 1: the library is faster) beside both times, with its
# target (2 or less) and whether it was met; a look or the platform without a
# figure fails the run.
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
# Lines: toolbar/<look or platform>   <time> us; keep each best. Every look
# of the benchmark must have a figure, and so must the platform.
looks="Office 2000|Office XP|Office 2003|Office 2003 classic|Studio 2005|Native XP|Office 2007 R1"
looks+="|Office 2007 R2 Luna Blue|Office 2007 R2 Silver|Office 2007 R2 Obsidian"
looks+="|Office 2007 R3 Luna Blue|Office 2007 R3 Silver|Office 2007 R3 Obsidian"
awk -v looklist="$looks" '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^toolbar\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    look = substr(name, 9);
    if (!(look in best) || t < best[look]) best[look] = t;
  }
  END {
    if (!("platform" in best) || best["platform"] <= 0) {
      print "toolbar.sh: FAILED: no figure: the benchmark reported no platform time" > "/dev/stderr";
      exit 1;
    }
    nl = split(looklist, looks, "|");
    printf "%-26s %12s %12s %8s  %s\n", "look", "ours us", "platform us", "ratio", "target";
    bad = 0; missed = 0;
    for (i = 1; i <= nl; ++i) {
      l = looks[i];
      if (!(l in best) || best[l] <= 0) {
        print "toolbar.sh: FAILED: no figure for the look " l > "/dev/stderr";
        bad = 1;
        continue;
      }
      r = best[l] / best["platform"];
      if (r > 2) ++missed;
      printf "%-26s %12.1f %12.1f %8.2f  %s\n", l, best[l], best["platform"], r,
             (r <= 2 ? "ratio <= 2: met" : "ratio <= 2: MISSED");
    }
    printf "us per 20 widths; ratio = our time / platform time in the same run; %d of %d looks missed; best of the runs.\n",
           missed, nl;
    exit bad;
  }' <<<"$out"
