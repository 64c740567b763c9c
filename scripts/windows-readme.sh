#!/usr/bin/env bash
# Writes the Windows edition's README.txt, which the zip and the installers carry, from desktop/windows-readme.txt
# with the program's name, the given version and the project's address filled in (the paragraph that gives the
# address is left out while cmake/product.cmake sets none). Notepad reads UTF-8 as such when it starts with a
# byte-order mark, and wants CRLF line ends on older Windows.
#
#   scripts/windows-readme.sh <version> <README.txt>
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 <version> <README.txt>" >&2; exit 2; }
version=$1 output=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/product.sh"
name=$(product KOUSUAN_DISPLAY_NAME)
homepage=$(product KOUSUAN_HOMEPAGE)
# Paragraphs are separated by one empty line.
paragraphs() {
  if [[ -n "$homepage" ]]; then
    cat "$here/../desktop/windows-readme.txt"
  else
    awk -v RS= '!/@HOMEPAGE@/ { printf "%s%s\n", (n++ ? "\n" : ""), $0 }' "$here/../desktop/windows-readme.txt"
  fi
}
{
  printf '\xef\xbb\xbf'
  paragraphs | sed -e "s/@NAME@/$name/g" -e "s/@VERSION@/$version/g" -e "s|@HOMEPAGE@|$homepage|g" -e 's/$/\r/'
} >"$output"
