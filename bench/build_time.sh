#!/usr/bin/env bash
# Times what a fresh machine builds for the test command, without the
# compiler cache, each flavour in a temporary build folder of its own, and
# prints each figure beside its target:
#   - the x86_64 debug build with its tests and the i686 release build:
#     wall time and core-seconds (user + system time of every process of the
#     build), and how much of the test command's limit they leave for
#     installing and for running the tests;
#   - one library source edited: the rebuild and relink of the debug tree.
# A build that fails prints the end of its log and ends the script with an
# error.
#
#   bench/build_time.sh [--cores LIST]
#
# --cores LIST holds every build to those cores (taskset -c LIST), e.g.
# --cores 0,1 for the two-core limit; without it the builds use every core.
# VANTREX_UNITY_BATCH=<n> in the environment builds with batches of n sources
# (1: every source alone, to compare with the batches).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

cores=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --cores) cores=$2; shift 2 ;;
    *) echo "build_time.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

scripts/setup.sh

run=()
if [[ -n $cores ]]; then
  run=(taskset -c "$cores")
fi
ncores=$("${run[@]}" nproc)
# The limits of the whole test command, in seconds, on 8 and on 2 cores.
if (( ncores <= 2 )); then
  limit=2400
else
  limit=600
fi

mkdir -p build
tmp=$(mktemp -d "$ROOT/build/build-time.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export CCACHE_DISABLE=1

# timed_build NAME FLAVOUR [cmake build arguments...]: builds FLAVOUR in
# $tmp/NAME and sets wall (s), cpu (core-s), calls (compiler calls) and
# warnings.
timed_build() {
  local name=$1 flavour=$2 dir=$tmp/$1 start end
  shift 2
  start=$(date +%s.%N)
  if ! /usr/bin/time -f '%U %S' -o "$dir.cpu" "${run[@]}" \
      env VANTREX_FLAVOUR_DIR="$dir" scripts/build.sh "$flavour" "$@" \
      >"$dir.log" 2>&1; then
    tail -n 60 "$dir.log" >&2
    echo "build_time.sh: FAILED: the $flavour build did not build (the end of its log is above)" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
  cpu=$(awk 'END { printf "%.0f", $1 + $2 }' "$dir.cpu")
  calls=$(grep -c 'Building \(CXX\|C\|RC\) object\|Precompiling' "$dir.log" || true)
  warnings=$(grep -c 'warning:' "$dir.log" || true)
}

mins() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }

echo "build_time.sh: $ncores cores${cores:+ ($cores)}, no compiler cache, batches of ${VANTREX_UNITY_BATCH:-16} sources, $(nproc --all) cores on the machine, load $(cut -d' ' -f1-3 /proc/loadavg)"

timed_build x64-debug x64-debug
debug_wall=$wall debug_cpu=$cpu
printf '%-34s %8s wall %8s core-s %5s compiler calls %3s warnings\n' \
  "x64-debug with the tests" "$(mins "$wall")" "$cpu" "$calls" "$warnings"

timed_build i686-release i686-release
release_wall=$wall release_cpu=$cpu
printf '%-34s %8s wall %8s core-s %5s compiler calls %3s warnings\n' \
  "i686-release" "$(mins "$wall")" "$cpu" "$calls" "$warnings"

total=$(( debug_wall + release_wall ))
total_cpu=$(( debug_cpu + release_cpu ))
printf '%-34s %8s wall %8s core-s  target: the whole ./test.sh at most %s on %s cores; %s left for installing and the tests\n' \
  "both builds" "$(mins "$total")" "$total_cpu" "$(mins "$limit")" "$ncores" "$(mins $(( limit - total )))"

# One library source edited: its object, its library and every program that
# links the library are made again.
touch uilib/foundation/CExtBitmapDraw.cpp
timed_build x64-debug x64-debug
printf '%-34s %8s wall %8s core-s  target: under 1 minute on 8 cores\n' \
  "one library source edited" "${wall} s" "$cpu"

if (( total > limit )); then
  echo "build_time.sh: the builds alone take longer than the whole test command may" >&2
fi
