#!/usr/bin/env bash
# Installs the packages silently into a fresh copy of the tests' Wine prefix, as an administrator deploys them, and
# checks after each step what a user and Programs and Features see: the program under Program Files, one
# shortcut "口算练习" in the Start menu and one on the desktop, each opening the installed program's window, and
# exactly one uninstall entry with name, version, publisher, comment and a help link to the installed read-me.
# Uninstalling leaves nothing of kousuan in the prefix.
#
#   msi_install_test.sh versions <wine folder> <scratch> <kousuan.exe (64-bit)> <version> <newer version>
# The 64-bit package: a rebuild of the same version replaces the installed one, a newer one replaces it, the older
# one then refuses to install; DESKTOP_SHORTCUT=0 leaves the desktop shortcut out.
#
#   msi_install_test.sh processors <wine folder> <scratch> <kousuan.exe (64-bit)> <kousuan.exe (32-bit)> <version>
# The 32-bit and the 64-bit package of one version replace each other, whichever comes first, and removing the
# replaced one leaves the installed one alone. 64-bit Wine installs the 32-bit package as 64-bit Windows does,
# into Program Files (x86) and the registry's 32-bit view, but cannot run its program.
set -euo pipefail
usage() {
  echo "usage: $0 versions <wine folder> <scratch> <kousuan.exe> <version> <newer>" >&2
  echo "       $0 processors <wine folder> <scratch> <64-bit kousuan.exe> <32-bit kousuan.exe> <version>" >&2
  exit 2
}
[[ $# -eq 6 ]] || usage
mode=$1 wine_folder=$2 scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
source "$source_dir/scripts/product.sh"
name=$(product KOUSUAN_DISPLAY_NAME)
publisher=$(product KOUSUAN_PUBLISHER)
summary=$(product KOUSUAN_SUMMARY)
prefix_script=$here/wine_prefix.sh
fresh=$scratch/wine
status=0

windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}
run() { "$prefix_script" run "$fresh" "$@"; }
fail() { echo "$*" >&2; status=1; }
package() { "$source_dir/scripts/windows-msi.sh" "$@" >/dev/null; }
msiexec() { run msiexec "$1" "$(windows_path "$2")" /qn "${@:3}"; }

if [[ "$mode" == processors && ! -f "$5" ]]; then
  echo "skipped: no 32-bit program $5 (build the windows-x86 preset)"
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
"$prefix_script" clone "$wine_folder" "$fresh"
trap '"$prefix_script" stop "$fresh"' EXIT
"$prefix_script" start "$fresh" >/dev/null
drive_c=$fresh/prefix/drive_c
display=:$(<"$fresh/display")

# Programs and Features lists the keys of both registry views; reg.exe answers in the console's code page, 936 here.
uninstall_entries() {
  local view
  for view in 64 32; do
    run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s "/reg:$view" 2>/dev/null |
      tr -d '\r' | iconv -f GBK -t UTF-8 | sed "s/^HKEY/[$view-bit view] HKEY/"
  done
}
# The entries that name the program, each as its key and values.
program_entries() {
  awk -v RS= -v name="$name" '$0 ~ "DisplayName +REG_SZ +" name "\n" { print; print "" }' <<<"$(uninstall_entries)"
}
start_menu_shortcuts() { find "$drive_c" -path '*/Start Menu/Programs/*' -name "$name.lnk"; }
# Wine puts a user's desktop in the home folder, here the prefix's own; all users' desktop is under Public.
desktop_shortcuts() {
  local desktop
  for desktop in "$drive_c"/users/*/Desktop; do
    [[ -e "$desktop/$name.lnk" ]] && realpath "$desktop/$name.lnk"
  done | sort -u
}

# The shortcut leads to the program, and the 64-bit program it starts opens its window (the 32-bit one cannot
# run on this 64-bit Wine, whose start.exe then waits for good).
check_shortcut_works() {
  local shortcut=$1 program_path=$2 bits=$3 window="" _
  strings -a "$shortcut" | grep -qxF "$program_path" || fail "$shortcut does not lead to $program_path"
  [[ "$bits" == 64 ]] || return 0
  timeout 60 "$prefix_script" run "$fresh" start /unix "$shortcut" || fail "$shortcut did not start ($?)"
  for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --name 'Quorvent' 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.2
  done
  [[ -n "$window" ]] || fail "no window opened from $shortcut"
  run taskkill /im kousuan.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do
    DISPLAY=$display xdotool search --name 'Quorvent' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the program started from $shortcut did not close"
}

# What one installed package shows: <program as packaged> <folder under C:\> <version> <bits> <desktop: yes|no>.
check_installed() {
  local program=$1 folder=$2 version=$3 bits=$4 desktop=$5 entries
  local installed="$drive_c/$folder/kousuan/kousuan.exe" program_path="C:\\$folder\\kousuan\\kousuan.exe"
  echo "== $version, $bits-bit, desktop shortcut: $desktop"
  if [[ ! -f "$installed" ]]; then
    fail "no $installed"
  elif ! cmp -s "$program" "$installed"; then
    fail "the installed kousuan.exe is not the packaged one"
  fi
  [[ -f "$drive_c/$folder/kousuan/README.txt" ]] || fail "no read-me beside the program"
  entries=$(program_entries)
  echo "$entries"
  [[ $(grep -c '^\[' <<<"$entries") -eq 1 ]] || fail "expected one uninstall entry $name, found: $(uninstall_entries)"
  grep -q "^\[$bits-bit view\]" <<<"$entries" || fail "the entry is not in the $bits-bit view of the registry"
  local expected
  for expected in "DisplayVersion *REG_SZ *$version" "Publisher *REG_SZ *$publisher" "Comments *REG_SZ *$summary" \
    "HelpLink *REG_SZ *C:\\\\$folder\\\\kousuan\\\\README.txt"; do
    grep -qx " *$expected" <<<"$entries" || fail "the entry has no line '$expected'"
  done
  local shortcuts
  mapfile -t shortcuts < <(start_menu_shortcuts)
  if [[ ${#shortcuts[@]} -ne 1 ]]; then
    fail "expected one Start-menu shortcut $name, found: ${shortcuts[*]}"
  else
    check_shortcut_works "${shortcuts[0]}" "$program_path" "$bits"
  fi
  mapfile -t shortcuts < <(desktop_shortcuts)
  if [[ "$desktop" == no ]]; then
    [[ ${#shortcuts[@]} -eq 0 ]] || fail "a desktop shortcut although DESKTOP_SHORTCUT=0: ${shortcuts[*]}"
  elif [[ ${#shortcuts[@]} -ne 1 ]]; then
    fail "expected one desktop shortcut $name, found: ${shortcuts[*]}"
  else
    check_shortcut_works "${shortcuts[0]}" "$program_path" "$bits"
  fi
  [[ $(find "$drive_c" -path '*/Program Files*/kousuan' -type d | wc -l) -eq 1 ]] ||
    fail "kousuan is installed in more than one place: $(find "$drive_c" -path '*/Program Files*/kousuan' -type d)"
}

check_nothing_left() {
  echo "== uninstalled"
  [[ -z "$(find "$drive_c" -path '*/Program Files*/kousuan')" ]] || fail "a kousuan folder is left under Program Files"
  [[ -z "$(start_menu_shortcuts)$(desktop_shortcuts)" ]] || fail "shortcuts are left: $(start_menu_shortcuts) $(desktop_shortcuts)"
  [[ -z "$(program_entries)" ]] || fail "uninstall entries are left: $(program_entries)"
}

case "$mode" in
  versions)
    program=$4 version=$5 newer=$6
    package x64 "$version" "$program" "$scratch/first.msi"
    package x64 "$version" "$program" "$scratch/rebuilt.msi"
    package x64 "$newer" "$program" "$scratch/newer.msi"
    msiexec /i "$scratch/first.msi" || fail "installing $version failed ($?)"
    check_installed "$program" "Program Files" "$version" 64 yes
    msiexec /i "$scratch/rebuilt.msi" || fail "installing a rebuild of $version failed ($?)"
    check_installed "$program" "Program Files" "$version" 64 yes
    msiexec /i "$scratch/newer.msi" || fail "upgrading to $newer failed ($?)"
    check_installed "$program" "Program Files" "$newer" 64 yes
    if msiexec /i "$scratch/first.msi"; then fail "the older $version installed over $newer"; fi
    check_installed "$program" "Program Files" "$newer" 64 yes
    msiexec /x "$scratch/newer.msi" || fail "uninstalling failed ($?)"
    check_nothing_left
    msiexec /i "$scratch/first.msi" DESKTOP_SHORTCUT=0 || fail "installing without desktop shortcut failed ($?)"
    check_installed "$program" "Program Files" "$version" 64 no
    msiexec /x "$scratch/first.msi" || fail "uninstalling failed ($?)"
    check_nothing_left
    ;;
  processors)
    program64=$4 program32=$5 version=$6
    package x64 "$version" "$program64" "$scratch/x64.msi"
    package x86 "$version" "$program32" "$scratch/x86.msi"
    msiexec /i "$scratch/x86.msi" || fail "installing the 32-bit package failed ($?)"
    check_installed "$program32" "Program Files (x86)" "$version" 32 yes
    msiexec /i "$scratch/x64.msi" || fail "installing the 64-bit package failed ($?)"
    check_installed "$program64" "Program Files" "$version" 64 yes
    if msiexec /x "$scratch/x86.msi"; then fail "removing the replaced 32-bit package did not refuse"; fi
    check_installed "$program64" "Program Files" "$version" 64 yes
    msiexec /i "$scratch/x86.msi" || fail "installing the 32-bit package over the 64-bit one failed ($?)"
    check_installed "$program32" "Program Files (x86)" "$version" 32 yes
    if msiexec /x "$scratch/x64.msi"; then fail "removing the replaced 64-bit package did not refuse"; fi
    check_installed "$program32" "Program Files (x86)" "$version" 32 yes
    msiexec /x "$scratch/x86.msi" || fail "uninstalling the 32-bit package failed ($?)"
    check_nothing_left
    ;;
  *) usage ;;
esac

"$prefix_script" stop "$fresh"  # the registry reaches its files when the server ends
# The registry files keep names as written and Chinese as \x escapes (口算 is \x53e3\x7b97).
leftovers=$(grep -il -e kousuan -e '\\x53e3\\x7b97' "$fresh/prefix/"*.reg || true)
[[ -z "$leftovers" ]] || fail "the registry still names kousuan: $(grep -i -e kousuan -e '\\x53e3\\x7b97' "$fresh/prefix/"*.reg | head -5)"
[[ $status -eq 0 ]] && echo "$mode: each step as expected; nothing left"
exit $status
