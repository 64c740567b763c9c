#!/usr/bin/env bash
# Runs the 32-bit Windows programs here, where the kernel runs no 32-bit code: Debian's 32-bit Wine (the same
# version as the machine's 64-bit Wine) unpacked into a private i386 root, every Wine process run by qemu-i386,
# the wineserver the machine's own. The machine's Wine, its package database and its architectures are left as
# they are: the packages come through an apt configuration of the folder's own and are only unpacked.
#
#   wine32_qemu.sh prepare <folder>        downloads and unpacks the root and makes a Chinese-locale prefix once
#                                          (about 140 MB; later calls reuse it). Wine's own fonts and the
#                                          machine's; no font replacements, so Chinese labels may show as boxes
#   wine32_qemu.sh run <folder> <exe> ...  runs a Windows program there on a private virtual display, then ends
#                                          the prefix's server and every program still running
#
# Wine's preloader cannot run under qemu; qemu_wine_preload.c, loaded into every Wine process, stands in for it.
set -euo pipefail

readonly here=$(cd "$(dirname "$0")" && pwd)
readonly wineserver=/usr/lib/wine/wineserver64
readonly locale_name=zh_CN.UTF-8
# Marks a finished root and prefix; one made by an older version of this script is made again (raise it when
# this script or qemu_wine_preload.c changes what they make).
readonly root_version=1

usage() {
  echo "usage: $0 prepare <folder> | run <folder> <program> [arguments]" >&2
  exit 2
}

# The i386 packages of the same Wine as the machine's, and the libraries its display driver loads at run time.
packages() {
  local version
  version=$(LC_ALL=C dpkg-query -W -f='${Version}' wine64)
  echo "wine32=$version libwine=$version libcups2 libxrender1 libxcursor1 libxrandr2 libxi6 libxinerama1" \
    "libxcomposite1 libxfixes3 libxxf86vm1"
}

download() {
  local folder=$1 apt=$1/apt
  mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/sources"
  : >"$apt/state/status"
  cp /etc/apt/sources.list.d/*.sources "$apt/sources/" 2>/dev/null || true
  if [[ -f /etc/apt/sources.list ]]; then cp /etc/apt/sources.list "$apt/sources/machine.list"; fi
  cat >"$apt/apt.conf" <<CONF
APT::Architecture "i386";
APT::Architectures { "i386"; };
APT::Install-Recommends "false";
Dir::State "$apt/state";
Dir::State::status "$apt/state/status";
Dir::Cache "$apt/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/sources";
Debug::NoLocking "true";
CONF
  APT_CONFIG=$apt/apt.conf apt-get -qq update
  APT_CONFIG=$apt/apt.conf apt-get -qq -y -d install $(packages) >/dev/null
}

unpack() {
  local folder=$1 root=$1/root deb
  rm -rf "$root"
  mkdir -p "$root"
  for deb in "$folder"/apt/cache/archives/*.deb; do
    dpkg-deb -x "$deb" "$root"
  done
  # What the packages' scripts would have done: Wine's zlib marked as a builtin DLL, and the library cache.
  local in=$root/usr/i686-w64-mingw32/lib/zlib1.dll out=$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
  {
    head -c 64 "$in"
    printf 'Wine builtin DLL'
    head -c 16 /dev/zero
    tail -c +97 "$in"
  } >"$out"
  echo 'include /etc/ld.so.conf.d/*.conf' >"$root/etc/ld.so.conf"
  ldconfig -r "$root"
  gcc -m32 -O2 -shared -fPIC -o "$root/usr/lib/wine/qemu_wine_preload.so" "$here/qemu_wine_preload.c" -ldl
  # Wine starts every process, the first included, by executing its loader by name; a script of that name runs
  # the real loader under qemu-i386 instead.
  mv "$root/usr/lib/wine/wine" "$root/usr/lib/wine/wine-i386"
  cat >"$root/usr/lib/wine/wine" <<SCRIPT
#!/bin/sh
WINELOADERNOEXEC=1 exec qemu-i386 -R 0xffff0000 -E LD_PRELOAD='$root/usr/lib/wine/qemu_wine_preload.so' \\
  -L '$root' -0 "\$0" '$root/usr/lib/wine/wine-i386' "\$@"
SCRIPT
  chmod +x "$root/usr/lib/wine/wine"
}

# Everything a Wine process here sees. The root has fonts of its own, which would hide the machine's under the
# same paths: fontconfig reads the machine's through links outside the root.
environment() {
  local folder=$1
  # A 32-bit prefix: the machine's wineserver would otherwise make a 64-bit one.
  export WINEPREFIX=$folder/prefix WINEARCH=win32
  export WINEDEBUG=${KOUSUAN_WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_CACHE_HOME=$folder/home/.cache
  export XDG_DATA_HOME=$folder/home/.local/share
  export FONTCONFIG_FILE=$folder/fonts.conf LOCPATH=$folder/locale
  export CUPS_SERVER=$folder/no-spooler.sock
  unset LPDEST PRINTER WAYLAND_DISPLAY XAUTHORITY DISPLAY
}

# Runs Wine here in the prefix's locale (set for Wine only: this shell has no use for it), for at most 15 minutes.
wine32() {
  local folder=$1
  shift
  timeout 900 env LANG=$locale_name LC_ALL=$locale_name LANGUAGE=zh_CN "$folder/root/usr/lib/wine/wine" "$@"
}

make_prefix() {
  local folder=$1
  rm -rf "$folder/prefix" "$folder/home" "$folder/locale" "$folder/create.log"
  mkdir -p "$folder/home/.cache" "$folder/locale"
  ln -sfn /usr/share/fonts "$folder/machine-fonts"
  ln -sfn /usr/share/wine/fonts "$folder/machine-wine-fonts"
  cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder/machine-fonts/truetype</dir>
  <dir>$folder/machine-wine-fonts</dir>
  <cachedir>$folder/home/.cache/fontconfig</cachedir>
</fontconfig>
CONF
  localedef -i zh_CN -f UTF-8 "$folder/locale/$locale_name" >/dev/null
  (
    environment "$folder"
    # Some of Wine's helper processes crash under qemu and now and then take wineboot with them: a second try
    # finishes the prefix.
    local try
    for try in 1 2; do
      wine32 "$folder" wineboot -i </dev/null >>"$folder/create.log" 2>&1 || true
      "$wineserver" -k 2>/dev/null || true
      "$wineserver" -w
      grep -q 'has been updated' "$folder/create.log" && break
    done
  )
  if [[ ! -f "$folder/prefix/system.reg" ]] || ! grep -q 'has been updated' "$folder/create.log"; then
    echo "wineboot did not finish the prefix; see $folder/create.log" >&2
    exit 1
  fi
}

prepare() {
  local folder=$1
  mkdir -p "$folder"
  (
    flock 9
    if [[ "$(cat "$folder/ready" 2>/dev/null)" != "$root_version" ]]; then
      rm -f "$folder/ready"
      download "$folder"
      unpack "$folder"
      make_prefix "$folder"
      echo "$root_version" >"$folder/ready"
    fi
  ) 9>"$folder/prepare.lock"
}

run() {
  local folder=$1 status=0 display
  shift
  prepare "$folder"
  : >"$folder/xvfb.auth"
  rm -f "$folder/display"
  setsid Xvfb -displayfd 3 -nolisten tcp -auth "$folder/xvfb.auth" -screen 0 1280x900x24 -dpi 96 \
    3>"$folder/display" </dev/null >"$folder/xvfb.log" 2>&1 &
  local xvfb=$!
  for _ in $(seq 100); do
    [[ -s "$folder/display" ]] && break
    sleep 0.05
  done
  display=$(tr -d '\n' <"$folder/display")
  (
    environment "$folder"
    export DISPLAY=:$display XAUTHORITY=$folder/xvfb.auth
    wine32 "$folder" "$@"
  ) || status=$?
  (
    environment "$folder"
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
  )
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return "$status"
}

[[ $# -ge 2 ]] || usage
command=$1
shift
case "$command" in
  prepare) [[ $# -eq 1 ]] || usage; prepare "$1" ;;
  run) [[ $# -ge 2 ]] || usage; run "$@" ;;
  *) usage ;;
esac
