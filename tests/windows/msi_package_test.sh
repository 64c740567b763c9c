#!/usr/bin/env bash
# Builds this build's installer package as scripts/build-windows-package.sh does and checks it with msiinfo.
#
#   msi_package_test.sh <x64|x86> <version> <kousuan.exe> <output.msi>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../scripts/windows-msi.sh" "$1" "$2" "$3" "$4" >/dev/null
"$here/check_msi.sh" "$4" "$1" "$2"
