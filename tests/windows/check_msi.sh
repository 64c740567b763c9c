#!/usr/bin/env bash
# Checks a Windows Installer package of kousuan with msiinfo: the tables it needs; the product's name, version,
# publisher, comment and icon, as cmake/product.cmake has them; the one upgrade code of both packages (changing it
# would leave users with two installs instead of an upgrade) and a replacement range that takes in the package's
# own version; the files, the program's file version, the Start-menu and the desktop shortcut (the latter left out
# when DESKTOP_SHORTCUT is not 1); where it installs; that every message it can show is Chinese; and that the
# summary the file's properties show reads right in the code page it declares.
#
#   check_msi.sh <package.msi> <x64|x86> <version>
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 <package.msi> <x64|x86> <version>" >&2; exit 2; }
package=$1 arch=$2 version=$3
source "$(dirname "$0")/../../scripts/product.sh"
name=$(product KOUSUAN_DISPLAY_NAME)
readonly upgrade_code="{6EFB4556-CB3E-43E2-8E86-94A403328FD9}"
case "$arch" in
  x64) program_files=ProgramFiles64Folder template="x64;2052" ;;
  x86) program_files=ProgramFilesFolder template="Intel;2052" ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac
status=0
fail() { echo "$package: $*" >&2; status=1; }
table() { LC_ALL=C msiinfo export "$package" "$1" | tr -d '\r' | tail -n +4; }

tables=$(LC_ALL=C msiinfo tables "$package")
for table in Property File Component Feature Directory Shortcut Icon Upgrade Media InstallExecuteSequence \
  LaunchCondition CustomAction; do
  grep -qx "$table" <<<"$tables" || fail "no $table table"
done

properties=$(table Property)
expect_property() {
  grep -qxF "$1	$2" <<<"$properties" || fail "property $1 is not '$2': $(grep "^$1	" <<<"$properties" || echo none)"
}
expect_property ProductName "$name"
expect_property ProductVersion "$version"
expect_property Manufacturer "$(product KOUSUAN_PUBLISHER)"
expect_property ARPCOMMENTS "$(product KOUSUAN_SUMMARY)"
expect_property UpgradeCode "$upgrade_code"
expect_property ALLUSERS 1
expect_property ARPPRODUCTICON kousuan.exe
expect_property DESKTOP_SHORTCUT 1
grep -q "^ProductCode	{[0-9A-F-]*}$" <<<"$properties" || fail "no product code"
grep -q "^SecureCustomProperties	.*DESKTOP_SHORTCUT" <<<"$properties" ||
  fail "DESKTOP_SHORTCUT is not a secure property, so it would not reach the installation on Windows"

# Installs of any version up to this one's, this one's included, are replaced; newer ones only detected.
upgrade=$(table Upgrade)
grep -qxF "$upgrade_code		$version		513		WIX_UPGRADE_DETECTED" <<<"$upgrade" ||
  fail "does not replace installs up to and including $version: $upgrade"
grep -qxF "$upgrade_code	$version			2		WIX_DOWNGRADE_DETECTED" <<<"$upgrade" ||
  fail "does not detect newer installs: $upgrade"

files=$(table File | cut -f1,3,5)
for file in "kousuan.exe	kousuan.exe	$version.0" "README.txt	README.txt	" "LICENSE.txt	LICENSE.txt	"; do
  grep -qxF "$file" <<<"$files" || fail "does not install '$file' (file, name, version): $files"
done
shortcuts=$(table Shortcut | cut -f1-5)
for shortcut in "StartMenuShortcut	ProgramMenuFolder	KOUSUAN|$name	Program	[#kousuan.exe]" \
  "DesktopShortcut	DesktopFolder	KOUSUAN|$name	DesktopShortcut	[#kousuan.exe]"; do
  grep -qxF "$shortcut" <<<"$shortcuts" || fail "has no shortcut '$shortcut': $shortcuts"
done
table Component | cut -f1-3,5 | grep -qxF 'DesktopShortcut	{3B0F4D5E-8C41-4C3A-9E57-2A6F1D9B7C20}	DesktopFolder	DESKTOP_SHORTCUT = "1"' ||
  fail "the desktop shortcut does not depend on DESKTOP_SHORTCUT"
table Directory | grep -q "^INSTALLDIR	$program_files	kousuan$" || fail "does not install into $program_files\\kousuan"
table CustomAction | grep -qxF "SetHelpLink	2099	ARPHELPLINK	[INSTALLDIR]README.txt	" ||
  fail "the help link does not lead to the installed read-me"

# Every message of the package's own, each a launch condition's, is Chinese: it has at least one CJK character.
while IFS=$'\t' read -r condition message; do
  grep -qP '\p{Han}' <<<"$message" || fail "the message of the condition '$condition' is not Chinese: '$message'"
done < <(table LaunchCondition)
[[ $(table LaunchCondition | wc -l) -ge 3 ]] || fail "lacks launch conditions: $(table LaunchCondition)"

# The summary, as Windows Explorer shows it under the file's Properties → 详细信息: its strings read in the code page
# it declares (msiinfo suminfo would print their bytes as they are, which hides UTF-8 stored under code page 1252).
# The stream is a property set: a section's offset at byte 44; in the section, the count of properties at 4, then
# (identifier, offset) pairs; each property a type (2 a 16-bit number, 30 a string: length with its NUL, then the
# bytes), all little endian.
summary_bytes=($(LC_ALL=C msiinfo extract "$package" $'\005SummaryInformation' | od -An -v -tx1))
dword() { echo $((16#${summary_bytes[$1 + 3]}${summary_bytes[$1 + 2]}${summary_bytes[$1 + 1]}${summary_bytes[$1]})); }
declare -A summary=()
if ((${#summary_bytes[@]} >= 48)); then
  section=$(dword 44)
  for ((i = 0; i < $(dword $((section + 4))); i++)); do
    id=$(dword $((section + 8 + 8 * i)))
    at=$((section + $(dword $((section + 12 + 8 * i)))))
    case $(dword "$at") in
      2) summary[$id]=$((16#${summary_bytes[at + 5]}${summary_bytes[at + 4]})) ;;
      30) summary[$id]=$(printf '%s' "${summary_bytes[@]:at + 8:$(dword $((at + 4))) - 1}" | sed 's/../\\x&/g') ;;
    esac
  done
fi
codepage=${summary[1]:-none}
[[ $codepage == 936 ]] || fail "its summary declares code page $codepage, not 936 as its tables"
declare -A expected_summary=([3]="$name $version" [4]="$(product KOUSUAN_PUBLISHER)" [6]="$(product KOUSUAN_SUMMARY)"
  [7]="$template")
declare -A summary_names=([3]=Subject [4]=Author [6]=Comments [7]=Template)
for id in 3 4 6 7; do
  text=$(printf "${summary[$id]:-}" | iconv -f "CP$codepage" -t UTF-8 2>/dev/null) ||
    text="(not text in that code page)"
  [[ "$text" == "${expected_summary[$id]}" ]] ||
    fail "its summary's ${summary_names[$id]} reads '$text' in code page $codepage, not '${expected_summary[$id]}'"
done
[[ $status -eq 0 ]] && echo "$package: $arch, version $version, upgrade code $upgrade_code"
exit $status
