#!/usr/bin/env bash
# Installs the 64-bit package silently into a fresh copy of the tests' Wine prefix, as an administrator deploys it,
# and checks what a user and Programs and Features see: the program under Program Files, the Start-menu shortcut
# "口算", one uninstall entry with name, version and publisher, and the installed program's window. Then a newer
# package installs over it (one entry remains, with the newer version), and uninstalling leaves nothing of kousuan
# in the prefix.
#
#   msi_install_test.sh <tests' wine folder> <scratch folder> <kousuan.exe> <window_timer.exe> <version> <newer version>
set -euo pipefail
[[ $# -eq 6 ]] || { echo "usage: $0 <wine folder> <scratch> <kousuan.exe> <window_timer.exe> <version> <newer>" >&2; exit 2; }
wine_folder=$1 scratch=$2 program=$3 timer=$4 version=$5 newer=$6
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
prefix_script=$here/wine_prefix.sh
fresh=$scratch/wine

windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}
run() { "$prefix_script" run "$fresh" "$@"; }
fail() { echo "$*" >&2; status=1; }

rm -rf "$scratch"
mkdir -p "$scratch"
"$source_dir/scripts/windows-msi.sh" x64 "$version" "$program" "$scratch/kousuan-$version-x64.msi" >/dev/null
"$source_dir/scripts/windows-msi.sh" x64 "$newer" "$program" "$scratch/kousuan-$newer-x64.msi" >/dev/null
"$prefix_script" clone "$wine_folder" "$fresh"
trap '"$prefix_script" stop "$fresh"' EXIT
"$prefix_script" start "$fresh" >/dev/null
drive_c=$fresh/prefix/drive_c
installed="$drive_c/Program Files/kousuan/kousuan.exe"
status=0

# Programs and Features reads these keys; reg.exe answers in the console's code page, 936 here.
uninstall_entries() {
  run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' | iconv -f GBK -t UTF-8
}
shortcuts() { find "$drive_c" -path '*/Start Menu/Programs/*' -name '口算.lnk'; }

check_installed() {
  local expected_version=$1 entries
  [[ -f "$installed" ]] || fail "no $installed after installing $expected_version"
  cmp -s "$program" "$installed" || fail "the installed kousuan.exe is not the packaged one"
  [[ $(shortcuts | wc -l) -eq 1 ]] || fail "expected one Start-menu shortcut 口算, found: $(shortcuts)"
  entries=$(uninstall_entries)
  [[ $(grep -c 'DisplayName *REG_SZ *口算$' <<<"$entries") -eq 1 ]] || fail "expected one uninstall entry 口算:
$entries"
  grep -q "DisplayVersion *REG_SZ *$expected_version\$" <<<"$entries" || fail "the entry's version is not $expected_version"
  grep -q 'Publisher *REG_SZ *kousuan$' <<<"$entries" || fail "the entry names no publisher kousuan"
}

run msiexec /i "$(windows_path "$scratch/kousuan-$version-x64.msi")" /qn || fail "installing $version failed ($?)"
check_installed "$version"
run "$(windows_path "$timer")" start 1 'C:\Program Files\kousuan\kousuan.exe' >/dev/null ||
  fail "the installed program showed no window"

run msiexec /i "$(windows_path "$scratch/kousuan-$newer-x64.msi")" /qn || fail "upgrading to $newer failed ($?)"
check_installed "$newer"

run msiexec /x "$(windows_path "$scratch/kousuan-$newer-x64.msi")" /qn || fail "uninstalling failed ($?)"
"$prefix_script" stop "$fresh"  # the registry reaches its files when the server ends
[[ ! -e "$drive_c/Program Files/kousuan" ]] || fail "Program Files\\kousuan is left after uninstalling"
[[ -z "$(shortcuts)" ]] || fail "the shortcut is left after uninstalling: $(shortcuts)"
# The registry files keep names as written and Chinese as \x escapes (口算 is \x53e3\x7b97).
leftovers=$(grep -il -e kousuan -e '\\x53e3\\x7b97' "$fresh/prefix/"*.reg || true)
[[ -z "$leftovers" ]] || fail "the registry still names kousuan: $(grep -i -e kousuan -e '\\x53e3\\x7b97' "$fresh/prefix/"*.reg | head -5)"
[[ $status -eq 0 ]] && echo "installed $version, upgraded to $newer, uninstalled; nothing left"
exit $status
