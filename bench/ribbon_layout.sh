#!/usr/bin/env bash
# Relayout of a ribbon page while the frame's edge is dragged
# (bench_ribbon_layout, under Wine): a page of 8 tab pages, each with 6 groups
# of 8 buttons, laid out at every width from 300 to 1,600 pixels in steps of
# 20, in the classic and Office 2007 looks. Prints the time of one layout as
# a share of a 60 Hz frame (16.67 ms); the target is at most 0.25.
# Then the whole ribbon bar with the same pages in a skinned frame, its
# caption holding the File button and the quick access buttons, sized to the
# same widths and repainted with its non-client area at each step: the time
# of one step as a share of a frame (target at most 0.5) and as a multiple of
# the same step of the skinned frame without a ribbon (target at most 1.5),
# the two timed in turns within each run and the median of the runs given:
# the machine's speed drifts within seconds, and a bar's best and a floor's
# best from runs minutes apart would compare two speeds.
# A third table, the floor, gives the same step for a plain frame and for a
# skinned frame, both without a ribbon: what the bar's step cannot go below.
# It has no target.
# Beside the steady figures of the page and the bar stands the first sweep of
# a fresh process (the cold cost a person meets on the first drag, after the
# page or the shown frame is made): one process per case and run, the median
# of the runs, held to the same targets. Each line names its targets and whether they were met;
# fails when any table, or the floor of a bar's look, has no figure.
#
#   bench/ribbon_layout.sh [runs]      <runs> runs (default 5): best times, median multiples
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-5}
source bench/support/bench-env.sh

dir=build/ribbon-layout-bench
bench_build $dir bench_ribbon_layout
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_ribbon_layout.exe" ribbon_); then
    printf '%s\n' "$run"
    echo "ribbon_layout.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'"end of run"$'\n'
done
# The first sweep of each page and bar case, each in a fresh process.
while IFS= read -r name; do
  for _ in $(seq "$RUNS"); do
    if ! run=$($WINE "$dir/bench/bench_ribbon_layout.exe" --first "$name"); then
      printf '%s\n' "$run"
      echo "ribbon_layout.sh: the first sweep of $name failed" >&2
      exit 1
    fi
    out+="$run"$'\n'
  done
done < <(sed -n 's/\r$//; s/^\(ribbon_\(layout\|bar\)\/.*[^ ]\) \+[0-9.]\+ us$/\1/p' <<<"$out" | sort -u)
# Lines: ribbon_layout/<look>, ribbon_bar/<look> or ribbon_bar_floor/<case>
# followed by <time> us (one call: 66 widths); keep each best, and each
# run's own for the multiples.
awk '
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  # A first sweep: "<name> first <time> us", one per fresh process.
  / first +[0-9.]+ us$/ && match($0, / first +[0-9.]+ us$/) {
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    t = substr($0, RSTART); sub(/^ first +/, "", t);
    cold[name, ++ncold[name]] = t + 0;
    next;
  }
  /^ribbon_(layout|bar|bar_floor)\// && match($0, /[0-9.]+ us/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    if (!(name in best) || t < best[name]) best[name] = t;
    if (!(name in seen)) { seen[name] = 1; names[++nn] = name }
    run[name] = t;
  }
  # Each bar look against the skinned floor of the same run.
  /^end of run$/ {
    for (name in run) {
      if (index(name, "ribbon_bar/") != 1) continue;
      l = substr(name, length("ribbon_bar/") + 1);
      fl = "ribbon_bar_floor/skinned " l;
      if ((fl in run) && run[fl] > 0) ratios[l, ++nratios[l]] = run[name] / run[fl];
    }
    delete run;
  }
  function median(l,    i, j, n, v, a) {
    n = nratios[l];
    for (i = 1; i <= n; ++i) {
      v = ratios[l, i];
      for (j = i - 1; j >= 1 && a[j] > v; --j) a[j + 1] = a[j];
      a[j + 1] = v;
    }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2;
  }
  function coldmedian(name,    i, j, n, v, a) {
    n = ncold[name];
    for (i = 1; i <= n; ++i) {
      v = cold[name, i];
      for (j = i - 1; j >= 1 && a[j] > v; --j) a[j + 1] = a[j];
      a[j + 1] = v;
    }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2;
  }
  function verdict(value, limit, what) {
    return sprintf("%s <= %s: %s", what, limit, value <= limit + 0 ? "met" : "MISSED");
  }
  # The first sweep of a fresh process, per layout or step, and its share.
  function first(name, target,    per) {
    if (ncold[name] == 0) {
      printf "ribbon_layout.sh: FAILED: no first sweep for %s\n", name > "/dev/stderr";
      failed = 1;
      return sprintf(" %12s %8s", "-", "-");
    }
    per = coldmedian(name) / widths;
    return sprintf(" %12.1f %8.3f", per, per / frame);
  }
  function coldverdict(name, target) {
    if (ncold[name] == 0) return "first share: no figure";
    return verdict(coldmedian(name) / widths / frame, target, "first share");
  }
  # One line per case: the time of one layout or step, its share of a frame
  # and, for the bar, its multiple of the skinned frame without a ribbon in
  # the same look; each figure with a target names it and whether it was met.
  function table(prefix, title, unit, target,    i, n, l, per, share, floor, fl, line) {
    n = 0;
    for (i = 1; i <= nn; ++i) {
      if (index(names[i], prefix) != 1) continue;
      if (n++ == 0) {
        printf "%-34s %14s %8s", title, unit, "share";
        if (prefix == "ribbon_bar/") printf " %8s", "x floor";
        if (target > 0) printf " %12s %8s", "first us", "share";
        printf "  %s\n", "target";
      }
      l = substr(names[i], length(prefix) + 1);
      per = best[names[i]] / widths;
      share = per / frame;
      line = sprintf("%-34s %14.1f %8.3f", l, per, share);
      if (prefix == "ribbon_bar/") {
        if (nratios[l] == 0) {
          printf "ribbon_layout.sh: FAILED: no skinned frame floor for %s\n", l > "/dev/stderr";
          failed = 1;
          floor = -1;
        } else {
          floor = median(l);
        }
        line = line sprintf(" %8s", floor < 0 ? "-" : sprintf("%.2f", floor));
        line = line first(names[i], target);
        line = line "  " verdict(share, target, "share");
        if (floor >= 0) line = line "; " verdict(floor, 1.5, "x floor");
        line = line "; " coldverdict(names[i], target);
      } else if (target > 0) {
        line = line first(names[i], target);
        line = line "  " verdict(share, target, "share") "; " coldverdict(names[i], target);
      } else {
        line = line "  no target (the floor of the bar table)";
      }
      print line;
    }
    if (n == 0) { printf "ribbon_layout.sh: FAILED: no figure for %s\n", prefix > "/dev/stderr"; failed = 1; return }
    if (prefix == "ribbon_bar/")
      print "share = time of one step / 16.67 ms, best of the runs; x floor = the step / the same step of the skinned frame without a ribbon (floor table) in the same run, the median of the runs; first = one step of the first sweep of a fresh process after the frame is shown, the median of the runs.\n";
    else if (prefix == "ribbon_layout/")
      print "share = time of one layout / 16.67 ms; best of the runs; first = one layout of the first sweep of a fresh process after the page is made, the median of the runs.\n";
    else
      print "share = time of one step / 16.67 ms; best of the runs.\n";
  }
  END {
    widths = (1600 - 300) / 20 + 1;
    frame = 1e6 / 60;
    table("ribbon_layout/", "page: look", "per layout us", 0.25);
    table("ribbon_bar/", "bar in its frame: look", "per step us", 0.5);
    table("ribbon_bar_floor/", "floor: frame without bar", "per step us", 0);
    if (failed) exit 1;
  }' <<<"$out"
