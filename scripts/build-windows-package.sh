#!/usr/bin/env bash
# Builds the Windows edition's packages into build/packages/ under the names a release publishes them: the portable
# kousuan-windows.zip with both programs in a folder kousuan-<version>, and the installers kousuan-x64.msi and
# kousuan-x86.msi; then checks them. The version is the one cmake/product.cmake sets.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/product.sh
scripts/install-deps.sh test
for preset in windows-x86 windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done
version=$(product KOUSUAN_VERSION)
x86=build/windows-x86/win32/kousuan.exe x64=build/windows-x64/win32/kousuan.exe
for program in "$x86" "$x64"; do
  [[ -f "$program" ]] || { echo "$program is not built" >&2; exit 1; }
done

out=build/packages
rm -rf "$out"
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/kousuan-$version
mkdir -p "$folder/32-bit" "$folder/64-bit"
cp "$x86" "$folder/32-bit/kousuan.exe"
cp "$x64" "$folder/64-bit/kousuan.exe"
# Notepad on older Windows wants CRLF line ends.
sed 's/$/\r/' LICENSE >"$folder/LICENSE.txt"
scripts/windows-readme.sh "$version" "$folder/README.txt"
touch -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)" "$folder" "$folder"/* "$folder"/*/*
(cd "$stage" && zip -q -X -r "$OLDPWD/$out/kousuan-windows.zip" "kousuan-$version")

scripts/windows-msi.sh x64 "$version" "$x64" "$out/kousuan-x64.msi" >/dev/null
scripts/windows-msi.sh x86 "$version" "$x86" "$out/kousuan-x86.msi" >/dev/null

tests/windows/check_zip.sh "$out/kousuan-windows.zip" "$version"
tests/windows/check_msi.sh "$out/kousuan-x64.msi" x64 "$version"
tests/windows/check_msi.sh "$out/kousuan-x86.msi" x86 "$version"
ls -l "$out"
