#!/usr/bin/env bash
# Prints through the window's own commands under Wine and reads the jobs back from the private spooler: one job
# per print, each with an empty title, the text area's problems in print in their order and at their size, pages
# as the text needs, and a worksheet's columns lined up on paper as in the text area.
#
#   print_test.sh <wine run script> <win32_print_driver.exe> <scenario> <page image> [option_sheet_check.exe]
#
# The options-… scenarios set a lesson's options in 出题选项, print a sheet and its key, and hold every printed
# problem and answer to the options with option_sheet_check.
set -euo pipefail
run=$1 driver=$2 scenario=$3 image=$4 checker=${5:-}
jobs=${KOUSUAN_PRINT_JOBS:?names the spooler jobs folder}
reader=$(dirname "$0")/../wine/print_jobs.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The window's settings and options of each lesson, in the words option_sheet_check reads.
lesson=()
case "$scenario" in
  options-carry) lesson=(add result 20 carry=always blank=both) ;;
  options-table-division) lesson=(divide result 100 table remainder=exact blank=operand) ;;
  options-remainders) lesson=(divide result 100 table remainder=always blank=operand) ;;
  options-three) lesson=(add-subtract result 100 three blank=both no-repeats) ;;
esac

case "$scenario" in
  repeat) expected_jobs=3 ;;
  answer-key | tabs | options-*) expected_jobs=2 ;;
  class-set) expected_jobs=6 ;;
  *) expected_jobs=1 ;;
esac

before=$("$reader" list "$jobs" | wc -l)
# The driver tells on standard error where the words stand on screen ("screen word: <word> <points>").
driven=("$scenario")
[[ $scenario != options-* ]] || driven=(options "${lesson[@]}")
if ! "$run" "$driver" "${driven[@]}" >"$scratch/text_area.txt" 2>"$scratch/driver.err"; then
  cat "$scratch/driver.err" >&2
  exit 1
fi
grep -v '^screen word: ' "$scratch/driver.err" >&2 || true
"$reader" wait "$jobs" $((before + expected_jobs))
sleep 1  # a further job, if one comes, would come now
mapfile -t new_jobs < <("$reader" list "$jobs" | tail -n +$((before + 1)))
status=0
fail() {
  echo "$scenario: $*" >&2
  status=1
}
[[ ${#new_jobs[@]} -eq $expected_jobs ]] || fail "expected $expected_jobs jobs, got ${#new_jobs[@]}"

# A text's words, one a line: what stands between spaces, tabs and ideographic spaces.
words_of() { sed 's/　/ /g' | tr -s ' \t\n' '\n' | sed '/^$/d'; }

# The problems of a text ("12+34=", "81/9=" …), one a line, in their order.
problems() { grep -oE '[0-9]+ ?[-+x/] ?[0-9]+ ?=' | tr -d ' '; }

# A job's words in reading order, each with where it starts in points from the printable area's left edge (where
# the first word, which starts its line, stands): rows top to bottom (a character from a fallback face sits a little
# lower, so a row takes what is within 2 points of its first word), each row left to right.
placed_words() {
  "$reader" words "$jobs" "$1" | LC_ALL=C sort -k1,1n -k3,3g |
    awk '$1 != page || $3 - top > 2 { page = $1; top = $3; ++row } { print row, $0 }' | LC_ALL=C sort -k1,1n -k3,3g |
    awk 'NR == 1 { left = $3 } { printf "%s %.2f\n", $6, $3 - left }'
}

# Fails unless the placed words ("<word> <points>" a line) of <actual> are those of <expected>, in the same order,
# each within a point of its place.
compare_places() {
  local name=$1 expected=$2 actual=$3
  paste -d' ' "$expected" "$actual" | awk -v name="$name" '
    NF != 4 || $1 != $3 { printf "%s: word %d is \"%s\" at %s, expected \"%s\" at %s\n", name, NR, $3, $4, $1, $2; bad = 1; next }
    ($4 - $2) ^ 2 > 1 { printf "%s: \"%s\" stands at %.2f pt, expected %.2f\n", name, $1, $4, $2; bad = 1 }
    END { exit bad }' >&2
}

problems <"$scratch/text_area.txt" >"$scratch/text_area.problems" || true
for job in "${new_jobs[@]}"; do
  title=$("$reader" title "$jobs" "$job")
  [[ -z "$title" ]] || fail "job $job is titled '$title', expected no title"
  "$reader" text "$jobs" "$job" >"$scratch/$job.txt"
  problems <"$scratch/$job.txt" >"$scratch/$job.problems" || true
done
last=${new_jobs[-1]}
pages=$("$reader" pages "$jobs" "$last")

# On the queue's A4 paper, in the text area's 12 points whatever the screen's scale: the Song face's digits and
# operators are half an em wide, 6 points each (a few hundredths more where Wine widens an emboldened face).
size=$("$reader" size "$jobs" "$last")
[[ $size == "595 x 842" ]] || fail "the page is $size points, expected A4's 595 x 842"
misfits=$("$reader" words "$jobs" "$last" | LC_ALL=C awk '
  $5 ~ /^[!-~]+$/ && ($4 - $2 < 6 * length($5) * 0.96 || $4 - $2 > 6 * length($5) * 1.04) {
    printf " %s (%.2f pt)", $5, $4 - $2 }')
[[ -z "$misfits" ]] || fail "printed wider or narrower than 6 points a character:${misfits:0:300}"

case "$scenario" in
  empty)
    [[ $pages -eq 1 ]] || fail "an empty text area printed $pages pages, expected one blank page"
    [[ -z "$(tr -d '[:space:]' <"$scratch/$last.txt")" ]] || fail "an empty text area printed text"
    ;;
  worksheet | pages)
    [[ -s "$scratch/text_area.problems" ]] || fail "the text area holds no problems"
    cmp -s "$scratch/text_area.problems" "$scratch/$last.problems" || fail "the printed problems differ from the text area's"
    grep -qF "姓名：" "$scratch/$last.txt" || fail "the header is not in print"
    if [[ $scenario == pages ]]; then
      [[ $pages -ge 2 ]] || fail "100 rows printed on $pages page(s)"
    else
      [[ $pages -eq 1 ]] || fail "a default worksheet printed on $pages pages, expected one"
      # Every row's problems stand in four columns 24 characters apart, a character as wide as the printed problems
      # show it, the same in every row: the spaces between them take their room on paper as in the text area.
      "$reader" words "$jobs" "$last" | awk '$5 ~ /^[0-9]+[-+x\/][0-9]+=$/' >"$scratch/problems.words"
      columns=$(awk '
        { row = $1 " " $3; if (!(row in count)) rows[++n] = row
          x[row, count[row]++] = $2; width += $4 - $2; chars += length($5) }
        END {
          if (n == 0) { print "no problems found"; exit }
          pitch = 24 * width / chars
          for (i = 1; i <= n; ++i) {
            if (count[rows[i]] != 4) { printf "a row has %d problems, expected 4\n", count[rows[i]]; continue }
            for (c = 0; c < 4; ++c) {
              expected = x[rows[1], 0] + c * pitch
              if (x[rows[i], c] < expected - 1 || x[rows[i], c] > expected + 1)
                printf "problem %d of row %d starts at %.1f pt, expected %.1f\n", c + 1, i, x[rows[i], c], expected
            }
          }
        }' "$scratch/problems.words")
      [[ -z "$columns" ]] || fail "the columns do not line up on paper: $(head -n 3 <<<"$columns")"
    fi
    ;;
  long-row)
    # One row of 400 digits on screen is broken at the page's width on paper, its digits all there in order.
    rows=$(grep -c '[0-9]' "$scratch/$last.txt")
    [[ $rows -ge 2 ]] || fail "the 400-digit row was printed on $rows line(s), expected it broken"
    digits=$(tr -cd '0-9' <"$scratch/$last.txt")
    [[ $digits == "$(printf '1234567890%.0s' {1..40})" ]] || fail "the printed digits are not the row's"
    ;;
  answer-key)
    # The worksheet as print_driver typed it, then its key: the answers written in, and every printed word of the
    # worksheet still where it was, or inside the answer that replaced what was written there.
    expected_key=$'准确率：19/20=95%\n'\
$'１２＋５＝１７    １２－５＝７      １２×５＝６０    12+5=　17   7/2=3……1\n'\
$'25 + 17 + 3 = 45  3 x 4 - 5 = 7    8 ÷ 2 + 3 = 7    12 + 5 = 17\n'\
$'12+5=  17  7/2=3……1  2x-3=7  4/0=cm  3-8=-5 '
    "$reader" words "$jobs" "${new_jobs[0]}" >"$scratch/worksheet.words"
    "$reader" words "$jobs" "$last" >"$scratch/key.words"
    # In reading order: rows top to bottom (full-width characters come from another face, whose boxes sit a
    # little differently, so a row takes what is within 2 points of its first word), each row left to right.
    LC_ALL=C sort -k1,1n -k3,3g "$scratch/key.words" |
      awk '$1 != page || $3 - top > 2 { page = $1; top = $3; ++row } { print row, $0 }' |
      LC_ALL=C sort -k1,1n -k3,3g | cut -d' ' -f6- | words_of >"$scratch/key.printed"
    words_of <<<"$expected_key" >"$scratch/key.expected"
    diff "$scratch/key.expected" "$scratch/key.printed" >&2 || fail "the key's printed words are not the answered worksheet's"
    # A character from a fallback face sits a little lower: rows match within 2 points. Each character is printed
    # at its measured width, and an emboldened face adds a device pixel to every character, wide or narrow, so a
    # wide answer in place of two narrow spaces moves what follows by a pixel: columns match within a point.
    awk 'NR == FNR { page[NR] = $1; left[NR] = $2; top[NR] = $3; right[NR] = $4; n = NR; next }
         { placed = 0
           for (i = 1; i <= n; ++i)
             if (page[i] == $1 && (top[i] - $3) ^ 2 < 4 && ((left[i] - $2) ^ 2 < 1 || (left[i] < $2 && $2 < right[i])))
               placed = 1
           if (!placed) { print "moved: " $0; moved = 1 } }
         END { exit moved }' "$scratch/key.words" "$scratch/worksheet.words" >&2 ||
      fail "words of the worksheet moved in its key"
    ;;
  tabs)
    # A tab is blank paper up to the next tab stop, as on screen: every half inch (36 points) from the line's start,
    # the first past what stands before it. Each word stands where it stands on screen, in the worksheet, and where
    # the tab stops put it in the key, whose answers are written before the tabs. The printed words are the
    # text's: no tab printed as a box joins two of them or stands between them.
    printf '%s\n' 'a 0' 'bb 36' 'ccc 72' 'd 108' '1234567 0' 'x 72' 'indent 36' '12+5= 0' '8/2= 36' '3x4= 72' \
      '12 0' '34 18' '5 36' >"$scratch/worksheet.expected"
    sed -e 's/^12+5= 0$/12+5=17 0/' -e 's/^8\/2= 36$/8\/2=4 72/' -e 's/^3x4= 72$/3x4=12 108/' \
      "$scratch/worksheet.expected" >"$scratch/key.expected"
    sed -n 's/^screen word: //p' "$scratch/driver.err" >"$scratch/screen.places"
    placed_words "${new_jobs[0]}" >"$scratch/worksheet.places"
    placed_words "$last" >"$scratch/key.places"
    compare_places "worksheet on paper" "$scratch/worksheet.expected" "$scratch/worksheet.places" ||
      fail "the worksheet's words do not stand at their tab stops"
    compare_places "key on paper" "$scratch/key.expected" "$scratch/key.places" ||
      fail "the key's words do not stand at their tab stops"
    # The words after the tabs, where the text area shows them, are where the worksheet has them on paper.
    [[ $(wc -l <"$scratch/screen.places") -eq 8 ]] || fail "the driver told $(wc -l <"$scratch/screen.places") tabbed words, expected 8"
    awk 'NR == FNR { paper[$1] = $2; next }
         !($1 in paper) || ($2 - paper[$1]) ^ 2 > 1 {
           printf "\"%s\" stands at %.2f pt on screen, at %s on paper\n", $1, $2, paper[$1]; bad = 1 }
         END { exit bad }' "$scratch/worksheet.places" "$scratch/screen.places" >&2 ||
      fail "the text area's tab stops are not those of the print"
    ;;
  options-*)
    # The sheet's text and its key's, as printed, to the checker: every problem allowed by the lesson's options,
    # every answer right, the missing numbers in their brackets included.
    { cat "$scratch/${new_jobs[0]}.txt"; printf '\n----\n'; cat "$scratch/$last.txt"; } >"$scratch/printed.txt"
    "$run" "$checker" "${lesson[@]}" <"$scratch/printed.txt" >"$scratch/check.txt" 2>&1 ||
      fail "the printed sheet or key breaks the options: $(head -c 1500 "$scratch/check.txt")"
    grep -q '^100 problems' "$scratch/check.txt" || fail "expected 100 problems checked: $(head -n 1 "$scratch/check.txt")"
    echo "$scenario: checked $(head -n 1 "$scratch/check.txt")"
    ;;
  repeat)
    for ((i = 0; i < ${#new_jobs[@]}; ++i)); do
      [[ -s "$scratch/${new_jobs[i]}.problems" ]] || fail "copy $((i + 1)) has no problems in print"
      for ((j = i + 1; j < ${#new_jobs[@]}; ++j)); do
        ! cmp -s "$scratch/${new_jobs[i]}.problems" "$scratch/${new_jobs[j]}.problems" ||
          fail "copies $((i + 1)) and $((j + 1)) have the same problems"
      done
    done
    cmp -s "$scratch/text_area.problems" "$scratch/$last.problems" || fail "the text area does not hold the last copy"
    ;;
  class-set)
    # Three worksheets, then their keys in the same order: each key prints its own worksheet's problems, each with
    # its answer worked out here, and both carry the copy's number.
    for i in 0 1 2; do
      worksheet=${new_jobs[i]} key=${new_jobs[i + 3]}
      [[ -s "$scratch/$worksheet.problems" ]] || fail "copy $((i + 1)) has no problems in print"
      cmp -s "$scratch/$worksheet.problems" "$scratch/$key.problems" ||
        fail "key $((i + 1)) does not print the problems of worksheet $((i + 1))"
      for job in "$worksheet" "$key"; do
        [[ $(grep -o "第 [0-9]* 份" "$scratch/$job.txt") == "第 $((i + 1)) 份" ]] ||
          fail "job $job does not carry 第 $((i + 1)) 份 alone"
      done
      wrong=$(grep -oE '[0-9]+[-+x/][0-9]+=[^ ]*' "$scratch/$key.txt" | LC_ALL=C awk '
        { match($0, /^[0-9]+/); a = substr($0, 1, RLENGTH) + 0; op = substr($0, RLENGTH + 1, 1)
          rest = substr($0, RLENGTH + 2); eq = index(rest, "="); b = substr(rest, 1, eq - 1) + 0
          answer = substr(rest, eq + 1)
          if (op == "+") want = a + b; else if (op == "-") want = a - b; else if (op == "x") want = a * b
          else if (b == 0) want = ""; else if (a % b == 0) want = int(a / b); else want = int(a / b) "……" (a % b)
          if (answer != want "") printf " %s (expected %s)", $0, want; else if (want != "") ++answered }
        END { if (answered < 90) printf " only %d problems answered", answered }')
      [[ -z "$wrong" ]] || fail "key $((i + 1)) has wrong answers:${wrong:0:300}"
      for ((j = i + 1; j < 3; ++j)); do
        ! cmp -s "$scratch/$worksheet.problems" "$scratch/${new_jobs[j]}.problems" ||
          fail "copies $((i + 1)) and $((j + 1)) have the same problems"
      done
    done
    cmp -s "$scratch/text_area.problems" "$scratch/${new_jobs[2]}.problems" ||
      fail "the text area does not hold the last copy"
    ;;
esac
"$reader" png "$jobs" "$last" 1 "$image"
echo "$scenario: ${#new_jobs[@]} job(s), last one $pages page(s); page image $image"
exit $status
