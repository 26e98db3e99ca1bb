#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 program and runs it under
# 64-bit Wine on the current X display (a virtual one when there is none).
#
#   ./run.sh                      run the program
#   ./run.sh --screenshot FILE    save a PNG of its main window, then close it
#   ./run.sh --gallery DIR        draw every painter element of every look into
#                                 one PNG sheet per look in DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
cd "$ROOT"

shot=""
gallery=""
if [[ "${1:-}" == --screenshot ]]; then
  shot=${2:?"--screenshot needs a file name"}
  [[ $shot = /* ]] || shot=$PWD/$shot
elif [[ "${1:-}" == --gallery ]]; then
  gallery=${2:?"--gallery needs a folder"}
  [[ $gallery = /* ]] || gallery=$PWD/$gallery
  mkdir -p "$gallery"
fi

scripts/setup.sh
scripts/build.sh x64-release >/dev/null

source scripts/wine-env.sh
trap wine_env_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
wine_env_start
dir=build/x64-release
program=$(winepath_w "$ROOT/$dir/app/Zandrelquist.exe")
if [[ -n "$gallery" ]]; then
  $WINE "$ROOT/$dir/tools/gallery/gallery.exe" "$(winepath_w "$gallery")"
  echo "run: sheets saved in $gallery"
elif [[ -n "$shot" ]]; then
  $WINE "$ROOT/$dir/tools/screenshot/screenshot.exe" "$(winepath_w "$shot")" "$program"
  echo "run: saved $shot"
else
  $WINE "$program"
fi
