#!/usr/bin/env bash
# Checks the Debian package built into BUILD_DIR: it holds the complete installed tree under /usr, and depends on
# the libraries the program links (found by dpkg-shlibdeps) and on the fonts it looks up by name.
# Usage: check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1 app_id=$2
here=$(cd "$(dirname "$0")" && pwd)

packages=("$build_dir"/kousuan_*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f "${packages[0]}" ]]; then
  echo "expected one package in $build_dir, found: ${packages[*]}"
  exit 1
fi
package=${packages[0]}

unpacked=$build_dir/unpacked
rm -rf "$unpacked"
dpkg-deb --extract "$package" "$unpacked"
status=0
"$here/check_installed_tree.sh" "$unpacked/usr" "$app_id" || status=1

depends=$(LC_ALL=C dpkg-deb --field "$package" Depends)
for needed in fonts-liberation fonts-arphic-uming fonts-noto-cjk qt6-translations-l10n libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
  # A name in the list stands alone or carries a version: "libc6 (>= 2.34)".
  if ! grep -Eq "(^|, )$needed( \(|,|$)" <<<"$depends"; then
    echo "Depends lacks $needed: $depends"
    status=1
  fi
done
exit $status
