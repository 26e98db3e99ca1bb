#!/usr/bin/env bash
# Times opening a popup menu of 30 and of 300 commands (the tracking call,
# the menu shown and painted, closed again; bench_menu_open, under Wine) in
# every look, the library's menu built from a command tree with the update
# pass and no animation, against the platform's popup menu with the same
# items in the same run. The "menu bar" table times Alt+F opening the File
# menu of a frame's menu: from the menu bar, against the platform's own menu
# bar of the same menu.
# Then the ribbon popups, opened as a press on their ribbon button opens
# them, painted with their children and closed (their fade-out off, as the
# menus above open without animation): a collapsed group of 30 commands
# shown in its popup, against a platform menu of the 30 commands; a gallery
# popup with 30 or 300 gallery items above 3 commands, against a platform
# menu of the items, a separator and the 3 commands.
# Each look's figure is timed in turns with the platform's of its table, one
# call of each after the other, so that the two are taken at one speed of
# the machine. One table per kind of popup, one line per look: both times
# (best of the runs), ratio = our time / the platform time timed in turns
# with it (below 1: the library is faster; the median of the runs), and the
# target (a ratio of 2 or less; 1.5 or less for the gallery popups) with
# whether it was met. Then, per gallery popup size and look, where one
# opening's time goes: the popup's window made with its tool box, the
# layout, showing, the rest of the opening, the first paint, the shadow and
# closing (medians). A look or the platform without a figure in some table,
# or a look without its parts, fails the run.
#
#   bench/menu_open.sh [runs]      <runs> runs (default 3)
#
# The ribbon popups on 2026-12-14 06:46 UTC (release, x86_64 under Wine,
# best of 3, load average 4.0 to 6.0 on 8 cores), the lowest and highest
# ratio of the 13 looks: group 30 1.09 to 1.39 (platform 16.1 ms); gallery
# 30 1.57 to 1.90 (platform 16.9 ms; 2.17 to 2.92 before the gallery's
# layout measured each item once, was done before the popup's first paint,
# and menus shown without an effect painted their content straight instead
# of composing it through frame bitmaps); gallery 300 0.77 to 1.00
# (platform 40.2 ms). The same run: 30 items 0.79 to 1.22, 300 items 0.42
# to 0.56, bar 0.93 to 1.29.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-3}
source bench/support/bench-env.sh

dir=build/menu-open-bench
bench_build $dir bench_menu_open
bench_wine_start $dir
trap wine_env_stop EXIT

out=""
for _ in $(seq "$RUNS"); do
  if ! run=$($WINE "$dir/bench/bench_menu_open.exe" menu_open/); then
    printf '%s\n' "$run"
    echo "menu_open.sh: the benchmark failed" >&2
    exit 1
  fi
  out+="$run"$'\n'
done
# Lines: menu_open/<look or platform>/<column>   <time> us; keep each best.
# One table per column, one line per look; every look and the platform must
# have a figure in every column.
looks="Office 2000|Office XP|Office 2003|Office 2003 classic|Studio 2005|Native XP|Office 2007 R1"
looks+="|Office 2007 R2 Luna Blue|Office 2007 R2 Silver|Office 2007 R2 Obsidian"
looks+="|Office 2007 R3 Luna Blue|Office 2007 R3 Silver|Office 2007 R3 Obsidian"
awk -v looklist="$looks" '
  BEGIN {
    ncol = split("30 300 bar group30 gallery30 gallery300", col, " ");
    # The most our time may be, as a multiple of the platform time.
    split("2 2 2 2 1.5 1.5", target, " ");
    split("menu of 30 items|menu of 300 items|menu bar, Alt+F|ribbon group popup of 30|gallery popup of 30 items|gallery popup of 300 items", head, "|");
  }
  { sub(/\r$/, "") }  # the console under Wine ends lines with CR LF
  # menu_parts/<look>/gallery<n> <open> <create> <layout> <show> <paint>
  # <shadow tick> <shadow window> <close> us: one opening each.
  /^menu_parts\// {
    split($0, part, "/"); look = part[2]; rest = part[3];
    nf = split(rest, v, " ");
    if (nf != 10 || v[nf] != "us") next;
    key = look SUBSEP v[1];
    for (k = 2; k <= 9; ++k) parts[key, k - 1] = parts[key, k - 1] " " v[k];
    next;
  }
  # A look line is followed by the line of the platform figure it was timed
  # in turns with: their quotient is the ratio of that run.
  /^menu_open\// && match($0, /[0-9.]+ us$/) {
    t = substr($0, RSTART) + 0;
    name = substr($0, 1, RSTART - 1); sub(/ +$/, "", name);
    n = split(name, part, "/"); look = part[2]; size = part[3];
    if (n > 3) next;  # the parts cases time one opening each, alone
    key = look SUBSEP size;
    if (!(key in best) || t < best[key]) best[key] = t;
    if (look != "platform") { pending = key; pendingTime = t; next; }
    if (pending != "" && t > 0 && substr(pending, length(pending) - length(size)) == SUBSEP size) {
      ratios[pending] = ratios[pending] " " pendingTime / t;
    }
    pending = "";
  }
  function median(list,    v, n, i, j, x) {
    n = split(list, v, " ");
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { x = v[j]; v[j] = v[j - 1]; v[j - 1] = x; }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2;
  }
  END {
    nl = split(looklist, looks, "|");
    bad = 0; missed = 0; figures = 0;
    for (c = 1; c <= ncol; ++c) {
      p = best["platform" SUBSEP col[c]];
      if (p <= 0) {
        print "menu_open.sh: FAILED: no platform figure for the " head[c] > "/dev/stderr";
        bad = 1;
        continue;
      }
      printf "%s%-26s %12s %12s %8s  %s   [%s]\n", (c > 1 ? "\n" : ""), "look", "ours us", "platform us",
             "ratio", "target", head[c];
      for (i = 1; i <= nl; ++i) {
        l = looks[i]; t = best[l SUBSEP col[c]];
        if (t <= 0 || ratios[l SUBSEP col[c]] == "") {
          print "menu_open.sh: FAILED: no figure for " l ", " head[c] > "/dev/stderr";
          bad = 1;
          continue;
        }
        r = median(ratios[l SUBSEP col[c]]); ++figures;
        if (r > target[c]) ++missed;
        printf "%-26s %12.1f %12.1f %8.2f  ratio <= %s: %s\n", l, t, p, r, target[c],
               (r <= target[c] ? "met" : "MISSED");
      }
    }
    printf "\ntimes: best of the runs; ratio = our time / the platform time taken in turns with it, the median of the runs; %d of %d figures missed.\n",
           missed, figures;

    # Where the time of the gallery popups goes, look by look (medians of the
    # openings): the opening call and its parts, then the first paint, the
    # shadow and closing; beside them the platform menu of the same items
    # (its best, open, painted and closed in one call).
    split("gallery30 gallery300", gcol, " ");
    for (g = 1; g <= 2; ++g) {
      printf "\nwhere the time goes, us per opening (medians): %s, platform menu %.1f\n", gcol[g],
             best["platform" SUBSEP gcol[g]];
      printf "%-26s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n", "look", "open", "create", "layout", "show",
             "rest", "paint", "shadow", "(window)", "close";
      for (i = 1; i <= nl; ++i) {
        l = looks[i]; key = l SUBSEP gcol[g];
        if (!((key, 1) in parts)) {
          print "menu_open.sh: FAILED: no parts for " l ", " gcol[g] > "/dev/stderr";
          bad = 1;
          continue;
        }
        for (k = 1; k <= 8; ++k) m[k] = median(substr(parts[key, k], 2));
        printf "%-26s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", l, m[1], m[2], m[3], m[4],
               m[1] - m[2] - m[3] - m[4], m[5], m[6], m[7], m[8];
      }
    }
    print "open = the press on the button until the popup is up: create = its window made with the";
    print "tool box and its bar, filled; layout = items, size and place, the tool box laid out; show =";
    print "the window shown; rest = what these leave (the press, the command update, the tracking";
    print "hooks, the pending paints). paint = the first paint of the popup and its children; shadow =";
    print "the first animation tick, which makes the shadow window (window = that part alone; the";
    print "timed rows leave the tick out, as the platform menu shows no shadow here); close = closing";
    print "until the tracking ended.";
    exit bad;
  }' <<<"$out"
