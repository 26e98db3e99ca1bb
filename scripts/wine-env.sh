# Sourced by run.sh and test.sh: the pinned Wine prefix inside the build tree,
# a virtual X display when asked for one (or when there is none), and a
# persistent wineserver. wine_env_stop undoes what wine_env_start started.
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
_XVFB_AUTH=""

# wine_env_start [--virtual]: --virtual always starts a private display.
wine_env_start() {
  if [[ "${1:-}" == --virtual || -z "${DISPLAY:-}" ]]; then
    local fifo; fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$fifo" >/dev/null 2>&1 &
    _XVFB_PID=$!
    local num; read -r num <"$fifo"; rm -f "$fifo"
    export DISPLAY=:$num
  fi
  _wine_prefix_ensure
  wineserver -p >/dev/null 2>&1 </dev/null
  # Start Wine's own services now, with no terminal or pipe attached: started
  # by the first test they would inherit its output and keep ctest waiting.
  $WINE wineboot >/dev/null 2>&1 </dev/null || true
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [[ -n "$_XVFB_PID" ]]; then
    kill "$_XVFB_PID" >/dev/null 2>&1 || true
    wait "$_XVFB_PID" 2>/dev/null || true
    _XVFB_PID=""
  fi
}

# The prefix is made once and re-made when this stamp changes.
_PREFIX_STAMP="vantrex-prefix-4"
_wine_prefix_ensure() {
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

winepath_w() { echo "Z:${1//\//\\}"; }
