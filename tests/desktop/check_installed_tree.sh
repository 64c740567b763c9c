#!/usr/bin/env bash
# Checks that an installed tree (cmake --install, or an unpacked package) holds the program, its menu entry, its
# metainfo, its manual page and its icon in every size, each PNG drawn at the size its folder names.
# Usage: check_installed_tree.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 app_id=$2
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

expected=(
  bin/kousuan
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/man/man1/kousuan.1.gz
  share/doc/kousuan/copyright
  share/doc/kousuan/changelog.gz
)
for path in "${expected[@]}"; do
  [[ -f "$prefix/$path" ]] || fail "missing: $path"
done
[[ ! -f "$prefix/bin/kousuan" || -x "$prefix/bin/kousuan" ]] || fail "not executable: bin/kousuan"

for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  if [[ ! -f "$png" ]]; then
    fail "missing: ${png#"$prefix"/}"
  elif ! LC_ALL=C file --brief "$png" | grep -q "PNG image data, $size x $size,"; then
    fail "wrong size: ${png#"$prefix"/} is $(LC_ALL=C file --brief "$png")"
  fi
done

# The menu and the software centre call the program by the one name it has everywhere.
source "$(dirname "$0")/../../scripts/product.sh"
name=$(product KOUSUAN_DISPLAY_NAME)
entry=$prefix/share/applications/$app_id.desktop
if [[ -f "$entry" ]] && [[ "$(grep '^Name' "$entry")" != "Name=$name" ]]; then
  fail "the menu entry is not called just $name: $(grep '^Name' "$entry" | tr '\n' ' ')"
fi
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [[ -f "$metainfo" ]] && [[ "$(grep -o '<name[^>]*>[^<]*</name>' "$metainfo")" != "<name>$name</name>" ]]; then
  fail "the metainfo does not call the program just $name: $(grep -o '<name[^>]*>[^<]*</name>' "$metainfo" | tr '\n' ' ')"
fi

if ((failures > 0)); then exit 1; fi
echo "installed tree complete"
