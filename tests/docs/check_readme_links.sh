#!/usr/bin/env bash
# Checks the documents a reader meets, as a fresh clone and the code-hosting site show them.
#
# Every document: each local link leads to a file, a heading of the same page or one of the site's pages of the
# repository (../../releases/latest, ../../issues, or ../../releases/latest/download/<file> for a file the release
# publishes), which work alike on the common sites; every file of the program's it names (kousuan-x86.msi …) is
# one that scripts/release.sh publishes; and it types no version: the published files' names carry none, so that
# the documents stay true from one release to the next. A version may stand only in a link to the changelog
# (CHANGELOG.md, CHANGELOG.zh.md), and there it is the version cmake/product.cmake sets.
#
# A README also shows pictures, each there, a PNG and small enough for a web page (they are committed, not made by
# the build, so that a fresh clone shows them); it links its changelog; and above its first picture, on the first
# screen, it links the download of the file most people want, the first one the release publishes, which starts
# it straight away.
#
#   check_readme_links.sh <source folder> <document>...
set -euo pipefail
readonly max_bytes=$((200 * 1024))
readonly png_signature=" 89 50 4e 47 0d 0a 1a 0a"
root=$1
shift
source "$root/scripts/product.sh"
version=$(product KOUSUAN_VERSION)
mapfile -t published < <(published_files)
readonly download_link=../../releases/latest/download/${published[0]}
readonly site_pages=(releases/latest issues "${published[@]/#/releases/latest/download/}")
readonly changelog_link='\]\(CHANGELOG(\.zh)?\.md(#[^)]*)?\)'

failures=0
# Whether the first argument is one of the others.
one_of() {
  local wanted=$1 item
  shift
  for item; do [[ "$item" == "$wanted" ]] && return 0; done
  return 1
}
fail() {
  echo "$document: $*" >&2
  failures=$((failures + 1))
}

for document in "$@"; do
  file=$root/$document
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
  for picture in "${pictures[@]}"; do
    path=$root/$(dirname "$document")/$picture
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
      one_of "${link#../../}" "${site_pages[@]}" ||
        fail "link $link is no page of the site nor a file the release publishes"
    else
      target=${link%%#*}
      [[ -e "$root/$(dirname "$document")/$target" ]] || fail "link $link leads nowhere"
    fi
  done

  # The program's files by name, as a reader would look for them on the release's page.
  while read -r name; do
    one_of "$name" "${published[@]}" ||
      fail "names $name, which the release does not publish (it publishes ${published[*]})"
  done < <(grep -oE '\bkousuan[-_][A-Za-z0-9_.-]*\.(msi|zip|deb|exe)\b' "$file" | sort -u || true)
  while read -r typed; do
    fail "types the version $typed, which goes stale with the next release: only a changelog link may carry one"
  done < <(sed -E "s/\[[^]]*$changelog_link//g" "$file" | grep -oE '\b[0-9]+\.[0-9]+\.[0-9]+\b' | sort -u || true)
  while read -r typed; do
    [[ "$typed" == "$version" ]] ||
      fail "its changelog link names $typed, not $version, the version cmake/product.cmake sets"
  done < <(grep -oE "\[[^]]*$changelog_link" "$file" | grep -oE '\b[0-9]+\.[0-9]+\.[0-9]+\b' || true)

  [[ "$(basename "$document")" == README* ]] || continue
  [[ ${#pictures[@]} -gt 0 ]] || fail "shows no picture"
  grep -qE "$changelog_link" "$file" || fail "has no link to its changelog (CHANGELOG.md or CHANGELOG.zh.md)"
  first_picture=$(grep -nm1 -E '!\[|<img' "$file" | cut -d: -f1 || true)
  grep -qF "]($download_link)" <<<"$(head -n "$((${first_picture:-1} - 1))" "$file")" ||
    fail "has no link to $download_link above its first picture"
done
exit $((failures > 0))
