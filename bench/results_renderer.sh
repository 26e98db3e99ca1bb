#!/usr/bin/env bash
# Times the program's own results renderer (read, lay out, paint the top and
# the middle) on a page of 1 MB and one of 20 MB in one run, under Wine, for
# two kinds of page (a long paragraph; the whole results page repeated), and
# prints per kind "ratio <kind> = time at 20 MB / time at 1 MB". A renderer
# linear in the page gives about 20; the target is a ratio of at most 25. A
# kind without its figure fails the run.
#
#   bench/results_renderer.sh [runs]     best of <runs> runs each (default 3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/results-renderer-bench
bench_build $dir bench_results_renderer
bench_wine_start $dir
trap wine_env_stop EXIT
out=$($WINE "$dir/bench/bench_results_renderer.exe" "$RUNS" | tr -d '\r') || status=$?
echo "$out"
for kind in "paragraphs" "repeated results pages"; do
  if ! grep -q "^ratio $kind = " <<<"$out"; then
    echo "results_renderer.sh: no figure for $kind" >&2
    exit 1
  fi
done
exit "${status:-0}"
