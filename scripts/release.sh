#!/usr/bin/env bash
# Makes a release: everything it publishes, in build/release/, under names that carry no version (published_files
# in scripts/product.sh), so that the code-hosting site's releases/latest/download/<name>, which the READMEs link,
# always fetches the newest —
#   kousuan-x86.msi        the 32-bit installer, for every supported Windows
#   kousuan-x64.msi        the 64-bit installer
#   kousuan-windows.zip    both Windows programs, to unzip and run, in a folder kousuan-<version>
#   kousuan_amd64.deb      the Debian package
#   SHA256SUMS             their checksums, for `sha256sum -c SHA256SUMS`
# The version inside each is the one cmake/product.cmake sets. The script checks each file, and that CHANGELOG.md
# and its Chinese twin CHANGELOG.zh.md have the version's entry, dated alike.
#
#   scripts/release.sh            builds all of it from this checkout, which must have no uncommitted changes
#   scripts/release.sh --reuse    takes the packages that ./test has just built instead of building them again
#                                 (build/packages/ and the debug build's Debian package)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/product.sh
reuse=no
case "${1:-}" in
  "") ;;
  --reuse) reuse=yes ;;
  *) echo "usage: $0 [--reuse]" >&2; exit 2 ;;
esac
version=$(product KOUSUAN_VERSION)
out=build/release

if [[ "$reuse" == no ]]; then
  if [[ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ]]; then
    echo "the checkout has uncommitted changes; a release is made from what is committed" >&2
    exit 1
  fi
  if [[ -z "$(product KOUSUAN_HOMEPAGE)" ]]; then
    echo "cmake/product.cmake sets no KOUSUAN_HOMEPAGE, the project's address, which a release's Windows read-me" \
      "gives" >&2
    exit 1
  fi
  scripts/install-deps.sh test
  scripts/build-package.sh build/package >/dev/null
  scripts/build-windows-package.sh >/dev/null
  debian_folder=build/package
else
  debian_folder=build/debug/tests/desktop/package
fi

mkdir -p "$out"
rm -f "$out"/kousuan* "$out/SHA256SUMS"
debs=("$debian_folder"/kousuan_"$version"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "no Debian package of $version in $debian_folder" >&2; exit 1; }
mapfile -t published < <(published_files)
for file in "${published[@]}"; do
  case "$file" in
    SHA256SUMS) ;;
    *.deb)
      # Debian's own name for it, kousuan_<version>_<architecture>.deb, less the version.
      [[ "$(basename "${debs[0]}")" == "kousuan_${version}_${file#kousuan_}" ]] ||
        { echo "${debs[0]} is not the package published as $file" >&2; exit 1; }
      cp "${debs[0]}" "$out/$file"
      ;;
    *)
      [[ -f "build/packages/$file" ]] || { echo "build/packages/$file is not built" >&2; exit 1; }
      cp "build/packages/$file" "$out/"
      ;;
  esac
done
(cd "$out" && sha256sum kousuan* >SHA256SUMS)

# The checks, on the files as they are published.
status=0
fail() { echo "release: $*" >&2; status=1; }
entry=$(grep -m1 "^## $version (" CHANGELOG.md || true)
[[ -n "$entry" ]] || fail "CHANGELOG.md has no entry '## $version (date)'"
[[ "$(grep -m1 "^## $version (" CHANGELOG.zh.md || true)" == "$entry" ]] ||
  fail "CHANGELOG.zh.md has no entry '$entry' as CHANGELOG.md has"
(cd "$out" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files"
[[ "$(cd "$out" && ls | sort)" == "$(published_files | sort)" ]] ||
  fail "build/release holds $(ls "$out" | tr '\n' ' ')instead of $(published_files | tr '\n' ' ')"
[[ $(wc -l <"$out/SHA256SUMS") -eq $((${#published[@]} - 1)) ]] ||
  fail "SHA256SUMS lists other than the packages: $(cat "$out/SHA256SUMS")"

deb=$out/$(published_files | grep '\.deb$')
deb_version=$(LC_ALL=C dpkg-deb --field "$deb" Version)
[[ "$deb_version" == "$version" ]] || fail "$deb is version $deb_version"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
cp "$deb" "$unpacked/"
tests/desktop/check_package.sh "$unpacked" org.kousuan.Kousuan || fail "$deb is incomplete"
lintian --fail-on error,warning "$deb" || fail "lintian finds fault with $deb"

zip=$out/kousuan-windows.zip
tests/windows/check_zip.sh "$zip" "$version" || status=1
for arch in x86 x64; do
  tests/windows/check_msi.sh "$out/kousuan-$arch.msi" "$arch" "$version" || status=1
done
# The programs in the zip are the ones the installers install, stripped, with the release's name and version, and
# no newer in what they import than the oldest Windows the read-me names.
mkdir "$unpacked/zip"
unzip -q "$zip" -d "$unpacked/zip"
for arch in x86 x64; do
  case "$arch" in
    x86) bits=32 objdump=i686-w64-mingw32-objdump oldest=xp ;;
    x64) bits=64 objdump=x86_64-w64-mingw32-objdump oldest=vista ;;
  esac
  program=$unpacked/zip/kousuan-$version/$bits-bit/kousuan.exe
  mkdir "$unpacked/$arch"
  (cd "$unpacked/$arch" && msiextract "$OLDPWD/$out/kousuan-$arch.msi" >/dev/null)
  installed=$(find "$unpacked/$arch" -name kousuan.exe)
  cmp -s "$program" "$installed" || fail "the $arch installer's kousuan.exe is not the zip's $bits-bit one"
  tests/windows/check_program_file.sh "$objdump" "$program" "$version" || status=1
  tests/windows/check_imports.sh "$objdump" "$program" gui tests/windows/windows-functions.txt "$oldest" >/dev/null ||
    status=1
done

[[ $status -eq 0 ]] || { echo "release $version: the checks failed" >&2; exit 1; }
echo "release $version in $out:"
(cd "$out" && ls -l kousuan* SHA256SUMS)
