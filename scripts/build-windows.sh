#!/usr/bin/env bash
# Installs what is missing and cross-builds the Windows edition, 32-bit and 64-bit, with mingw-w64.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
for preset in windows-x86 windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
ls -l build/windows-x86/win32/kousuan.exe build/windows-x64/win32/kousuan.exe
