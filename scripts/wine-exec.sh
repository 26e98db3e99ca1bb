#!/usr/bin/env bash
# ctest's emulator: runs one Windows executable under 64-bit Wine, in the
# environment test.sh prepared (prefix, display, wineserver).
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/wine-env.sh"
exec $WINE "$@"
