#!/usr/bin/env bash
# A program that the tests run under Wine runs with the kernel's address randomization off, its loader's C heap
# right after the loader, far below the shared user data page at 0x7ffe0000 that Wine must map at start (see
# wine_prefix.sh): with randomization on, the heap lands over that page once in a few hundred starts and the
# program dies before printing anything.
#
#   address_layout_test.sh <wine run script>
set -euo pipefail
run=$1
# Wine's command interpreter waits for its input, which comes from a pipe kept open while the process is read.
exec 3> >(exec "$run" cmd.exe >/dev/null 2>&1)
wine_pid=$!
trap 'exec 3>&-; kill "$wine_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ "$(readlink "/proc/$wine_pid/exe" 2>/dev/null)" == */wine64 ]] && grep -q '\[heap\]' "/proc/$wine_pid/maps" && break
  sleep 0.1
done
[[ "$(readlink "/proc/$wine_pid/exe" 2>/dev/null)" == */wine64 ]] || { echo "no Wine process found" >&2; exit 1; }
personality=$((16#$(<"/proc/$wine_pid/personality")))
heap=$(sed -n 's/^\([0-9a-f]*\)-\([0-9a-f]*\) .*\[heap\]$/\1 \2/p' "/proc/$wine_pid/maps")
echo "personality $(printf '%08x' "$personality"), heap $heap"
status=0
# ADDR_NO_RANDOMIZE
((personality & 0x0040000)) || { echo "Wine runs with address randomization on" >&2; status=1; }
read -r _ heap_end <<<"$heap"
# Without randomization the heap follows the loader, at 0x7d000000, and stays far below the page.
((16#$heap_end <= 0x7ffe0000)) || { echo "the loader's heap is not below the shared user data page" >&2; status=1; }
exit $status
