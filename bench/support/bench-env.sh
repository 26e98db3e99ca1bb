# Sourced by the benchmark scripts, which run from the repository's root
# with ROOT set to it:
#   bench_build DIR TARGET   installs what is missing, configures a release
#                            build in DIR once and builds TARGET, showing the
#                            build's output only when it fails
#   bench_wine_start DIR     starts Wine with a prefix of DIR's own on a
#                            virtual display; the caller's traps stop it
#                            (wine_env_stop)

bench_build() {
  local dir=$1 target=$2 log
  scripts/setup.sh
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    local generator="Unix Makefiles"
    command -v ninja >/dev/null && generator=Ninja
    cmake -S . -B "$dir" -G "$generator" \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-x86_64-w64-mingw32.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVANTREX_TESTS=ON >/dev/null
  fi
  log=$(mktemp)
  if ! cmake --build "$dir" --parallel "$(nproc)" --target "$target" >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "$(basename "$0"): the benchmark did not build" >&2
    return 1
  fi
  rm -f "$log"
}

bench_wine_start() {
  export VANTREX_WINEPREFIX=$ROOT/$1/wineprefix
  source scripts/wine-env.sh
  wine_env_start --virtual
}
