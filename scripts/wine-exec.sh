#!/usr/bin/env bash
# ctest's emulator: runs one Windows executable under 64-bit Wine.
#
# With VANTREX_TEST_PREFIXES set (test.sh sets it), each executable runs in a
# Wine prefix of its own, <folder>/<executable name> (<folder>/<test name>
# for a shard of a program, named by VANTREX_TEST_NAME), copied afresh from
# VANTREX_PREFIX_TEMPLATE, with a Wine server and a virtual display of its
# own, all stopped when it ends: test programs that run side by side share
# no registry, no window station and no real input queue. Without it, the
# executable runs in the environment the caller prepared.
ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${VANTREX_TEST_PREFIXES:-} ]]; then
  source "$ROOT/scripts/wine-env.sh"
  exec $WINE "$@"
fi

name=${VANTREX_TEST_NAME:-$(basename "$1" .exe)}
export VANTREX_WINEPREFIX=$VANTREX_TEST_PREFIXES/$name
source "$ROOT/scripts/wine-env.sh"
trap wine_env_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
wine_env_start --virtual
# In the background, so that a signal ends the wait at once and the EXIT trap
# stops the server, which ends the program with it.
$WINE "$@" &
wait $!
