#!/usr/bin/env bash
# Hunts the tests that fail now and then: runs every test program many
# times side by side on a busy machine and prints each test that failed, how
# often, its first message and the log and shuffle seed to run it again.
#
#   scripts/flake-hunt.sh [--runs N] [--jobs J] [--cores LIST] [--load]
#                         [--repeat K] [ctest arguments...]
#
#   --runs N     runs of every test program (ctest entry: a program or one of
#                its shards), each a process of its own with its tests in a
#                shuffled order (default 10)
#   --jobs J     processes at a time (default: twice the processors the hunt
#                may use, so that the machine is overloaded by the tests
#                themselves)
#   --cores LIST the processors the hunt may use (taskset), e.g. 0,1
#   --load       also keeps every processor it may use busy with stress-ng
#   --repeat K   runs each program's tests K times inside each process
#                (GoogleTest's repeat; default 1); each failing repeat
#                counts, and the run's deadline is ctest's for the program,
#                K times over
#   ctest arguments choose the programs, e.g. -R showcase_tests
#
# The two conditions a test must pass in, as the README gives them:
#   scripts/flake-hunt.sh --runs 10             # twice as many programs as cores
#   scripts/flake-hunt.sh --runs 3 --cores 0,1  # two cores
#
# A failed run is never run again: the hunt counts failures, it does not
# hide them. A run that outlives its deadline fails the test it was in.
# Logs of failed runs go to build/<build>/flake-hunt/. The hunt uses the test
# build (build/x64-debug, or build/$VANTREX_BUILD_NAME), builds it first, and
# has prefixes of its own, so it may run beside ./test.sh of another build
# but not of the same one.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

runs=10 jobs="" cores="" load="" repeat=1
ctest_args=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --load) load=1; shift ;;
    --repeat) repeat=$2; shift 2 ;;
    -h|--help) sed -n '2,32p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) ctest_args+=("$1"); shift ;;
  esac
done

if [[ -n $cores ]]; then
  # Everything after this, the build included, runs on those processors.
  exec taskset -c "$cores" "$0" --runs "$runs" ${jobs:+--jobs "$jobs"} ${load:+--load} \
    --repeat "$repeat" "${ctest_args[@]}"
fi

scripts/setup.sh ${load:+stress-ng}

name=${VANTREX_BUILD_NAME:-x64-debug}
dir=build/$name
[[ -n ${VANTREX_BUILD_NAME:-} ]] && export VANTREX_FLAVOUR_DIR=$dir VANTREX_WINEPREFIX=$ROOT/$dir/wineprefix
scripts/build.sh x64-debug --target vantrex_tests

processors=$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)
count=0
for range in ${processors//,/ }; do
  count=$((count + ${range#*-} - ${range%-*} + 1))
done
[[ -n $jobs ]] || jobs=$((2 * count))

source scripts/wine-env.sh
export VANTREX_TEST_PREFIXES=$ROOT/$dir/huntprefixes
stress_pid=""
finish() {
  [[ -n $stress_pid ]] && kill "$stress_pid" 2>/dev/null && wait "$stress_pid" 2>/dev/null
  wine_env_reap "$VANTREX_TEST_PREFIXES"
  wine_env_stop
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The build's prefix, settled, is the template every run's prefix is copied
# from (as in ./test.sh).
wine_env_start --virtual
wine_env_quiesce
export VANTREX_PREFIX_TEMPLATE=$WINEPREFIX
mkdir -p "$VANTREX_TEST_PREFIXES"
wine_env_reap "$VANTREX_TEST_PREFIXES"

echo "flake hunt: processors $processors, $jobs test programs at a time${load:+, every processor loaded by stress-ng}"
if [[ -n $load ]]; then
  stress-ng --cpu "$count" --quiet >/dev/null 2>&1 &
  stress_pid=$!
fi
logs=$dir/flake-hunt
rm -rf "$logs"
python3 scripts/flake_hunt.py "$dir" "$logs" "$runs" "$jobs" "$repeat" "${ctest_args[@]}"
