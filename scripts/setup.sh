#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# and those named as arguments (scripts/setup.sh stress-ng). Quiet and fast
# when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake make ninja-build ccache lld
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 mingw-w64-tools
  googletest
  wine wine64 fonts-wine
  xvfb xauth x11-utils xdotool
  imagemagick python3-pil
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
# Package lists may be stale on a fresh machine: refresh once, then install.
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
