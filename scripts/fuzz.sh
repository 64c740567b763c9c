#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a
# fixed time, default 60 seconds: scripts/fuzz.sh [seconds]. Prints executions per target and any finding; the
# input behind a finding is kept in build/fuzz/findings/. Exits non-zero when a target found anything.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

findings=build/fuzz/findings
mkdir -p "$findings"
status=0
summary=()
for target in parse_field_int generate_worksheet answer_key; do
  found=build/fuzz/fuzz/found/$target
  log=build/fuzz/$target.log
  mkdir -p "$found"
  echo "== $target: ${seconds} s"
  result=ok
  build/fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" "$found" "fuzz/corpus/$target" >"$log" 2>&1 ||
    result=FINDING
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  if [[ $result != ok ]]; then
    status=1
    grep -E 'ERROR|SUMMARY|disagrees|do not allow|program:|reference:' "$log" | head -n 8 || true
    grep -E '^artifact_prefix|Test unit written' "$log" || true
  fi
  summary+=("$(printf '%-20s %-8s %10s executions %8s exec/s  peak %5s MB' "$target" "$result" "${runs:-?}" \
    "${rate:-?}" "${rss:-?}")")
done
echo "== summary (${seconds} s each)"
printf '%s\n' "${summary[@]}"
exit $status
