#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 program and runs it under
# 64-bit Wine on the current X display (a virtual one when there is none).
#
#   ./run.sh                      run the program
#   ./run.sh --screenshot FILE    save a PNG of its main window, then close it
#   ./run.sh --gallery DIR        draw every painter element of every look into
#                                 one PNG sheet per look in DIR
#   ./run.sh --showcase           run the showcase: the library's frames, bars,
#                                 panes, grids and ribbon (View > Look changes
#                                 the look)
#   ./run.sh --showcase --screenshots DIR
#                                 save the showcase's frames in every look in DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
cd "$ROOT"

shot=""
gallery=""
showcase=""
showcase_shots=""
if [[ "${1:-}" == --screenshot ]]; then
  shot=${2:?"--screenshot needs a file name"}
  [[ $shot = /* ]] || shot=$PWD/$shot
elif [[ "${1:-}" == --gallery ]]; then
  gallery=${2:?"--gallery needs a folder"}
  [[ $gallery = /* ]] || gallery=$PWD/$gallery
  mkdir -p "$gallery"
elif [[ "${1:-}" == --showcase ]]; then
  showcase=1
  if [[ "${2:-}" == --screenshots ]]; then
    showcase_shots=${3:?"--screenshots needs a folder"}
    [[ $showcase_shots = /* ]] || showcase_shots=$PWD/$showcase_shots
    mkdir -p "$showcase_shots"
  fi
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
if [[ -n "$showcase" && -n "$showcase_shots" ]]; then
  $WINE "$ROOT/$dir/tools/showcase/showcase.exe" --screenshots "$(winepath_w "$showcase_shots")"
  echo "run: pictures saved in $showcase_shots"
elif [[ -n "$showcase" ]]; then
  $WINE "$ROOT/$dir/tools/showcase/showcase.exe"
elif [[ -n "$gallery" ]]; then
  $WINE "$ROOT/$dir/tools/gallery/gallery.exe" "$(winepath_w "$gallery")"
  echo "run: sheets saved in $gallery"
elif [[ -n "$shot" ]]; then
  $WINE "$ROOT/$dir/tools/screenshot/screenshot.exe" "$(winepath_w "$shot")" "$program"
  echo "run: saved $shot"
else
  $WINE "$program"
fi
