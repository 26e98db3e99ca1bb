#!/usr/bin/env bash
# Runs the whole test suite several times in each of three conditions and
# counts the passing runs: the machine as it is, every core under full load
# (stress-ng, started here and stopped after each run) and the run held to
# two cores (taskset). A test that waits for time instead of for the state it
# needs fails in one of them.
#
#   scripts/test-conditions.sh [runs per condition] [ctest arguments...]
#
# Logs go to build/conditions/<condition>-<n>.log.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
runs=${1:-3}
shift || true

scripts/setup.sh stress-ng

# Build once, outside the timed conditions.
./test.sh -N >/dev/null || { echo "conditions: the build failed" >&2; exit 1; }

mkdir -p build/conditions
stress_pid=""
stop_stress() {
  [[ -n $stress_pid ]] || return 0
  kill "$stress_pid" 2>/dev/null || true
  wait "$stress_pid" 2>/dev/null || true
  stress_pid=""
}
trap stop_stress EXIT

failed=0
for condition in quiet loaded two-cores; do
  passed=0
  for ((n = 1; n <= runs; n++)); do
    log=build/conditions/$condition-$n.log
    case $condition in
      quiet) ./test.sh "$@" >"$log" 2>&1 ;;
      loaded)
        stress-ng --cpu "$(nproc)" --quiet >/dev/null 2>&1 &
        stress_pid=$!
        ./test.sh "$@" >"$log" 2>&1
        rc=$?
        stop_stress
        (exit $rc) ;;
      two-cores) VANTREX_TEST_JOBS=2 taskset -c 0,1 ./test.sh "$@" >"$log" 2>&1 ;;
    esac
    if [[ $? -eq 0 ]]; then
      passed=$((passed + 1))
    else
      failed=1
      echo "conditions: $condition run $n failed:"
      grep -E '^\[  FAILED  \]|\*\*\*Failed|\*\*\*Timeout|Exception' "$log" | sort -u | head -20
    fi
  done
  echo "conditions: $condition: $passed of $runs runs passed"
done
exit $failed
