#!/usr/bin/env bash
# Reads what Windows programs printed under the tests' Wine: the private spooler's capture backend keeps each job
# in the jobs folder (KOUSUAN_PRINT_JOBS in a print test's environment) as <job>.ps, the PostScript that Wine's
# printer driver made, with its title in <job>.title. ps2pdf and poppler-utils read it back.
#
#   print_jobs.sh list <jobs>                      the jobs' numbers, oldest first
#   print_jobs.sh wait <jobs> <count> [seconds]    waits until there are <count> jobs (default: 30 seconds)
#   print_jobs.sh title <jobs> <job>               the job's title as the spooler got it
#   print_jobs.sh pages <jobs> <job>               its number of pages
#   print_jobs.sh text <jobs> <job>                its text, laid out as printed (pdftotext -layout)
#   print_jobs.sh words <jobs> <job>               its words, one a line: page, left, top, right (points), text
#   print_jobs.sh size <jobs> <job>                its first page's size in points, "<width> x <height>"
#   print_jobs.sh png <jobs> <job> <page> <file>   one page as a PNG image at 100 dpi, to look at
set -euo pipefail
# poppler's tools are read in the C locale, whatever language the machine speaks, as every tool whose output a
# script parses.

usage() {
  echo "usage: $0 list|wait|title|pages|text|words|png <jobs folder> ..." >&2
  exit 2
}

list() {
  local jobs=$1
  find "$jobs" -maxdepth 1 -name '*.ps' -printf '%f\n' | sed 's/\.ps$//' | sort -n
}

wait_for() {
  local jobs=$1 count=$2 seconds=${3:-30} found
  for _ in $(seq $((seconds * 10))); do
    found=$(list "$jobs" | wc -l)
    [[ $found -ge $count ]] && return 0
    sleep 0.1
  done
  echo "$(list "$jobs" | wc -l) jobs in $jobs after ${seconds} s, expected $count" >&2
  exit 1
}

# The PDF of a job, made once and kept in a scratch folder beside the jobs.
as_pdf() {
  local jobs=$1 job=$2
  local pdf=$jobs/../read/$job.pdf
  if [[ ! -f "$pdf" ]]; then
    mkdir -p "$jobs/../read"
    ps2pdf "$jobs/$job.ps" "$pdf.partial"
    mv "$pdf.partial" "$pdf"
  fi
  echo "$pdf"
}

[[ $# -ge 2 ]] || usage
command=$1 jobs=$2
shift 2
case "$command" in
  list) list "$jobs" ;;
  wait) [[ $# -ge 1 ]] || usage; wait_for "$jobs" "$@" ;;
  title) [[ $# -eq 1 ]] || usage; cat "$jobs/$1.title" ;;
  pages) [[ $# -eq 1 ]] || usage; LC_ALL=C pdfinfo "$(as_pdf "$jobs" "$1")" | sed -n 's/^Pages:[[:space:]]*//p' ;;
  text) [[ $# -eq 1 ]] || usage; LC_ALL=C pdftotext -layout "$(as_pdf "$jobs" "$1")" - ;;
  words)
    [[ $# -eq 1 ]] || usage
    LC_ALL=C pdftotext -bbox "$(as_pdf "$jobs" "$1")" - | awk '
      function attribute(name) { match($0, name "=\"[^\"]*\""); return substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3) }
      /<page / { ++page }
      /<word / { text = $0; sub(/.*">/, "", text); sub(/<\/word>.*/, "", text)
                 print page, attribute("xMin"), attribute("yMin"), attribute("xMax"), text }'
    ;;
  size)
    [[ $# -eq 1 ]] || usage
    LC_ALL=C pdfinfo "$(as_pdf "$jobs" "$1")" | sed -n 's/^Page size:[[:space:]]*\([0-9.]*\) x \([0-9.]*\) pts.*/\1 x \2/p'
    ;;
  png)
    [[ $# -eq 3 ]] || usage
    pdftoppm -r 100 -png -singlefile -f "$2" -l "$2" "$(as_pdf "$jobs" "$1")" "${3%.png}"
    ;;
  *) usage ;;
esac
