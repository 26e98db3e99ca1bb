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
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
cd "$ROOT"

scripts/setup.sh

name=${VANTREX_BUILD_NAME:-}
if [[ -n "$name" ]]; then
  dir=build/$name
  VANTREX_FLAVOUR_DIR=$dir scripts/build.sh x64-debug
  export VANTREX_WINEPREFIX=$ROOT/$dir/wineprefix
else
  dir=build/x64-debug
  scripts/build.sh x64-debug
  scripts/build.sh i686-release
fi

# A test program under Wine with its display takes up to about 1.5 GB.
jobs=${VANTREX_TEST_JOBS:-}
if [[ -z $jobs ]]; then
  jobs=$(nproc)
  mem_jobs=$(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1500000 ))
  (( mem_jobs < jobs )) && jobs=$mem_jobs
  (( jobs < 1 )) && jobs=1
fi

source scripts/wine-env.sh
export VANTREX_TEST_PREFIXES=$ROOT/$dir/testprefixes
# The display and the servers go whatever ends the run; a signal ends it
# through the EXIT trap too.
trap 'wine_env_reap "$VANTREX_TEST_PREFIXES"; wine_env_stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
# The run's own prefix is made (or found) once, held for the whole run so
# that a second run of the same build waits, and settled as the template
# every test program's prefix is copied from.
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
exit $rc
