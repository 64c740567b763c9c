#!/usr/bin/env bash
# Builds the release configuration, runs the drawing benchmarks and prints, per operator and range, the time
# per problem of the program's drawing against the plain rejection loop measured in the same run, and against
# a sum at range 100; then each problem option's full text area against the window's own and the options' count;
# then the answer key's, the class set's and the Qt window's benchmarks as Google Benchmark reports them (the class
# set of 100,000 copies takes minutes; --quick prints the set of 10 alone).
# With --quick each benchmark runs briefly, as ./test runs it to see that the script and every benchmark still
# work; its figures then mean nothing. Further arguments go to the drawing benchmarks.
#
#   scripts/bench.sh [--quick] [benchmark arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
quick=()
class_set=()
if [[ ${1:-} == --quick ]]; then
  shift
  quick=(--benchmark_min_time=0.001)
  class_set=(--benchmark_filter=ClassSet/10/)
fi
scripts/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target drawing_bench problem_options_bench answer_key_bench class_set_bench \
  window_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/release/bench/drawing_bench --benchmark_format=csv "${quick[@]}" "$@" 2>/dev/null >"$out"

awk -F, '
  NR == 1 { next }
  {
    name = $1; gsub(/"/, "", name); ns = $4 + 0  # cpu_time, in ns by default
    split(name, part, "/")
    if (part[1] == "new") { fresh[part[2] "/" part[3]] = ns; order[++n] = part[2] "/" part[3] }
    else if (part[1] == "literal") literal[part[2] "/" part[3]] = ns
    else worksheet[name] = ns
  }
  END {
    base = fresh["add/100"]
    printf "%-20s %12s %16s %12s %14s\n", "case", "new ns", "literal ns", "new/literal", "new/(add 100)"
    for (i = 1; i <= n; ++i) {
      c = order[i]
      printf "%-20s %12.1f %16.1f %12.2g %14.2f\n", c, fresh[c], literal[c], fresh[c] / literal[c], fresh[c] / base
    }
    for (w in worksheet) printf "%-38s %10.1f us\n", w, worksheet[w] / 1000
  }' "$out"

# The problem options: each option's full text area against the window's own of the same kind and range, as a whole
# sheet and per problem (a full text area under an option may hold fewer, wider cells), and the dialog's count from
# nothing at the largest range each pattern is counted at.
build/release/bench/problem_options_bench --benchmark_format=csv "${quick[@]}" 2>/dev/null >"$out"
awk -F, '
  NR == 1 { next }
  {
    name = $1; gsub(/"/, "", name); cpu = $4 + 0; unit = $5; gsub(/"/, "", unit)
    label = $8; gsub(/"/, "", label); sub(/^problems=/, "", label)
    split(name, part, "/")
    if (part[1] == "sheet") {
      key = part[2] "/" part[4]
      if (part[3] == "default") { base[key] = cpu; baseProblems[key] = label }
      else { sheet[++n] = name; time[name] = cpu; problems[name] = label; of[name] = key }
    } else {
      counts[++m] = name; countMs[name] = unit == "ms" ? cpu : cpu / 1000
    }
  }
  END {
    printf "%-36s %8s %9s %8s %9s %7s %9s\n", "full text area under an option", "problems", "us", "default", \
      "default us", "ratio", "/problem"
    for (i = 1; i <= n; ++i) {
      s = sheet[i]; k = of[s]; b = base[k]
      printf "%-36s %8d %9.1f %8d %9.1f %7.2f %9.2f\n", s, problems[s], time[s], baseProblems[k], b, time[s] / b, \
        (time[s] / problems[s]) / (b / baseProblems[k])
    }
    printf "%-66s %8s\n", "count from nothing", "ms"
    for (i = 1; i <= m; ++i) printf "%-66s %8.3f\n", counts[i], countMs[counts[i]]
  }' "$out"

build/release/bench/answer_key_bench "${quick[@]}"
build/release/bench/class_set_bench "${class_set[@]}"
QT_QPA_PLATFORM=offscreen build/release/bench/window_bench "${quick[@]}"
