#!/usr/bin/env bash
# Fails when a Windows program needs a DLL that a plain Windows lacks (a C++ runtime, libgcc or winpthread left
# dynamic, say) or, given a subsystem, is built for the other one.
#
#   check_imports.sh <objdump> <program.exe> [gui|console]
set -euo pipefail
[[ $# -eq 2 || $# -eq 3 ]] || { echo "usage: $0 <objdump> <program.exe> [gui|console]" >&2; exit 2; }
objdump=$1 program=$2 subsystem=${3:-}

# DLLs that every Windows since XP ships in its system folder.
readonly system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
 oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll winspool.drv msimg32.dll
 riched20.dll psapi.dll ws2_32.dll "

headers=$("$objdump" -p "$program")
mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[[ ${#imports[@]} -gt 0 ]] || { echo "$program: no imports found" >&2; exit 1; }
status=0
for dll in "${imports[@]}"; do
  lower=${dll,,}
  if [[ "$system_dlls" != *" $lower "* ]]; then
    echo "$program imports $dll, which Windows does not ship" >&2
    status=1
  fi
done
echo "$(basename "$program") imports: ${imports[*]}"

if [[ -n "$subsystem" ]]; then
  actual=$(sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p' <<<"$headers")
  case "$subsystem" in
    gui) expected="(Windows GUI)" ;;
    console) expected="(Windows CUI)" ;;
    *) echo "unknown subsystem $subsystem" >&2; exit 2 ;;
  esac
  if [[ "$actual" != "$expected" ]]; then
    echo "$program is built for the subsystem $actual, not $expected" >&2
    status=1
  fi
fi
exit $status
