#!/usr/bin/env bash
# build.sh <x64-debug|x64-release|i686-release> [cmake build args...]
# Configures (once) and builds one flavour under build/<flavour>.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
flavour=$1; shift

case $flavour in
  x64-debug)    arch=x86_64; config=Debug;   tests=ON ;;
  x64-release)  arch=x86_64; config=Release; tests=OFF ;;
  i686-release) arch=i686;   config=Release; tests=OFF ;;
  *) echo "build.sh: unknown flavour $flavour" >&2; exit 2 ;;
esac

# Worktrees of the one repository share the compiler cache: paths inside the
# tree are hashed relative to it.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

dir=${VANTREX_FLAVOUR_DIR:-$ROOT/build/$flavour}
[[ $dir = /* ]] || dir=$ROOT/$dir
# VANTREX_UNITY_BATCH=<n> sets how many sources compile as one batch when
# the folder is first configured (1: each alone).
# Ninja where it is installed: a target's sources compile as soon as the
# precompiled header they use is there, not after every library the target
# links, so the cores are not left idle between the libraries and the test
# programs (a fresh build of the test programs: 247 s instead of 283).
# A folder keeps the generator it was first configured with.
if [[ ! -f $dir/CMakeCache.txt ]]; then
  generator="Unix Makefiles"
  command -v ninja >/dev/null && generator=Ninja
  cmake -S "$ROOT" -B "$dir" -G "$generator" \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-$arch-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=$config -DVANTREX_TESTS=$tests \
    ${VANTREX_UNITY_BATCH:+-DVANTREX_UNITY_BATCH=$VANTREX_UNITY_BATCH} >/dev/null
fi
# A target named in the arguments may be newer than the folder's makefiles:
# they are made again first when the build's files have changed (Ninja
# checks its own file before every build).
if [[ $# -gt 0 && -f $dir/Makefile ]]; then
  cmake --build "$dir" --target cmake_check_build_system >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" "$@"
