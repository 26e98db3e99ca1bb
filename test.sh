#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 debug build with its tests and
# the i686 release build (compile and link only: 32-bit code cannot run
# here), then runs every test under Wine on a virtual display through ctest.
#
#   ./test.sh [ctest arguments...]      e.g. ./test.sh -R classlib
#
# VANTREX_BUILD_NAME=<name> builds and tests in build/<name> with its own
# Wine prefix and display, so several builds can run side by side; it skips
# the i686 build.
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

source scripts/wine-env.sh
# The display and the server go whatever ends the run; a signal ends it
# through the EXIT trap too.
trap wine_env_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
wine_env_start --virtual
set +e
# ctest's summary line is held back and printed last.
ctest --test-dir "$dir" --output-on-failure --no-tests=error "$@" 2>&1 |
  awk '/tests passed, .* tests failed out of/ { summary = $0; next }
       /^Total Test time/ { next }
       { print; fflush() }
       END { if (summary != "") print summary }'
rc=${PIPESTATUS[0]}
exit $rc
