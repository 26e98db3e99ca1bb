#!/usr/bin/env bash
# Times the whole test command as a fresh machine runs it: a clone of the
# committed head in a temporary folder, no compiler cache, no build folder,
# no Wine prefix. Prints the wall time of each stage the command reports and
# of the whole beside its limit, and ends with an error when the command
# fails (the end of its log is printed) or takes longer than the limit.
# Installing the packages is not timed: they are on this machine already.
#
#   bench/test_command_time.sh [--cores LIST]
#
# --cores LIST holds the whole command to those cores (taskset -c LIST),
# e.g. --cores 0,1 for the two-core limit.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

cores=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --cores) cores=$2; shift 2 ;;
    *) echo "test_command_time.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

scripts/setup.sh

run=()
[[ -n $cores ]] && run=(taskset -c "$cores")
ncores=$("${run[@]}" nproc)
if (( ncores <= 2 )); then limit=2400; else limit=600; fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/test-command.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# From the repository itself, so that a worktree's head is found too.
git clone -q --no-checkout "$(cd "$(git rev-parse --git-common-dir)" && pwd)" "$tmp/clone"
git -C "$tmp/clone" checkout -q "$(git rev-parse HEAD)"

echo "test_command_time.sh: $(git rev-parse --short HEAD), $ncores cores${cores:+ ($cores)}, no compiler cache, $(nproc --all) cores on the machine, load $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
set +e
(cd "$tmp/clone" && CCACHE_DISABLE=1 "${run[@]}" ./test.sh) >"$tmp/log" 2>&1
rc=$?
set -e
wall=$(( $(date +%s) - start ))
mkdir -p "$ROOT/build"
cp "$tmp/log" "$ROOT/build/test-command-time.log"

grep -E '^test\.sh: .*\([0-9]+ s\)$' "$tmp/log" || true
grep -E 'tests passed, .* tests failed out of' "$tmp/log" || true
mins() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }
printf 'the whole ./test.sh: %s wall (%s s); limit %s on %s cores, installing not included\n' \
  "$(mins "$wall")" "$wall" "$(mins "$limit")" "$ncores"
if (( rc != 0 )); then
  tail -n 60 "$tmp/log" >&2
  echo "test_command_time.sh: FAILED: ./test.sh ended with $rc (the end of its log is above)" >&2
  exit 1
fi
if (( wall > limit )); then
  echo "test_command_time.sh: over the limit" >&2
  exit 1
fi
