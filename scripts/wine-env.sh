# Sourced by run.sh, test.sh and the benchmarks: the pinned Wine prefix
# inside the build tree, a virtual X display when asked for one (or when
# there is none), and a persistent wineserver. wine_env_stop undoes what
# wine_env_start started; callers set it as their EXIT trap before they call
# wine_env_start, so that a failed start cleans up too.
#
# One run at a time owns a prefix. The owner (the calling shell) and the
# display it started are written beside the prefix, in <prefix>.owner: a
# later run waits while that owner is alive, and stops what it left behind
# (server and display) when it is gone, e.g. after the run was killed.
ROOT=${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

export WINEPREFIX=${VANTREX_WINEPREFIX:-$ROOT/build/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No runtime or HTML-engine downloads, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
WINE=wine64
command -v wine64 >/dev/null || WINE=/usr/lib/wine/wine64

_XVFB_PID=""
_OWNS_PREFIX=""

# The start time of a process (clock ticks since boot), empty when it is
# gone: with the id it names one process, even after the id is reused.
_proc_start() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  # Fields after the command name, which may itself hold spaces.
  stat=${stat##*) }
  set -- $stat
  echo "${20}"
}

# Replaces the owner line in one step, so that a reader never sees half of it.
_wine_write_owner() {
  echo "$*" >"$WINEPREFIX.owner.new"
  mv -f "$WINEPREFIX.owner.new" "$WINEPREFIX.owner"
}

# Waits until no live run owns the prefix, stops what a dead owner left, and
# writes this shell in as the owner.
_wine_claim_prefix() {
  local owner=$WINEPREFIX.owner waiting="" pid start xvfb xvfb_start lock
  mkdir -p "$(dirname "$WINEPREFIX")"
  while :; do
    pid="" start="" xvfb="" xvfb_start=""
    exec {lock}>>"$owner.lock"
    flock "$lock"
    [[ -f $owner ]] && read -r pid start xvfb xvfb_start <"$owner"
    if [[ -n $pid && $pid != "$$" && -n $start && $(_proc_start "$pid") == "$start" ]]; then
      flock -u "$lock"
      exec {lock}>&-
      if [[ -z $waiting ]]; then
        echo "wine: waiting for the run (process $pid) that is using $WINEPREFIX" >&2
        waiting=1
      fi
      sleep 1
      continue
    fi
    if [[ -n $pid && $pid != "$$" ]]; then
      echo "wine: stopping the Wine server and display left by an earlier run that did not finish" >&2
      if [[ -n $xvfb && -n $xvfb_start && $(_proc_start "$xvfb") == "$xvfb_start" ]]; then
        kill "$xvfb" 2>/dev/null || true
      fi
      if [[ -d $WINEPREFIX ]]; then
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
      fi
    fi
    _wine_write_owner "$$ $(_proc_start $$)"
    flock -u "$lock"
    exec {lock}>&-
    _OWNS_PREFIX=1
    return 0
  done
}

# wine_env_start [--virtual]: --virtual always starts a private display.
wine_env_start() {
  _wine_claim_prefix
  if [[ "${1:-}" == --virtual || -z "${DISPLAY:-}" ]]; then
    local fifo num=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$fifo" >/dev/null 2>&1 &
    _XVFB_PID=$!
    _wine_write_owner "$$ $(_proc_start $$) $_XVFB_PID $(_proc_start $_XVFB_PID)"
    read -r num <"$fifo" || true
    rm -f "$fifo"
    if [[ -z $num ]]; then
      echo "wine: the virtual display (Xvfb) did not start" >&2
      return 1
    fi
    export DISPLAY=:$num
    # The X resources of the virtual display's clients: none, from an empty
    # file. Without a resource database libX11 keeps none and looks for the
    # ~/.Xdefaults files again each time Wine asks for a default, which it
    # does for every font put into a window's device context: a tenth of a
    # test program's processor time.
    export XENVIRONMENT=/dev/null
  fi
  _wine_prefix_ensure
  # A server nobody owns (started by hand with this prefix) is replaced:
  # ours must see this run's display and environment.
  if ! wineserver -p >/dev/null 2>&1 </dev/null; then
    echo "wine: replacing the Wine server already running for $WINEPREFIX" >&2
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 </dev/null
  fi
  # Start Wine's own services now, with no terminal or pipe attached: started
  # by the first test they would inherit its output and keep ctest waiting.
  $WINE wineboot >/dev/null 2>&1 </dev/null || true
}

# wine_env_reap FOLDER: stops the Wine servers and displays that runs killed
# before their own clean-up (a test that ctest killed at its time limit) left
# behind for the prefixes in FOLDER.
wine_env_reap() {
  local owner pid start xvfb xvfb_start
  for owner in "$1"/*.owner; do
    [[ -f $owner ]] || continue
    pid="" start="" xvfb="" xvfb_start=""
    read -r pid start xvfb xvfb_start <"$owner"
    [[ -n $pid && -n $start && $(_proc_start "$pid") == "$start" ]] && continue
    if [[ -n $xvfb && -n $xvfb_start && $(_proc_start "$xvfb") == "$xvfb_start" ]]; then
      kill "$xvfb" 2>/dev/null || true
    fi
    if [[ -d ${owner%.owner} ]]; then
      WINEPREFIX=${owner%.owner} wineserver -k >/dev/null 2>&1 || true
    fi
    rm -f "$owner"
  done
}

wine_env_stop() {
  if [[ -n $_OWNS_PREFIX ]]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  if [[ -n "$_XVFB_PID" ]]; then
    kill "$_XVFB_PID" >/dev/null 2>&1 || true
    wait "$_XVFB_PID" 2>/dev/null || true
    _XVFB_PID=""
  fi
  if [[ -n $_OWNS_PREFIX ]]; then
    rm -f "$WINEPREFIX.owner"
    _OWNS_PREFIX=""
  fi
}

# Stops the prefix's Wine server and waits until it has written the registry
# out, keeping the claim on the prefix and the display: the prefix's files are
# then settled, e.g. for copying.
wine_env_quiesce() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
}

# The prefix is made once and re-made when this stamp changes. With
# VANTREX_PREFIX_TEMPLATE naming a settled prefix of the same stamp, a prefix
# is made as a fresh copy of it instead, at every start: a copy takes a
# second where making one takes a minute, and no run sees what an earlier run
# left in its registry.
_PREFIX_STAMP="vantrex-prefix-4"
_wine_prefix_ensure() {
  local template=${VANTREX_PREFIX_TEMPLATE:-}
  if [[ -n $template && $template != "$WINEPREFIX" && -f $template/.stamp &&
        $(cat "$template/.stamp") == "$_PREFIX_STAMP" ]]; then
    _wine_prefix_copy "$template" "$WINEPREFIX"
    return 0
  fi
  [[ -f $WINEPREFIX/.stamp && $(cat "$WINEPREFIX/.stamp") == "$_PREFIX_STAMP" ]] && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  echo "wine: creating the prefix in $WINEPREFIX" >&2
  $WINE wineboot --init >/dev/null 2>&1 </dev/null
  wineserver -w >/dev/null 2>&1 || true

  # Wine as packaged here does not scan its own font folder: a face asked
  # for by name (Marlett, Tahoma, MS Sans Serif) would fall back to another.
  cp /usr/share/wine/fonts/*.tt[fc] /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

  local reg; reg=$(mktemp --suffix=.reg)
  cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine]
"Version"="win7"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
"Managed"="N"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
"LogPixels"=dword:00000060

[HKEY_CURRENT_USER\Control Panel\International]
"Locale"="00000409"
"LocaleName"="en-US"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
  # The platform's own light visual style, where this Wine ships one, so that
  # themed drawing (common controls 6 and the native look) is exercised.
  if [[ -f $WINEPREFIX/drive_c/windows/resources/themes/light/light.msstyles ]]; then
    cat >>"$reg" <<'REG'

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="1"
"DllName"="C:\\windows\\resources\\themes\\light\\light.msstyles"
"ColorName"="Blue"
"SizeName"="NormalSize"
REG
  fi
  $WINE regedit /S "$(winepath_w "$reg")" >/dev/null 2>&1 </dev/null
  rm -f "$reg"
  wineserver -w >/dev/null 2>&1 || true
  echo "$_PREFIX_STAMP" >"$WINEPREFIX/.stamp"
}

# A copy of a settled prefix. The platform's binaries (about 700 MB, which
# Wine never writes once the prefix is made) are hard links to the
# template's; every other file (registry, settings, the user's folders) is a
# copy of its own.
_wine_prefix_copy() {
  local from=$1 to=$2
  rm -rf "$to"
  mkdir -p "$(dirname "$to")"
  cp -al "$from" "$to"
  find "$to" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
      -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.ax' -o -iname '*.tlb' \
      -o -iname '*.msstyles' -o -iname '*.tt[fc]' -o -iname '*.fon' -o -iname '*.nls' \) \
    -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
}

winepath_w() { echo "Z:${1//\//\\}"; }
