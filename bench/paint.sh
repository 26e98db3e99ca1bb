#!/usr/bin/env bash
# Times the classic looks' painting of push buttons, check boxes, radio
# buttons, caption buttons and edit and combo frames (bench_paint, under
# Wine) against the platform's own drawing of the nearest element on the
# same 32-bpp surface, in the same run, and prints ratio = our time /
# platform time (below 1: the library is faster; the target is 2 or less).
#
#   bench/paint.sh [runs]      best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/paint-bench
bench_build $dir bench_paint
bench_wine_start $dir
trap wine_env_stop EXIT

out=$(for _ in $(seq "$RUNS"); do $WINE "$dir/bench/bench_paint.exe" paint/; done)
# Lines: paint/<look or platform>/<element>   <time> us; keep each best.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  /^paint\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    split(name, part, "/"); look = part[2]; element = part[3];
    key = look SUBSEP element;
    if (!(key in best) || t < best[key]) best[key] = t;
    if (!(element in seen)) { seen[element] = 1; elements[++ne] = element }
    if (look != "platform" && !(look in lseen)) { lseen[look] = 1; looks[++nl] = look }
  }
  END {
    printf "%-22s %12s", "element", "platform us";
    for (i = 1; i <= nl; ++i) printf " %20s", looks[i];
    printf "\n";
    for (e = 1; e <= ne; ++e) {
      el = elements[e]; ref = best["platform" SUBSEP el];
      printf "%-22s %12.1f", el, ref;
      for (i = 1; i <= nl; ++i) printf " %20.2f", best[looks[i] SUBSEP el] / ref;
      printf "\n";
    }
    print "ratio = our time / platform time for 100 paints; best of the runs."
  }' <<<"$out"
