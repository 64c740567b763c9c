#!/usr/bin/env bash
# Checks that every document that names the program's releases names the same ones, with the same dates, as
# CHANGELOG.md: its Chinese twin CHANGELOG.zh.md, the Debian changelog and the software-centre metainfo as the
# build made them, and the manual page's date and version for the newest. The newest release is the version
# cmake/product.cmake sets.
#
#   check_release_history.sh <source folder> <desktop build folder> <app id>
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 <source folder> <desktop build folder> <app id>" >&2; exit 2; }
source_dir=$1 built=$2 app_id=$3
source "$source_dir/scripts/product.sh"
version=$(product KOUSUAN_VERSION)
status=0
fail() { echo "$*" >&2; status=1; }

# Each release as "<version> <date>", newest first.
changelog_releases() { sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$1"; }
expected=$(changelog_releases "$source_dir/CHANGELOG.md")
[[ -n "$expected" ]] || fail "CHANGELOG.md names no release"
[[ "$(head -n 1 <<<"$expected" | cut -d' ' -f1)" == "$version" ]] ||
  fail "the newest release in CHANGELOG.md is not $version, the version cmake/product.cmake sets"
newest_date=$(head -n 1 <<<"$expected" | cut -d' ' -f2)

compare() {
  local what=$1 actual=$2
  [[ "$actual" == "$expected" ]] ||
    fail "$what names other releases than CHANGELOG.md:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"
}
compare CHANGELOG.zh.md "$(changelog_releases "$source_dir/CHANGELOG.zh.md")"
# Debian's entries begin "kousuan (<version>)" and end with the maintainer's line, dated as e-mail is.
compare "the Debian changelog" "$(sed -n -e 's/^kousuan (\([^)]*\)).*/\1/p' -e 's/^ -- .*>  //p' "$built/changelog" |
  paste -d' ' - - | while read -r release date; do
    echo "$release $(LC_ALL=C date --utc --date "$date" +%F)"
  done)"
compare "the metainfo" "$(grep -o '<release version="[^"]*" date="[^"]*"' "$built/$app_id.metainfo.xml" |
  sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')"
heading=$(grep -m1 '^\.TH ' "$built/kousuan.1")
[[ "$heading" == ".TH KOUSUAN 1 $newest_date \"kousuan $version\" "* ]] ||
  fail "the manual page is not dated $newest_date for kousuan $version: $heading"
[[ $status -eq 0 ]] && echo "releases, newest first:"$'\n'"$expected"
exit $status
