# Sourced by the scripts that package and release the program.
#
# `product NAME` prints a value that cmake/product.cmake sets, such as KOUSUAN_VERSION or KOUSUAN_DISPLAY_NAME,
# and fails when it sets none (a value set to "" prints as empty).
product() {
  local file
  file=$(dirname "${BASH_SOURCE[0]}")/../cmake/product.cmake
  grep -qE "^set\\($1 " "$file" || { echo "cmake/product.cmake sets no $1" >&2; return 1; }
  sed -n -e "s/^set($1 \"\\(.*\\)\")\$/\\1/p" -e "s/^set($1 \\([^\" ]*\\))\$/\\1/p" "$file"
}

# The files a release publishes, one a line. Their names carry no version, so that a link to
# releases/latest/download/<name> on the code-hosting site always fetches the latest release's file; the version
# is inside each (and in the zip's folder).
published_files() {
  printf '%s\n' kousuan-x86.msi kousuan-x64.msi kousuan-windows.zip kousuan_amd64.deb SHA256SUMS
}
