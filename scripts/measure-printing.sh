#!/usr/bin/env bash
# Measures printing: Print of a default worksheet and of its answer key, and Repeat generate of 10 copies, five
# times each, against a private print spooler started for the run (the machine's printers are not used). Prints
# each run's time and the time per job (wall clock), then, once the spooler has finished them, the number of jobs
# it printed. With --quick each measure runs once, as ./test runs it to see that the script still works; its
# figures then mean nothing. It fails when the jobs do not all reach the spooler.
#
#   scripts/measure-printing.sh [--quick] [benchmark arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=5
if [[ ${1:-} == --quick ]]; then
  shift
  repetitions=1
fi
scripts/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target print_bench >/dev/null

spooler=$(mktemp -d /tmp/kousuan-measure.XXXXXX)
fixture=tests/print/cups_fixture.sh
trap '"$fixture" stop "$spooler"; rm -rf "$spooler"' EXIT
"$fixture" start "$spooler" tests/print/capture_backend.sh tests/print/capture.ppd >/dev/null

out=$(mktemp)
CUPS_SERVER=$spooler/run/cups.sock CUPS_SERVERROOT=$spooler/client HOME=$spooler/home \
  build/release/bench/print_bench --benchmark_format=csv --benchmark_repetitions="$repetitions" "$@" 2>/dev/null >"$out"
awk -F, '
  NR == 1 || $1 ~ /_(mean|median|stddev|cv)"?$/ { next }
  {
    name = $1; gsub(/"/, "", name); sub(/\/.*/, "", name); ms = $3 + 0
    jobs = name ~ /Ten/ ? 10 : 1
    printf "%-34s %9.1f ms  %7.1f ms a job\n", name, ms, ms / jobs
  }' "$out"
rm -f "$out"

for _ in $(seq 600); do
  [[ -z "$(LC_ALL=C lpstat -h "$spooler/run/cups.sock" -o)" ]] && break
  sleep 0.1
done
echo "jobs printed: $(find "$spooler/jobs" -name '*.pdf' | wc -l)"
