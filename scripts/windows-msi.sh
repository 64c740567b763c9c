#!/usr/bin/env bash
# Builds one Windows Installer package of kousuan from desktop/kousuan.wxs with msitools' wixl.
#
#   scripts/windows-msi.sh <x64|x86> <version> <kousuan.exe> <output.msi>
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: $0 <x64|x86> <version> <kousuan.exe> <output.msi>" >&2; exit 2; }
arch=$1 version=$2 program=$3 output=$(realpath -m "$4")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
case "$arch" in x64 | x86) ;; *) echo "unknown architecture $arch" >&2; exit 2 ;; esac

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$program" "$stage/kousuan.exe"
# The icon Programs and Features and the Start menu show: the program's own icon file, built beside it; the
# program itself would do too, but it would then be stored in the package twice.
icon=$(dirname "$program")/icon/kousuan.ico
[[ -f "$icon" ]] || icon=$program
cp "$icon" "$stage/kousuan.ico"
# Notepad on older Windows wants CRLF line ends.
sed 's/$/\r/' "$source_dir/LICENSE" >"$stage/LICENSE.txt"
mkdir -p "$(dirname "$output")"
rm -f "$output"
# wixl finds the files named in the source relative to the working folder.
(cd "$stage" && wixl -a "$arch" -D Arch="$arch" -D Version="$version" -D Program=kousuan.exe -D Icon=kousuan.ico -D Licence=LICENSE.txt \
  -o "$output" "$source_dir/desktop/kousuan.wxs")

# wixl writes its tables in code page 1252 and drops the Chinese: the package's code page becomes 936, as on a
# Chinese Windows, and the names the user sees are put in again.
printf '\r\n\r\n936\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
msibuild "$output" -i "$stage/_ForceCodepage.idt"
msibuild "$output" \
  -q "UPDATE \`Property\` SET \`Value\` = '口算' WHERE \`Property\` = 'ProductName'" \
  -q "UPDATE \`Shortcut\` SET \`Name\` = 'KOUSUAN|口算', \`Description\` = '口算练习题' WHERE \`Shortcut\` = 'StartMenuShortcut'"
echo "$output"
