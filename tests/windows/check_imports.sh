#!/usr/bin/env bash
# Fails when a Windows program needs a DLL that a plain Windows lacks (a C++ runtime, libgcc or winpthread left
# dynamic, say) or, given a subsystem, is built for the other one; given a list of Windows functions
# (windows-functions.txt) and the oldest Windows the program is said to run on, also when it imports a function
# the list lacks or one that the oldest Windows does not have.
#
#   check_imports.sh <objdump> <program.exe> [gui|console] [<functions list> <2000|xp|vista|7|8|8.1|10>]
set -euo pipefail
usage() { echo "usage: $0 <objdump> <program.exe> [gui|console] [<functions list> <oldest Windows>]" >&2; exit 2; }
[[ $# -ge 2 && $# -le 5 ]] || usage
objdump=$1 program=$2
shift 2
subsystem="" functions="" oldest=""
if [[ $# -eq 1 || $# -eq 3 ]]; then
  subsystem=$1
  shift
fi
if [[ $# -eq 2 ]]; then
  functions=$1 oldest=$2
elif [[ $# -ne 0 ]]; then
  usage
fi

# DLLs that every Windows since XP ships in its system folder.
readonly system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
 oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll winspool.drv msimg32.dll
 riched20.dll psapi.dll ws2_32.dll "
# Windows from oldest to newest, as the list names them, and the subsystem version of each (major * 100 + minor),
# which a program's header must not exceed for that Windows to load it. The same name is another version on each
# processor: the 32-bit XP is 5.1, the 64-bit XP is 5.2 (it is Windows Server 2003's x64 edition), and there is no
# 64-bit Windows 2000.
readonly windows_order=(2000 xp vista 7 8 8.1 10)
readonly windows_versions_32=(500 501 600 601 602 603 1000)
readonly windows_versions_64=(0 502 600 601 602 603 1000)

# Read in the C locale: binutils translates its words ("DLL Name", "Subsystem") where the machine speaks another
# language.
headers=$(LC_ALL=C "$objdump" -p "$program")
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

rank() {
  local i
  for i in "${!windows_order[@]}"; do
    [[ "${windows_order[i]}" == "$1" ]] && { echo "$i"; return 0; }
  done
  return 1
}

if [[ -n "$functions" ]]; then
  oldest_rank=$(rank "$oldest") || { echo "unknown Windows $oldest" >&2; exit 2; }
  declare -A known=()
  while read -r dll function windows _; do
    [[ -z "$dll" || "$dll" == \#* ]] && continue
    rank "$windows" >/dev/null || { echo "$functions: unknown Windows $windows for $dll $function" >&2; exit 2; }
    known["${dll,,} $function"]=$windows
  done <"$functions"
  # objdump lists each DLL's functions under its name as "<address> <hint> <name>"; imports by ordinal, which this
  # program has none of, would show no name and be reported.
  count=0 newest=0
  while read -r dll function; do
    count=$((count + 1))
    windows=${known["$dll $function"]:-}
    if [[ -z "$windows" ]]; then
      echo "$program imports $function from $dll, which $(basename "$functions") does not list: look up the" \
        "oldest Windows that has it and add it there" >&2
      status=1
      continue
    fi
    function_rank=$(rank "$windows")
    ((function_rank > newest)) && newest=$function_rank
    if ((function_rank > oldest_rank)); then
      echo "$program imports $function from $dll, which Windows $oldest lacks (it came with $windows)" >&2
      status=1
    fi
  done < <(awk '/DLL Name:/ { dll = tolower($3); next }
                /^[[:space:]]*$/ { dll = "" }
                dll != "" && /^\t[0-9a-f]+\t/ { print dll, ($3 == "" ? "(ordinal " $2 ")" : $3) }' <<<"$headers")
  ((count > 0)) || { echo "$program: no imported functions found" >&2; exit 1; }
  major=$(sed -n 's/^MajorSubsystemVersion[[:space:]]*//p' <<<"$headers")
  minor=$(sed -n 's/^MinorSubsystemVersion[[:space:]]*//p' <<<"$headers")
  # The optional header's magic number tells the processor: 010b a 32-bit program, 020b a 64-bit one.
  magic=$(sed -n 's/^Magic[[:space:]]*\([0-9a-f]*\).*/\1/p' <<<"$headers")
  case "$magic" in
    010b) bits=32 floor=${windows_versions_32[oldest_rank]} ;;
    020b) bits=64 floor=${windows_versions_64[oldest_rank]} ;;
    *) echo "$program: unknown optional header magic '$magic'" >&2; exit 1 ;;
  esac
  ((floor > 0)) || { echo "there is no $bits-bit Windows $oldest" >&2; exit 2; }
  if [[ -z "$major" || -z "$minor" ]]; then
    echo "$program: no subsystem version found in its header" >&2
    status=1
  elif ((major * 100 + minor > floor)); then
    echo "$program asks for Windows $major.$minor in its header, which the $bits-bit Windows $oldest" \
      "($((floor / 100)).$((floor % 100))) would refuse to load" >&2
    status=1
  fi
  echo "$(basename "$program") imports $count functions, the newest from Windows ${windows_order[newest]}"
fi
exit $status
