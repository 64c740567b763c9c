#!/usr/bin/env bash
# Measures the Windows edition under 64-bit Wine, each figure against a baseline measured in the same run:
# the two programs' sizes; start to window of kousuan.exe against the barest Win32 window (bench/minimal_window);
# Generate at range 2147483647 with division against Generate with the starting settings; and the time to print
# a default worksheet (Print, the print dialog's OK, until the job is with a private spooler). Wine runs in the
# tests' prefix (tests/wine/wine_prefix.sh) with its server kept alive, as the tests run; do not run it while
# ctest --preset windows-x64 runs.
#
#   scripts/bench-windows.sh [runs]    (default 15 runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/install-deps.sh test
for preset in windows-x86 windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done

build=build/windows-x64
kousuan=$build/win32/kousuan.exe
minimal=$build/bench/minimal_window.exe
echo "sizes (bytes):"
for program in build/windows-x86/win32/kousuan.exe "$kousuan" build/windows-x86/bench/minimal_window.exe "$minimal"; do
  if [[ -f "$program" ]]; then printf '  %-40s %9d\n' "$program" "$(stat -c %s "$program")"; fi
done
if [[ ! -f "$kousuan" ]]; then
  echo "$kousuan is not built (no win32/ window yet): only the baseline is measured"
fi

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

programs=("$(windows_path "$minimal")")
[[ -f "$kousuan" ]] && programs+=("$(windows_path "$kousuan")")
out=$(mktemp)
trap 'rm -f "$out"; tests/wine/wine_prefix.sh stop "$wine_folder"' EXIT
"$run" "$timer" start "$runs" "${programs[@]}" | tr -d '\r' >"$out"
if [[ -f "$kousuan" ]]; then
  "$run" "$timer" generate "$runs" "$(windows_path "$kousuan")" | tr -d '\r' >>"$out"
  # The print tests' private spooler, with its queue that takes what Wine sends.
  spooler=$(mktemp -d /tmp/kousuan-bench-spooler.XXXXXX)
  trap 'tests/print/cups_fixture.sh stop "$spooler"; rm -rf "$spooler" "$out"; tests/wine/wine_prefix.sh stop "$wine_folder"' EXIT
  tests/print/cups_fixture.sh start "$spooler" tests/print/capture_backend.sh \
    "$build/tests/wine/capture-postscript.ppd" >/dev/null
  CUPS_SERVER=$spooler/run/cups.sock CUPS_SERVERROOT=$spooler/client \
    "$run" "$timer" print "$runs" "$(windows_path "$kousuan")" | tr -d '\r' >>"$out"
  tests/wine/print_jobs.sh wait "$spooler/jobs" "$runs" 120
  pages=$(tests/wine/print_jobs.sh pages "$spooler/jobs" "$(tests/wine/print_jobs.sh list "$spooler/jobs" | head -n 1)")
  echo "printed $(tests/wine/print_jobs.sh list "$spooler/jobs" | wc -l) jobs of $pages page(s) each"
fi

echo "under Wine, $runs runs each (median, fastest):"
awk '
  { name = $1; sub(/.*\\/, "", name); median[name] = $3; fastest[name] = $5; order[++n] = name
    printf "  %-32s %9.1f ms %9.1f ms\n", name, $3, $5 }
  END {
    if ("kousuan.exe" in median)
      printf "start to window, kousuan.exe / minimal_window.exe: %.2f (median), %.2f (fastest)\n",
             median["kousuan.exe"] / median["minimal_window.exe"], fastest["kousuan.exe"] / fastest["minimal_window.exe"]
    if ("generate_default" in median)
      printf "Generate, range 2147483647 \"/\" / starting settings: %.2f (median), %.2f (fastest)\n",
             median["generate_division_2147483647"] / median["generate_default"],
             fastest["generate_division_2147483647"] / fastest["generate_default"]
  }' "$out"
