#!/usr/bin/env bash
# Makes the pictures the READMEs show, from the real programs: the upper part of the Windows edition's window
# holding a freshly generated worksheet (docs/window.png), its text area's menu, opened on the worksheet
# (docs/context-menu.png), and the 出题选项 dialog chosen from that menu (docs/problem-options.png); the Linux
# edition's whole window likewise (docs/window-linux.png), the first page of a worksheet it printed
# (docs/printed-page.png), and from a class set of two it printed, the second worksheet beside its answer key, the
# top right of each page with 第 2 份 under the header (docs/answer-key.png). The Linux program runs on a virtual X
# server of its own, with a private home, and prints to the private spooler the print tests use;
# the Windows program runs under Wine in a copy of the Windows tests' prefix, on that copy's private display. The
# machine's display, printers and settings are left alone. Run it again after a change to the window, to its menu or
# to what it prints, look at the pictures and commit them.
#
#   scripts/make-pictures.sh [release|debug]          builds with that preset (release by default) and the
#                                                     windows-x64 preset, writes docs/
#   scripts/make-pictures.sh --program FILE --out DIR  takes a Linux program already built, writes its three
#                                                     pictures into DIR (a test does this)
set -euo pipefail
program=""
out=$(dirname "$0")/../docs
preset=release
while [[ $# -gt 0 ]]; do
  case "$1" in
    --program) program=$(realpath "$2"); shift 2 ;;
    --out) out=$(realpath -m "$2"); shift 2 ;;
    release | debug) preset=$1; shift ;;
    *) echo "usage: $0 [release|debug] | --program FILE --out DIR" >&2; exit 2 ;;
  esac
done
windows=no
out=$(realpath -m "$out")
cd "$(dirname "$0")/.."
# A screen tall enough for the maximized window to show a default worksheet from its header to its last row.
readonly screen=1024x1040
# The Windows picture's height: the window's top down to the gap below the worksheet's fifth row.
readonly windows_picture_height=376
# Where the text area's menu is opened on the Windows screen, right of the worksheet's first column; and how much of
# the worksheet its picture shows around it (left, above, right, below, in pixels).
readonly menu_click="210 300"
readonly menu_margins="200 60 40 30"
# At the screen's 96 dots per inch a printed page's text is as large as the window's, and the page, 794 pixels wide
# for A4, still fits a web page's text column without being scaled down.
readonly page_dpi=96
# The part of each printed page the answer-key picture shows, from the page's top right corner: the header's right
# half, 第 2 份 below it, and the first rows of the last two columns.
readonly answer_key_crop=400x238+0+40
readonly max_bytes=$((200 * 1024))

if [[ -z "$program" ]]; then
  scripts/install-deps.sh test
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target kousuan >/dev/null
  program=$PWD/build/$preset/app/kousuan
  cmake --preset windows-x64 >/dev/null
  cmake --build --preset windows-x64 --target kousuan >/dev/null
  windows=yes
fi

work=$(mktemp -d /tmp/kousuan-pictures.XXXXXX)
spooler=$work/spooler
fixture=tests/print/cups_fixture.sh
xvfb_pid=""
program_pid=""
cleanup() {
  local pid
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  "$fixture" stop "$spooler" || true
  rm -rf "$work"
}
trap cleanup EXIT

"$fixture" start "$spooler" tests/print/capture_backend.sh tests/print/capture.ppd >/dev/null

# Xvfb picks a free display number itself and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(<"$work/display")

# The program sees only what is set here: the private display, home, XDG folders and spooler, exactly as the
# print tests set them, and no session bus or session manager of the user's.
mkdir -m 700 "$work/runtime"
session=(env -i PATH="$PATH" LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb
  HOME="$spooler/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
  XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
  CUPS_SERVER="$spooler/run/cups.sock" CUPS_SERVERROOT="$spooler/client")
in_session() { "${session[@]}" "$@"; }

# Waits until a window's picture stops changing, so a screenshot never catches it half drawn; prints the picture's
# checksum.
settle() {
  local window=$1 before="" now
  for _ in $(seq 50); do
    sleep 0.2
    now=$(in_session import -window "$window" rgb:- | md5sum)
    if [[ "$now" == "$before" ]]; then
      echo "$now"
      return 0
    fi
    before=$now
  done
  echo "window $window kept changing" >&2
  return 1
}

# Clicks at a point of a window, given in pixels from its top left corner.
click() { in_session xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }

# Quantised to a palette (lossy, but the eye cannot tell on text and flat controls), then squeezed losslessly;
# metadata such as time stamps are dropped, so an unchanged picture comes out byte for byte the same.
optimise() {
  local from=$1 to=$2
  pngquant --quality 80-100 --speed 1 --strip --force --output "$work/quantised.png" -- "$from"
  optipng -quiet -o5 -strip all -out "$work/optimised.png" "$work/quantised.png"
  local size
  size=$(stat -c %s "$work/optimised.png")
  if ((size >= max_bytes)); then
    echo "$to would be $size bytes, not under $max_bytes" >&2
    exit 1
  fi
  mv "$work/optimised.png" "$to"
}

# Started straight from env, so that its process id is the program's own, which its windows carry.
"${session[@]}" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(in_session timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1 || true)
[[ -n "$window" ]] || { echo "the window did not open" >&2; cat "$work/program.log" >&2; exit 1; }
# With no window manager on the virtual screen nobody carries out the maximizing the program asks for: the
# window is given the whole screen here, as a desktop would.
in_session xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" "${screen%x*}" "${screen#*x}"
in_session xdotool windowfocus --sync "$window"
empty=$(settle "$window")

# The buttons' places in the window are fixed (生成 at 488,16 and 打印 at 608,48, each 75 × 25 pixels).
click "$window" 525 28
if [[ "$(settle "$window")" == "$empty" ]]; then
  echo "生成 left the window as it was" >&2
  exit 1
fi
in_session import -window "$window" "$work/window.png"
optimise "$work/window.png" "$work/window-optimised.png"

# Waits for a window of the program's other than the given ones (the print dialog, a menu) and prints its id.
new_window() {
  local found=""
  for _ in $(seq 100); do
    found=$(in_session xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null |
      grep -vxF "$(printf '%s\n' "$@")" | head -n 1 || true)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}

# Confirms the print dialog, which opens on the spooler's default queue, with Enter.
confirm_print_dialog() {
  local dialog
  dialog=$(new_window "$window" "$@")
  [[ -n "$dialog" ]] || { echo "the print dialog did not open" >&2; cat "$work/program.log" >&2; exit 1; }
  in_session xdotool windowfocus --sync "$dialog"
  settle "$dialog" >/dev/null
  in_session xdotool key Return
}

# Waits until the spooler holds the given number of jobs, and prints their PDFs, oldest first.
spooled_jobs() {
  local count=$1 found=()
  for _ in $(seq 300); do
    mapfile -t found < <(find "$spooler/jobs" -name '*.pdf' -printf '%f\n' | sort -n)
    ((${#found[@]} >= count)) && break
    sleep 0.2
  done
  if ((${#found[@]} < count)); then
    echo "${#found[@]} print jobs reached the spooler, not $count" >&2
    cat "$work/program.log" >&2
    exit 1
  fi
  printf '%s\n' "${found[@]/#/$spooler/jobs/}"
}

# A page's text, as printed.
page_text() { LC_ALL=C pdftotext -f 1 -l 1 -layout "$1" -; }

# A printed page's picture at the screen's size (<file>.png).
page_picture() { pdftoppm -f 1 -l 1 -r "$page_dpi" -png -singlefile "$1" "$2"; }

# A grey edge shows where the white page ends on a white web page.
framed() { convert "$1" -bordercolor '#b0b0b0' -border 1 "$1"; }

# 打印 (at 608,48).
click "$window" 645 60
confirm_print_dialog
mapfile -t jobs < <(spooled_jobs 1)
if ! page_text "${jobs[0]}" | grep -qE '[0-9]+[-+x/][0-9]+='; then
  echo "the printed page holds no problems" >&2
  exit 1
fi
page_picture "${jobs[0]}" "$work/page"
framed "$work/page.png"
optimise "$work/page.png" "$work/page-optimised.png"

# A class set of two, from the text area's menu (its item 重复生成并打印答案, key K), after 份 (at 488,85) is set to
# 2: two worksheets, then their keys.
click "$window" 524 95
in_session xdotool key ctrl+a type 2
in_session xdotool mousemove --sync --window "$window" 300 400 click 3
menu=$(new_window "$window")
[[ -n "$menu" ]] || { echo "the text area's menu did not open" >&2; exit 1; }
settle "$menu" >/dev/null
in_session xdotool key k
confirm_print_dialog "$menu"
mapfile -t jobs < <(spooled_jobs 5)
worksheet=${jobs[2]} key=${jobs[4]}
for job in "$worksheet" "$key"; do
  if [[ "$(page_text "$job" | grep -o '第 [0-9]* 份')" != "第 2 份" ]]; then
    echo "$job is not copy 2 of the class set: $(page_text "$job" | head -n 5)" >&2
    exit 1
  fi
done
if ! page_text "$key" | grep -qE '[0-9]+[-+x/][0-9]+=[0-9]+'; then
  echo "the answer key holds no answers" >&2
  exit 1
fi
# The top right of each page, from the header's right half and the copy's number under it down to a few rows of
# problems, side by side: small enough to sit in a web page's text column at the page's own size, where its text
# can be read.
for job in worksheet key; do
  page_picture "${!job}" "$work/$job"
  convert "$work/$job.png" -gravity northeast -crop "$answer_key_crop" +repage "$work/$job-top.png"
  framed "$work/$job-top.png"
done
convert "$work/worksheet-top.png" -size 24x1 xc:white "$work/key-top.png" -background white +append \
  "$work/answer-key.png"
optimise "$work/answer-key.png" "$work/answer-key-optimised.png"

mkdir -p "$out"
mv "$work/window-optimised.png" "$out/window-linux.png"
mv "$work/page-optimised.png" "$out/printed-page.png"
mv "$work/answer-key-optimised.png" "$out/answer-key.png"
ls -l "$out/window-linux.png" "$out/printed-page.png" "$out/answer-key.png"
[[ "$windows" == yes ]] || exit 0

# The Windows edition, maximized by itself on a screen of the same size; Wine draws its frame. 生成 lies at 525,47
# on the screen: the client area begins below the caption.
wine_folder=$work/wine
prefix_script=tests/wine/wine_prefix.sh
"$prefix_script" clone "$PWD/build/windows-x64/wine" "$wine_folder" >/dev/null
KOUSUAN_WINE_SCREEN=$screen "$prefix_script" start "$wine_folder" >/dev/null
trap '"$prefix_script" stop "$wine_folder"; cleanup' EXIT
on_wine_display() { DISPLAY=:$(<"$wine_folder/display") "$@"; }
"$prefix_script" run "$wine_folder" "$PWD/build/windows-x64/win32/kousuan.exe" >"$work/wine-program.log" 2>&1 &
window=""
for _ in $(seq 150); do
  window=$(on_wine_display xdotool search --name Quorvent 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.2
done
[[ -n "$window" ]] || { echo "the Windows window did not open" >&2; exit 1; }
screen_picture() { "$prefix_script" screenshot "$wine_folder" "$1"; }
settled() {
  local before="" now
  for _ in $(seq 50); do
    sleep 0.2
    screen_picture "$work/screen.png"
    now=$(md5sum <"$work/screen.png")
    [[ "$now" == "$before" ]] && { echo "$now"; return 0; }
    before=$now
  done
  echo "the Windows window kept changing" >&2
  return 1
}
empty=$(settled)
on_wine_display xdotool mousemove 525 47 click 1
on_wine_display xdotool mousemove "${screen%x*}" "${screen#*x}"
if [[ "$(settled)" == "$empty" ]]; then
  echo "生成 left the Windows window as it was" >&2
  exit 1
fi
# Only the window's upper part, its settings and the worksheet's first rows: the READMEs' first picture, it shares
# the first screen with the download line.
convert "$work/screen.png" -crop "${screen%x*}x${windows_picture_height}+0+0" +repage "$work/screen-top.png"
optimise "$work/screen-top.png" "$work/windows-optimised.png"

# The text area's menu, opened with a right click on the worksheet, with the problems around it: where a reader
# finds 打印答案 and the items after it. What the click changed on the screen is the menu.
cp "$work/screen.png" "$work/generated.png"
generated=$(md5sum <"$work/generated.png")
on_wine_display xdotool mousemove "${menu_click% *}" "${menu_click#* }" click 3
if [[ "$(settled)" == "$generated" ]]; then
  echo "a right click on the text area opened no menu" >&2
  exit 1
fi
read -r menu_width menu_height menu_x menu_y <<<"$(convert "$work/generated.png" "$work/screen.png" \
  -compose difference -composite -format '%@' info: | tr 'x+' '  ')"
if ((menu_width < 50 || menu_height < 50)); then
  echo "the text area's menu is ${menu_width} x ${menu_height} pixels" >&2
  exit 1
fi
read -r left above right below <<<"$menu_margins"
convert "$work/screen.png" \
  -crop "$((left + menu_width + right))x$((above + menu_height + below))+$((menu_x - left))+$((menu_y - above))" \
  +repage -bordercolor '#b0b0b0' -border 1 "$work/menu.png"
optimise "$work/menu.png" "$work/menu-optimised.png"

# 出题选项, chosen from that menu by its key, set as a first-year teacher sets it for sums that carry: the dialog as
# the README's section about it shows it, its count line following the choice. Wine draws the frame, so the dialog's
# X window is the whole dialog.
on_wine_display xdotool key o
dialog=""
for _ in $(seq 50); do
  dialog=$(on_wine_display xdotool search --name '^出题选项$' 2>/dev/null | head -n 1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.2
done
[[ -n "$dialog" ]] || { echo "出题选项 did not open from the text area's menu" >&2; exit 1; }
on_wine_display xdotool key alt+j Down
settled >/dev/null
eval "$(on_wine_display xdotool getwindowgeometry --shell "$dialog")"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/dialog.png"
optimise "$work/dialog.png" "$work/dialog-optimised.png"
on_wine_display xdotool key Escape

mv "$work/windows-optimised.png" "$out/window.png"
mv "$work/menu-optimised.png" "$out/context-menu.png"
mv "$work/dialog-optimised.png" "$out/problem-options.png"
ls -l "$out/window.png" "$out/context-menu.png" "$out/problem-options.png"
