#!/bin/sh
# A CUPS backend that prints onto nothing: it keeps each job's document in the folder named by its device URI
# (capture:/folder) as <job id>.pdf, or <job id>.ps when it is PostScript (as Wine sends it), with the job's title,
# number of copies and queue beside it in <job id>.title, <job id>.copies and <job id>.printer, so tests can read
# what the program sent and where. The document appears only once complete.
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Job capture"'
  exit 0
fi
if [ $# -lt 5 ] || [ $# -gt 6 ]; then
  echo "ERROR: usage: capture job-id user title copies options [file]" >&2
  exit 1
fi
folder=${DEVICE_URI#capture:}
job=$1
partial="$folder/.$job.partial"
if [ $# -eq 6 ]; then cat "$6" >"$partial"; else cat >"$partial"; fi || exit 1
printf '%s' "$3" >"$folder/$job.title" || exit 1
printf '%s' "$4" >"$folder/$job.copies" || exit 1
printf '%s' "$PRINTER" >"$folder/$job.printer" || exit 1
case $(head -c 2 "$partial") in
  %!) extension=ps ;;
  *) extension=pdf ;;
esac
mv "$partial" "$folder/$job.$extension" || exit 1
exit 0
