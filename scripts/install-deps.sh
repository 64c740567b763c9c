#!/usr/bin/env bash
# Installs whatever packages are missing (apt-get, through sudo when not root): those of scripts/packages.txt,
# which building and running the program need, and with the argument "test" those of scripts/test-packages.txt too.
# Usage: scripts/install-deps.sh [test]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

lists=("$here/packages.txt")
case "${1:-}" in
  "") ;;
  test) lists+=("$here/test-packages.txt") ;;
  *) echo "usage: $0 [test]" >&2; exit 2 ;;
esac

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${lists[@]}" | grep -v '^$')
missing=()
for package in "${wanted[@]}"; do
  status=$(LC_ALL=C dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
