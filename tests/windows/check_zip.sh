#!/usr/bin/env bash
# Checks the portable zip's listing: one folder kousuan-<version> holding the two programs in their own folders,
# the licence and the Chinese read-me, and nothing else.
#
#   check_zip.sh <kousuan-windows.zip> <version>
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 <zip> <version>" >&2; exit 2; }
zip=$1 version=$2
expected=$(for entry in "" 32-bit/ 32-bit/kousuan.exe 64-bit/ 64-bit/kousuan.exe LICENSE.txt README.txt; do
  echo "kousuan-$version/$entry"
done | sort)
actual=$(LC_ALL=C unzip -Z1 "$zip" | sort)
if [[ "$actual" != "$expected" ]]; then
  echo "$zip holds:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi
status=0
# The read-me, which Notepad opens, names the program and the version.
source "$(dirname "$0")/../../scripts/product.sh"
title=$(unzip -p "$zip" "kousuan-$version/README.txt" | head -n 1 | tr -d '\r' | sed 's/^\xef\xbb\xbf//')
[[ "$title" == "$(product KOUSUAN_DISPLAY_NAME) $version" ]] || { echo "README.txt begins with '$title'" >&2; status=1; }
# Both programs are Windows programs, one of each architecture.
for bits in 32 64; do
  machine=$(unzip -p "$zip" "kousuan-$version/$bits-bit/kousuan.exe" | LC_ALL=C file -b -)
  case "$bits:$machine" in
    32:*"PE32 executable (GUI) Intel 80386"*) ;;
    64:*"PE32+ executable (GUI) x86-64"*) ;;
    *) echo "$bits-bit/kousuan.exe is $machine" >&2; status=1 ;;
  esac
done
[[ $status -eq 0 ]] && echo "$zip: $(unzip -Z1 "$zip" | wc -l) entries as expected"
exit $status
