#!/usr/bin/env bash
# Checks what the READMEs point at inside the repository: each one shows pictures, every picture is there, is a
# PNG and is small enough for a web page, and every other local link leads to a file, a heading of the same page or
# one of the code-hosting site's pages of the repository (../../releases/latest, ../../issues), which work alike on
# the common sites. A reader finds the download link on the first screen: above the first picture. The pictures are
# committed, not made by the build, so that a fresh clone shows them.
#
#   check_readme_links.sh <source folder> <README>...
set -euo pipefail
readonly max_bytes=$((200 * 1024))
readonly png_signature=" 89 50 4e 47 0d 0a 1a 0a"
readonly site_pages=(releases/latest issues)
readonly download_link=../../releases/latest
root=$1
shift

failures=0
# Whether the first argument is one of the others.
one_of() {
  local wanted=$1 item
  shift
  for item; do [[ "$item" == "$wanted" ]] && return 0; done
  return 1
}
fail() {
  echo "$readme: $*" >&2
  failures=$((failures + 1))
}

for readme in "$@"; do
  file=$root/$readme
  if [[ ! -f "$file" ]]; then
    fail "no such file"
    continue
  fi
  # Markdown's ![alt](target) and HTML's <img src="target">; links are [text](target) not preceded by "!".
  # An <img> tag may spread its attributes over several lines.
  mapfile -t pictures < <(
    grep -oP '!\[[^]]*\]\(\K[^)\s]+' "$file" || true
    tr '\n' ' ' <"$file" | grep -oP '<img\s[^>]*\bsrc="\K[^"]+' || true
  )
  mapfile -t links < <(grep -oP '(?<!!)\[[^]]*\]\(\K[^)\s]+' "$file" || true)
  [[ ${#pictures[@]} -gt 0 ]] || fail "shows no picture"
  for picture in "${pictures[@]}"; do
    path=$root/$(dirname "$readme")/$picture
    if [[ "$picture" == *://* ]]; then
      fail "$picture is not in the repository"
    elif [[ ! -f "$path" ]]; then
      fail "$picture does not exist"
    elif [[ "$(head -c 8 "$path" | od -An -tx1)" != "$png_signature" ]]; then
      fail "$picture is not a PNG"
    elif (($(stat -c %s "$path") >= max_bytes)); then
      fail "$picture is $(stat -c %s "$path") bytes, not under $max_bytes"
    fi
  done
  # A heading's anchor as the sites make it: lower case, punctuation dropped, spaces as hyphens.
  mapfile -t anchors < <(sed -n 's/^#\+ \+//p' "$file" | while read -r heading; do
    heading=${heading,,}
    # Full-width punctuation spelt out rather than in the bracket, which in the C locale would take bytes apart.
    heading=$(sed -e 's/[][!"#$%&'"'"'()*+,./:;<=>?@\\^`{|}~]//g' -e 's/（\|）\|：\|？\|，\|、\|。\|“\|”\|！\|；//g' \
      -e 's/ /-/g' <<<"$heading")
    echo "$heading"
  done)
  for link in "${links[@]}"; do
    [[ "$link" == *:* ]] && continue  # web addresses
    if [[ "$link" == \#* ]]; then
      one_of "${link#\#}" "${anchors[@]}" || fail "link $link leads to no heading"
    elif [[ "$link" == ../../* ]]; then
      one_of "${link#../../}" "${site_pages[@]}" || fail "link $link is no page of the site"
    else
      target=${link%%#*}
      [[ -e "$root/$(dirname "$readme")/$target" ]] || fail "link $link leads nowhere"
    fi
  done
  first_picture=$(grep -nm1 -E '!\[|<img' "$file" | cut -d: -f1 || true)
  grep -qF "]($download_link)" <<<"$(head -n "$((${first_picture:-1} - 1))" "$file")" ||
    fail "has no link to $download_link above its first picture"
done
exit $((failures > 0))
