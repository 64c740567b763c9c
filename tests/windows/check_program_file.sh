#!/usr/bin/env bash
# Checks the Windows program as users get it: stripped of its debugging information, which the program names in
# its .gnu_debuglink (and which the given file of symbols, in the build folder, holds); and its properties, which
# Explorer and Task Manager show, giving the program's Chinese name (FileDescription is what Task Manager lists),
# publisher and version from cmake/product.cmake.
#
#   check_program_file.sh <objdump> <kousuan.exe> <version> [<kousuan.exe.debug>]
set -euo pipefail
[[ $# -eq 3 || $# -eq 4 ]] || { echo "usage: $0 <objdump> <kousuan.exe> <version> [<symbols>]" >&2; exit 2; }
objdump=$1 program=$2 version=$3 symbols=${4:-}
source "$(dirname "$0")/../../scripts/product.sh"
status=0
fail() { echo "$program: $*" >&2; status=1; }

sections=$(LC_ALL=C "$objdump" -h "$program" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
debug_sections=$(grep '^\.debug_' <<<"$sections" || true)
[[ -z "$debug_sections" ]] || fail "carries debugging information: $(echo $debug_sections)"
grep -qx '.gnu_debuglink' <<<"$sections" || fail "names no file of debugging information"
if [[ -z "$symbols" ]]; then
  :
elif [[ ! -f "$symbols" ]]; then
  fail "has no $(basename "$symbols") beside it"
elif ! LC_ALL=C "$objdump" -h "$symbols" | grep -q ' \.debug_info '; then
  fail "$(basename "$symbols") holds no debugging information"
fi

# The version resource's strings are UTF-16: each key, then after padding its value, each ending in a zero.
strings=$(wrestool --extract --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -v '^$')
value() { awk -v key="$1" 'found { print; exit } $0 ~ key "$" { found = 1 }' <<<"$strings"; }
expect() {
  local actual
  actual=$(value "$1")
  [[ "$actual" == "$2" ]] || fail "$1 is '$actual', not '$2'"
}
expect FileDescription "$(product KOUSUAN_DISPLAY_NAME)"
expect ProductName "$(product KOUSUAN_DISPLAY_NAME)"
expect CompanyName "$(product KOUSUAN_PUBLISHER)"
expect FileVersion "$version"
expect ProductVersion "$version"
expect OriginalFilename kousuan.exe
[[ $status -eq 0 ]] && echo "$program: stripped, $(stat -c %s "$program") bytes; $(value FileDescription) $version"
exit $status
