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
#
# A test program runs on a processor of its own where one is free: the
# program, its Wine server and its display are held to it, for as long as
# it runs, by a lock in ${TMPDIR:-/tmp}/vantrex-processors that every run on
# the machine shares. Each call of a window function is a request to the Wine
# server and an answer; passed between processes on one processor they cost
# much less than when each wakes another processor, and the tests ran a
# fifth faster (README, "How long it takes"). Where every processor it may
# use is taken, the program runs wherever the system puts it.
ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${VANTREX_TEST_PREFIXES:-} ]]; then
  source "$ROOT/scripts/wine-env.sh"
  exec $WINE "$@"
fi

# The processors this process may run on, one per line ("0-3,6" is 0 1 2 3 6).
allowed_processors() {
  local list range
  list=$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)
  for range in ${list//,/ }; do
    seq "${range%-*}" "${range#*-}"
  done
}

hold_free_processor() {
  local dir=${TMPDIR:-/tmp}/vantrex-processors cpu
  mkdir -p "$dir" 2>/dev/null || return 0
  for cpu in $(allowed_processors); do
    # Held open by this script and everything it starts, so the lock lasts
    # until the program, its server and its display have ended.
    exec {lock_fd}>>"$dir/$cpu.lock" || continue
    if flock -n "$lock_fd" && taskset -pc "$cpu" $$ >/dev/null 2>&1; then
      return 0
    fi
    exec {lock_fd}>&-
  done
}

name=${VANTREX_TEST_NAME:-$(basename "$1" .exe)}
export VANTREX_WINEPREFIX=$VANTREX_TEST_PREFIXES/$name
source "$ROOT/scripts/wine-env.sh"
trap wine_env_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
hold_free_processor
wine_env_start --virtual
# In the background, so that a signal ends the wait at once and the EXIT trap
# stops the server, which ends the program with it.
$WINE "$@" &
wait $!
