#!/usr/bin/env bash
# Writes the Windows edition's README.txt, which the zip and the installers carry, from desktop/windows-readme.txt
# with the program's name and the given version filled in. Notepad reads UTF-8 as such when it starts with a
# byte-order mark, and wants CRLF line ends on older Windows.
#
#   scripts/windows-readme.sh <version> <README.txt>
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 <version> <README.txt>" >&2; exit 2; }
version=$1 output=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/product.sh"
name=$(product KOUSUAN_DISPLAY_NAME)
{
  printf '\xef\xbb\xbf'
  sed -e "s/@NAME@/$name/g" -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$here/../desktop/windows-readme.txt"
} >"$output"
