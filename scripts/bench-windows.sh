#!/usr/bin/env bash
# Measures the Windows edition under 64-bit Wine, each figure against a baseline measured in the same run:
# the programs' sizes; start to window of kousuan.exe against the barest Win32 window (bench/minimal_window) and
# against kousuan's own window made of plain controls (bench/plain_controls_window, the same controls from the same
# description, created with CreateWindowEx and nothing else); Generate at range 2147483647 with division against
# Generate with the starting settings; Generate of a nearly full text area and its Clear; and the time to print a
# default worksheet (Print, the print dialog's OK, until the job is with a private spooler); and Generate with the
# extreme layouts the fields allow (one row of 100,000 columns, huge spacings, huge rows) until their error box.
# Given an earlier build of kousuan.exe (main's, say), every kousuan figure is measured for both in alternating
# rounds, so that before and after share the machine's load. Wine runs in the tests' prefix (tests/wine/wine_prefix.sh) with its server kept
# alive, as the tests run; do not run it while ctest --preset windows-x64 runs.
#
# Each program's main window is found by what it is (window_timer): kousuan's application window, shown first, is
# not it. With --quick every measure runs once, as ./test runs it to see that the script still works; its figures
# then mean nothing. It fails when a program cannot be started, found, clicked or printed from.
#
#   scripts/bench-windows.sh [runs [earlier kousuan.exe]]    (default 15 runs of each)
#   scripts/bench-windows.sh --quick
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == --quick ]]; then
  set -- 1
fi
runs=${1:-15}
earlier=${2:-}
[[ -z "$earlier" || -f "$earlier" ]] || { echo "no program $earlier" >&2; exit 2; }
scripts/install-deps.sh test
for preset in windows-x86 windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done

build=build/windows-x64
kousuan=$build/win32/kousuan.exe
minimal=$build/bench/minimal_window.exe
plain=$build/bench/plain_controls_window.exe
echo "sizes (bytes):"
for program in build/windows-x86/win32/kousuan.exe "$kousuan" ${earlier:+"$earlier"} build/windows-x86/bench/minimal_window.exe \
  "$minimal"; do
  if [[ -f "$program" ]]; then printf '  %-40s %9d\n' "$program" "$(stat -c %s "$program")"; fi
done
[[ -f "$kousuan" ]] || { echo "$kousuan is not built" >&2; exit 1; }

wine_folder=$PWD/$build/wine
tests/wine/wine_prefix.sh start "$wine_folder" >/dev/null
trap 'tests/wine/wine_prefix.sh stop "$wine_folder"' EXIT
run=$wine_folder/run
timer=$build/bench/window_timer.exe

# Wine's programs take Windows paths; Z: is the Unix root in every prefix.
windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}

programs=("$(windows_path "$minimal")" "$(windows_path "$plain")")
kousuans=()
if [[ -f "$kousuan" ]]; then
  kousuans=("$(windows_path "$kousuan")")
  [[ -n "$earlier" ]] && kousuans+=("$(windows_path "$earlier")")
fi
out=$(mktemp)
trap 'rm -f "$out"; tests/wine/wine_prefix.sh stop "$wine_folder"' EXIT
"$run" "$timer" start "$runs" "${programs[@]}" "${kousuans[@]}" | tr -d '\r' >"$out"
if [[ ${#kousuans[@]} -gt 0 ]]; then
  "$run" "$timer" generate "$runs" "${kousuans[@]}" | tr -d '\r' >>"$out"
  # Layouts at the edges the fields allow, each ending in its error box: fewer runs, since under Wine one of them
  # takes seconds.
  "$run" "$timer" extreme "$(((runs + 4) / 5))" "${kousuans[@]}" | tr -d '\r' >>"$out"
  # The print tests' private spooler, with its queue that takes what Wine sends.
  spooler=$(mktemp -d /tmp/kousuan-bench-spooler.XXXXXX)
  trap 'tests/print/cups_fixture.sh stop "$spooler"; rm -rf "$spooler" "$out"; tests/wine/wine_prefix.sh stop "$wine_folder"' EXIT
  tests/print/cups_fixture.sh start "$spooler" tests/print/capture_backend.sh \
    "$build/tests/wine/capture-postscript.ppd" >/dev/null
  CUPS_SERVER=$spooler/run/cups.sock CUPS_SERVERROOT=$spooler/client \
    "$run" "$timer" print "$runs" "${kousuans[@]}" | tr -d '\r' >>"$out"
  jobs=$((runs * ${#kousuans[@]}))
  tests/wine/print_jobs.sh wait "$spooler/jobs" "$jobs" 240
  pages=$(tests/wine/print_jobs.sh pages "$spooler/jobs" "$(tests/wine/print_jobs.sh list "$spooler/jobs" | head -n 1)")
  echo "printed $(tests/wine/print_jobs.sh list "$spooler/jobs" | wc -l) jobs of $pages page(s) each"
fi

# Names: a program by its file name, the earlier kousuan as "earlier kousuan.exe"; a command's case by its name,
# followed by "@" and its program when two builds are compared.
earlier_name=
[[ -n "$earlier" ]] && earlier_name=$(windows_path "$earlier")
echo "under Wine, $runs runs each (median, fastest):"
# The earlier program's name goes through the environment: awk -v would take its backslashes for escapes.
earlier=$earlier_name awk '
  BEGIN { earlier = ENVIRON["earlier"] }
  function label(name,   at, program) {
    at = index(name, "@")
    program = at ? substr(name, at + 1) : name
    if (program == earlier) program = "earlier kousuan.exe"; else sub(/.*\\/, "", program)
    return at ? substr(name, 1, at - 1) "@" program : program
  }
  { name = label($1); median[name] = $3; fastest[name] = $5
    printf "  %-44s %9.1f ms %9.1f ms\n", name, $3, $5 }
  function ratio(text, a, b) {
    if ((a in median) && (b in median))
      printf "%s: %.2f (median), %.2f (fastest)\n", text, median[a] / median[b], fastest[a] / fastest[b]
  }
  END {
    ratio("start to window, plain_controls_window.exe / minimal_window.exe", "plain_controls_window.exe", "minimal_window.exe")
    ratio("start to window, kousuan.exe / minimal_window.exe", "kousuan.exe", "minimal_window.exe")
    ratio("start to window, kousuan.exe / plain_controls_window.exe", "kousuan.exe", "plain_controls_window.exe")
    ratio("start to window, earlier kousuan.exe / plain_controls_window.exe", "earlier kousuan.exe", "plain_controls_window.exe")
    suffix = earlier == "" ? "" : "@kousuan.exe"
    ratio("Generate, range 2147483647 \"/\" / starting settings", "generate_division_2147483647" suffix, "generate_default" suffix)
    if (earlier != "")
      for (name in median)
        if (name ~ /@earlier kousuan.exe$/) {
          now = name; sub(/@earlier kousuan.exe$/, "@kousuan.exe", now)
          ratio(sprintf("%s, kousuan.exe / earlier kousuan.exe", substr(name, 1, index(name, "@") - 1)), now, name)
        }
  }' "$out"
