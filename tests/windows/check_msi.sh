#!/usr/bin/env bash
# Checks a Windows Installer package of kousuan with msiinfo: the tables it needs, the product's name, version,
# publisher and icon, the fixed upgrade code of its architecture (changing it would leave users with two
# installs instead of an upgrade), the files, the Start-menu shortcut, and where it installs.
#
#   check_msi.sh <package.msi> <x64|x86> <version>
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 <package.msi> <x64|x86> <version>" >&2; exit 2; }
package=$1 arch=$2 version=$3
case "$arch" in
  x64) upgrade_code="{6EFB4556-CB3E-43E2-8E86-94A403328FD9}" program_files=ProgramFiles64Folder template="x64;" ;;
  x86) upgrade_code="{7AA2D5DC-EA18-4310-9894-92E03B586623}" program_files=ProgramFilesFolder template="Intel;" ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac
status=0
fail() { echo "$package: $*" >&2; status=1; }

tables=$(msiinfo tables "$package")
for table in Property File Component Feature Directory Shortcut Icon Upgrade Media InstallExecuteSequence; do
  grep -qx "$table" <<<"$tables" || fail "no $table table"
done

properties=$(msiinfo export "$package" Property | tr -d '\r')
expect_property() {
  grep -qxF "$1	$2" <<<"$properties" || fail "property $1 is not '$2': $(grep "^$1	" <<<"$properties" || echo none)"
}
expect_property ProductName 口算
expect_property ProductVersion "$version"
expect_property Manufacturer kousuan
expect_property UpgradeCode "$upgrade_code"
expect_property ALLUSERS 1
expect_property ARPPRODUCTICON kousuan.exe
grep -q "^ProductCode	{[0-9A-F-]*}$" <<<"$properties" || fail "no product code"

files=$(msiinfo export "$package" File | tr -d '\r' | cut -f3)
for file in kousuan.exe LICENSE.txt; do grep -qx "$file" <<<"$files" || fail "does not install $file"; done
shortcut=$(msiinfo export "$package" Shortcut | tr -d '\r' | sed -n 's/^StartMenuShortcut\t\([^\t]*\)\t\([^\t]*\)\t.*/\1 \2/p')
[[ "$shortcut" == "ProgramMenuFolder KOUSUAN|口算" ]] || fail "the Start-menu shortcut is '$shortcut'"
msiinfo export "$package" Directory | tr -d '\r' | grep -q "^INSTALLDIR	$program_files	kousuan$" ||
  fail "does not install into $program_files\\kousuan"
msiinfo suminfo "$package" | grep -q "^Template: $template" || fail "is not built for $arch: $(msiinfo suminfo "$package" | grep Template)"
[[ $status -eq 0 ]] && echo "$package: $arch, version $version, upgrade code $upgrade_code"
exit $status
