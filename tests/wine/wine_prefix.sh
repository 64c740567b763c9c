#!/usr/bin/env bash
# The Windows programs' tests run here under 64-bit Wine, in a prefix of their own under the build folder set up
# like a Simplified Chinese Windows: code page 936 (the zh_CN.UTF-8 locale), Wine's dialogs in Chinese, and a
# TrueType Song face behind "宋体"/SimSun and "Courier New" (Wine prints nothing for the glyphs of CFF-based
# OpenType fonts such as Noto CJK, so the prefix sees TrueType folders only). Nothing of the user's own Wine,
# home folder, printers or display is read or changed: HOME, the fontconfig cache and the CUPS client settings
# live in the folder, Wine reaches no print spooler unless a test names its private one in CUPS_SERVER, and
# windows open on a private virtual display.
#
#   wine_prefix.sh create <folder>          makes the prefix once; later calls reuse it
#   wine_prefix.sh start <folder>           creates it if needed, starts the display and one wineserver kept
#                                           alive until stop, so that each program then starts in about 0.1 s
#   wine_prefix.sh start <folder> <dpi> <base folder>
#                                           the same for a copy of the base folder's prefix whose screen has
#                                           that many dots per inch (96 is Windows' default; 144, 192 ...)
#   wine_prefix.sh stop <folder>            ends the wineserver (and every program still running) and the display
#   wine_prefix.sh screenshot <folder> <file.png>
#                                           the private display as a PNG image, to look at the windows
#   wine_prefix.sh clone <folder> <new folder>
#                                           a fresh copy of the prefix (made first if need be) and its settings,
#                                           for a test that changes it, such as installing a package
#   wine_prefix.sh run <folder> <exe> ...   runs a Windows program in the prefix (KOUSUAN_WINEDEBUG, if set,
#                                           becomes its WINEDEBUG)
# The private display is 1920 × 1080 pixels, or as KOUSUAN_WINE_SCREEN says at start (1024x768, say).
set -euo pipefail

# Wine's loader runs with the kernel's address randomization off. Debian's 64-bit Wine has no preloader, which
# would keep the addresses that Windows programs find fixed free before anything else is mapped: its loader sits at a
# fixed address, and the kernel puts the C heap it starts with anywhere in the gigabyte above it (/proc/<pid>/maps:
# [heap] at 8648d000, b5e47000, 9efeb000 ... in six starts; at 7d005000 every time without randomization). Once in a
# few hundred starts the heap covers 0x7ffe0000, the shared user data page, and Wine gives up before the program
# runs: "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018", exit status 1,
# which WINEDEBUG=-all keeps quiet, so the program dies without a word.
readonly wine=(setarch "$(uname -m)" --addr-no-randomize /usr/lib/wine/wine64)
readonly wineserver=/usr/lib/wine/wineserver
readonly locale_name=zh_CN.UTF-8
# Marks a finished prefix; a prefix made by an older version of this script is made again.
readonly prefix_version=2

usage() {
  echo "usage: $0 create|start|stop <folder> | start <folder> <dpi> <base> | clone <folder> <new folder>" \
    "| screenshot <folder> <file.png> | run <folder> <program> [arguments]" >&2
  exit 2
}

# Everything a Wine process of the tests sees; a test may name its own spooler in CUPS_SERVER beforehand.
environment() {
  local folder=$1
  export WINEPREFIX=$folder/prefix
  export WINEDEBUG=${KOUSUAN_WINEDEBUG:--all}
  # No Mono or Gecko install prompts, and no menu entries or file associations written into the home folder.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_CACHE_HOME=$folder/home/.cache
  export XDG_DATA_HOME=$folder/home/.local/share
  export FONTCONFIG_FILE=$folder/fonts.conf
  [[ -d "$folder/locale/$locale_name" ]] && export LOCPATH=$folder/locale
  export CUPS_SERVER=${CUPS_SERVER:-$folder/no-spooler.sock}
  export CUPS_SERVERROOT=${CUPS_SERVERROOT:-$folder/cups-client}
  unset LPDEST PRINTER
  if [[ -s "$folder/display" ]]; then
    DISPLAY=:$(<"$folder/display")
    export DISPLAY
  else
    unset DISPLAY
  fi
  unset WAYLAND_DISPLAY XAUTHORITY
}

# Runs a command in the prefix's locale (set for the command only: this shell has no use for it).
in_locale() {
  env LANG=$locale_name LC_ALL=$locale_name LANGUAGE=zh_CN "$@"
}

# Glibc finds zh_CN.UTF-8 only where the machine has generated it; elsewhere the prefix gets its own copy.
build_locale() {
  local folder=$1
  if locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then return 0; fi
  [[ -d "$folder/locale/$locale_name" ]] && return 0
  mkdir -p "$folder/locale"
  localedef -i zh_CN -f UTF-8 "$folder/locale/$locale_name.partial" >/dev/null
  mv "$folder/locale/$locale_name.partial" "$folder/locale/$locale_name"
}

write_fontconfig() {
  local folder=$1
  cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype</dir>
  <dir>/usr/share/wine/fonts</dir>
  <cachedir>$folder/home/.cache/fontconfig</cachedir>
</fontconfig>
CONF
}

# Regedit reads a .reg file as UTF-16 when it starts with the byte-order mark; read as UTF-8 "宋体" comes out
# mangled. AR PL UMing CN is a TrueType Song face with SimSun's metrics; "Courier New" asked for in GB2312, as
# the text area does, is shown and printed by Windows in that Song face, and so it is here.
# The private display has no window manager: Wine then draws the windows' frames and captions itself and
# maximizes them itself, as Windows does.
write_registry_settings() {
  local file=$1
  printf '\xff\xfe' >"$file"
  iconv -f UTF-8 -t UTF-16LE >>"$file" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"
"新宋体"="AR PL UMing CN"
"NSimSun"="AR PL UMing CN"
"Courier New"="AR PL UMing CN"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

REG
}

create() {
  local folder=$1
  mkdir -p "$folder"
  (
    flock 9
    [[ "$(cat "$folder/prefix/.kousuan-ready" 2>/dev/null)" == "$prefix_version" ]] || create_locked "$folder" 9>&-
  ) 9>"$folder/create.lock"
}

create_locked() {
  local folder=$1
  if [[ -d "$folder/prefix" ]]; then
    (
      environment "$folder"
      "$wineserver" -k 2>/dev/null || true
      "$wineserver" -w
    )
  fi
  rm -rf "$folder/prefix"
  mkdir -p "$folder/home/.cache" "$folder/cups-client"
  : >"$folder/cups-client/client.conf"
  build_locale "$folder"
  write_fontconfig "$folder"
  write_registry_settings "$folder/settings.reg"
  (
    environment "$folder"
    in_locale "${wine[@]}" wineboot -i </dev/null >"$folder/create.log" 2>&1
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    in_locale "${wine[@]}" regedit /S "$(winepath_of "$folder/settings.reg")" </dev/null >>"$folder/create.log" 2>&1
    # The registry reaches its files only when the server ends.
    "$wineserver" -w
  )
  if ! grep -q 'SimSun' "$folder/prefix/user.reg"; then
    echo "the font replacements did not reach the registry; see $folder/create.log" >&2
    exit 1
  fi
  echo "$prefix_version" >"$folder/prefix/.kousuan-ready"
}

# Z: is the root of the Unix file system in every prefix.
winepath_of() {
  local path=$1
  echo "Z:${path//\//\\}"
}

# Only our own process: the pid must still run the command line we started.
stop_process() {
  local pidfile=$1 marker=$2 pid
  [[ -f "$pidfile" ]] || return 0
  pid=$(<"$pidfile")
  rm -f "$pidfile"
  if [[ -r /proc/$pid/cmdline ]] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$marker"; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
}

start_display() {
  local folder=$1
  stop_process "$folder/xvfb.pid" "$folder/xvfb.auth"
  rm -f "$folder/display"
  : >"$folder/xvfb.auth"
  # Xvfb picks a free display number itself and writes it once it accepts clients.
  setsid Xvfb -displayfd 3 -nolisten tcp -auth "$folder/xvfb.auth" -screen 0 "${KOUSUAN_WINE_SCREEN:-1920x1080}x24" -dpi 96 \
    3>"$folder/display.partial" </dev/null >"$folder/xvfb.log" 2>&1 &
  echo $! >"$folder/xvfb.pid"
  for _ in $(seq 100); do
    [[ -s "$folder/display.partial" ]] && break
    sleep 0.05
  done
  if [[ ! -s "$folder/display.partial" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
  fi
  tr -d '\n' <"$folder/display.partial" >"$folder/display"
  rm -f "$folder/display.partial"
}

# A copy of the base prefix at another screen resolution; Wine reads it when a program starts.
derive_dpi() {
  local folder=$1 dpi=$2 base=$3
  create "$base"
  [[ "$(cat "$folder/prefix/.kousuan-ready" 2>/dev/null)" == "$prefix_version" && "$(cat "$folder/dpi" 2>/dev/null)" == "$dpi" &&
    ! "$base/prefix/.kousuan-ready" -nt "$folder/dpi" ]] && return 0
  clone "$base" "$folder"
  rm -f "$folder/prefix/.kousuan-ready"
  (
    environment "$folder"
    local key
    for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
      in_locale "${wine[@]}" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    done
    "$wineserver" -w
  )
  echo "$dpi" >"$folder/dpi"
  echo "$prefix_version" >"$folder/prefix/.kousuan-ready"
}

start() {
  local folder=$1
  if [[ $# -eq 3 ]]; then
    derive_dpi "$folder" "$2" "$3"
  fi
  create "$folder"
  start_display "$folder"
  environment "$folder"
  # A server left from an earlier program would end a few seconds after it; this one stays until stop.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  "$wineserver" -p </dev/null >>"$folder/wineserver.log" 2>&1
  # Wine's own background programs start with the first program; they must not hold a test's output open.
  in_locale "${wine[@]}" cmd.exe /c exit </dev/null >/dev/null 2>&1
  echo "Wine prefix $WINEPREFIX on display $DISPLAY, server kept alive"
}

stop() {
  local folder=$1
  if [[ -d "$folder/prefix" ]]; then
    environment "$folder"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
  fi
  stop_process "$folder/xvfb.pid" "$folder/xvfb.auth"
  rm -f "$folder/display"
}

clone() {
  local folder=$1 copy=$2
  create "$folder"
  stop "$copy"
  mkdir -p "$copy"
  local item
  for item in prefix home locale cups-client fonts.conf settings.reg; do
    rm -rf "${copy:?}/$item"
    if [[ -e "$folder/$item" ]]; then cp -a "$folder/$item" "$copy/"; fi
  done
  # The fontconfig cache is named in the configuration by its folder.
  sed -i "s|$folder/|$copy/|" "$copy/fonts.conf"
}

screenshot() {
  local folder=$1 file=$2
  [[ -s "$folder/display" ]] || { echo "no display: start the prefix first" >&2; exit 1; }
  import -display ":$(<"$folder/display")" -window root "$file"
}

run() {
  local folder=$1
  shift
  [[ "$(cat "$folder/prefix/.kousuan-ready" 2>/dev/null)" == "$prefix_version" ]] || create "$folder" >&2
  environment "$folder"
  exec env LANG=$locale_name LC_ALL=$locale_name LANGUAGE=zh_CN "${wine[@]}" "$@"
}

[[ $# -ge 2 ]] || usage
command=$1 folder=$2
shift 2
case "$command" in
  create) [[ $# -eq 0 ]] || usage; create "$folder" ;;
  clone) [[ $# -eq 1 ]] || usage; clone "$folder" "$1" ;;
  start) [[ $# -eq 0 || $# -eq 2 ]] || usage; start "$folder" "$@" ;;
  screenshot) [[ $# -eq 1 ]] || usage; screenshot "$folder" "$1" ;;
  stop) [[ $# -eq 0 ]] || usage; stop "$folder" ;;
  run) [[ $# -ge 1 ]] || usage; run "$folder" "$@" ;;
  *) usage ;;
esac
