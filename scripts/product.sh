# Sourced by the scripts that package and release the program: `product NAME` prints a value that
# cmake/product.cmake sets, such as KOUSUAN_VERSION or KOUSUAN_DISPLAY_NAME, and fails when it sets none.
product() {
  local file value
  file=$(dirname "${BASH_SOURCE[0]}")/../cmake/product.cmake
  value=$(sed -n -e "s/^set($1 \"\\(.*\\)\")\$/\\1/p" -e "s/^set($1 \\([^\" ]*\\))\$/\\1/p" "$file")
  [[ -n "$value" ]] || { echo "cmake/product.cmake sets no $1" >&2; return 1; }
  echo "$value"
}
