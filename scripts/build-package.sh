#!/usr/bin/env bash
# Builds the Debian package: a release build with Debian's hardening flags, packed by CPack.
# Usage: scripts/build-package.sh [BUILD_DIR]   (default build/package). The package lands in BUILD_DIR as
# kousuan_VERSION_ARCH.deb; install it with `apt-get install ./kousuan_*.deb`.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build/package}")

"$source_dir/scripts/install-deps.sh" test

# The flags Debian builds its own packages with: stack protector, fortified calls, full RELRO and immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DKOUSUAN_BUILD_TESTS=OFF -DKOUSUAN_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cxx_flags" "-DCMAKE_EXE_LINKER_FLAGS=$linker_flags"
cmake --build "$build_dir"
rm -f "$build_dir"/kousuan_*.deb
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/kousuan_*.deb
