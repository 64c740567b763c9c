#!/usr/bin/env bash
# check_imports.sh holds a program to the subsystem version of the oldest Windows on the program's own processor:
# copies of the program marked with other versions pass or fail as that Windows would load them or not.
#
#   subsystem_floor_test.sh <objdump> <objcopy> <program.exe> <functions list> <oldest Windows>
set -euo pipefail
[[ $# -eq 5 ]] || { echo "usage: $0 <objdump> <objcopy> <program.exe> <functions list> <oldest Windows>" >&2; exit 2; }
objdump=$1 objcopy=$2 program=$3 functions=$4 oldest=$5
check=$(dirname "$0")/check_imports.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

magic=$(LC_ALL=C "$objdump" -p "$program" | sed -n 's/^Magic[[:space:]]*\([0-9a-f]*\).*/\1/p')
# The versions marked in the header, and whether the oldest Windows on this processor (010b: 32-bit, 020b: 64-bit)
# loads them: XP is 5.1 on 32 bits and 5.2 on 64, Vista 6.0 on both.
case "$magic $oldest" in
  "010b xp") cases=("5.0 loads" "5.1 loads" "5.2 refuses" "6.0 refuses") ;;
  "020b xp") cases=("5.1 loads" "5.2 loads" "6.0 refuses") ;;
  "010b vista" | "020b vista") cases=("5.2 loads" "6.0 loads" "6.1 refuses") ;;
  *) echo "no cases for a program with magic '$magic' whose oldest Windows is $oldest" >&2; exit 2 ;;
esac

status=0
for case in "${cases[@]}"; do
  read -r version expected <<<"$case"
  copy=$scratch/marked-$version.exe
  "$objcopy" --subsystem "windows:$version" "$program" "$copy"
  marked=$(LC_ALL=C "$objdump" -p "$copy" | awk '/^MajorSubsystemVersion/ { major = $2 } /^MinorSubsystemVersion/ { minor = $2 }
                                        END { print major "." minor }')
  [[ $marked == "$version" ]] || { echo "objcopy marked the copy $marked, not $version" >&2; exit 1; }
  if "$check" "$objdump" "$copy" gui "$functions" "$oldest" >"$scratch/out" 2>&1; then actual=loads; else actual=refuses; fi
  if [[ $actual != "$expected" ]]; then
    echo "FAIL: $magic program marked $version: the check says Windows $oldest $actual it, expected $expected" >&2
    cat "$scratch/out" >&2
    status=1
  else
    echo "ok: $magic program marked $version: Windows $oldest $actual it"
  fi
done
exit $status
