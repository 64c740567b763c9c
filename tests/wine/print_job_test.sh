#!/usr/bin/env bash
# Prints with print_probe.exe under Wine and reads the job back from the private spooler: exactly one new job,
# with an empty title, one page, and its two lines, Chinese included, in print. Leaves the page as a PNG image.
#
#   print_job_test.sh <wine run script> <print_probe.exe> <page image>
set -euo pipefail
run=$1 probe=$2 image=$3
jobs=${KOUSUAN_PRINT_JOBS:?names the spooler jobs folder}
reader=$(dirname "$0")/print_jobs.sh

before=$("$reader" list "$jobs" | wc -l)
"$run" "$probe"
"$reader" wait "$jobs" $((before + 1))
sleep 1  # a second job, if one comes, would come now
after=$("$reader" list "$jobs" | wc -l)
[[ $after -eq $((before + 1)) ]] || { echo "expected one job, got $((after - before))" >&2; exit 1; }
job=$("$reader" list "$jobs" | tail -n 1)

status=0
title=$("$reader" title "$jobs" "$job")
[[ -z "$title" ]] || { echo "the job is titled '$title', expected no title" >&2; status=1; }
pages=$("$reader" pages "$jobs" "$job")
[[ $pages -eq 1 ]] || { echo "the job has $pages pages, expected 1" >&2; status=1; }
text=$("$reader" text "$jobs" "$job")
for line in "姓名：_____ 口算练习" "12 + 34 =" "81 / 9 ="; do
  grep -qF -- "$line" <<<"$text" || { echo "'$line' is not in print:" >&2; echo "$text" >&2; status=1; }
done
"$reader" png "$jobs" "$job" 1 "$image"
echo "job $job: one page, no title; page image $image"
exit $status
