#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 debug build with its tests and
# the i686 release build (compile and link only: 32-bit code cannot run
# here), then runs every test program under Wine through ctest, side by side,
# each in a Wine prefix and on a virtual display of its own.
#
#   ./test.sh [ctest arguments...]      e.g. ./test.sh -R uilib_grid_tests
#   GTEST_FILTER='Suite.Name*' ./test.sh -R uilib_grid_tests
#
# VANTREX_BUILD_NAME=<name> builds and tests in build/<name> with prefixes
# and displays of its own, so several builds can run side by side; it skips
# the i686 build. VANTREX_TEST_JOBS=<n> sets how many test programs run at
# once (by default one per core, as far as memory allows).
#
# Nothing waits for what it does not need: the run's Wine prefix is made
# while the test programs compile, and the rest of the debug build (the
# benchmarks and the tools) and then the i686 build compile while the tests
# run, at the lowest priority, so that the tests keep the processors they
# ask for. A build that fails fails the run, after the tests.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
cd "$ROOT"

scripts/setup.sh

name=${VANTREX_BUILD_NAME:-}
if [[ -n "$name" ]]; then
  dir=build/$name
  export VANTREX_FLAVOUR_DIR=$dir
  export VANTREX_WINEPREFIX=$ROOT/$dir/wineprefix
else
  dir=build/x64-debug
fi
mkdir -p "$dir"

source scripts/wine-env.sh
export VANTREX_TEST_PREFIXES=$ROOT/$dir/testprefixes
prefix_job="" rest_job=""
# Whatever ends the run stops the jobs it left running, the displays and the
# servers; a signal ends it through the EXIT trap too.
finish() {
  [[ -n $prefix_job ]] && kill "$prefix_job" 2>/dev/null && wait "$prefix_job" 2>/dev/null
  [[ -n $rest_job ]] && kill -- "-$rest_job" 2>/dev/null && wait "$rest_job" 2>/dev/null
  wine_env_reap "$VANTREX_TEST_PREFIXES"
  wine_env_stop
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The run's own prefix: made (or found) in a job of its own, with a display
# of its own, while the test programs compile. Making one takes about a
# minute, most of it waiting for Wine's services.
prefix_log=$dir/wineprefix-setup.log
(
  trap wine_env_stop EXIT
  trap 'exit 143' TERM
  wine_env_start --virtual
  wine_env_quiesce
) >"$prefix_log" 2>&1 &
prefix_job=$!

scripts/build.sh x64-debug --target vantrex_tests
echo "test.sh: the test programs are built ($SECONDS s)"

# In a session of its own, so that it goes as a whole, make and compilers
# too, when the run is stopped.
rest_log=$dir/rest-of-build.log
if [[ -z "$name" ]]; then
  setsid nice -n 19 bash -c 'scripts/build.sh x64-debug && scripts/build.sh i686-release' >"$rest_log" 2>&1 &
else
  setsid nice -n 19 scripts/build.sh x64-debug >"$rest_log" 2>&1 &
fi
rest_job=$!

if ! wait "$prefix_job"; then
  prefix_job=""
  cat "$prefix_log" >&2
  echo "test.sh: the Wine prefix could not be made (its log is above)" >&2
  exit 1
fi
prefix_job=""

# A test program under Wine with its display takes up to about 1.5 GB.
jobs=${VANTREX_TEST_JOBS:-}
if [[ -z $jobs ]]; then
  jobs=$(nproc)
  mem_jobs=$(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1500000 ))
  (( mem_jobs < jobs )) && jobs=$mem_jobs
  (( jobs < 1 )) && jobs=1
fi

# The run's prefix, made above, is held for the whole run so that a second
# run of the same build waits, and settled as the template every test
# program's prefix is copied from.
wine_env_start --virtual
wine_env_quiesce
export VANTREX_PREFIX_TEMPLATE=$WINEPREFIX
mkdir -p "$VANTREX_TEST_PREFIXES"
wine_env_reap "$VANTREX_TEST_PREFIXES"
set +e
# ctest's summary line is held back and printed last.
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" "$@" 2>&1 |
  awk '/tests passed, .* tests failed out of/ { summary = $0; next }
       /^Total Test time/ { next }
       { print; fflush() }
       END { if (summary != "") print summary }'
rc=${PIPESTATUS[0]}
echo "test.sh: the tests ran ($SECONDS s)"

wait "$rest_job"
rest_rc=$?
rest_job=""
if (( rest_rc != 0 )); then
  tail -n 60 "$rest_log" >&2
  echo "test.sh: the rest of the build failed (the end of $rest_log is above)" >&2
  (( rc == 0 )) && rc=$rest_rc
elif [[ -z "$name" ]]; then
  echo "test.sh: the benchmarks, the tools and the i686 release build are built ($SECONDS s)"
fi
exit $rc
