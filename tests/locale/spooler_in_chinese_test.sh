#!/usr/bin/env bash
# The print tests' private spooler starts on a machine that speaks Chinese, where lpstat says "系统默认目标：capture"
# (with a full-width colon) for "system default destination: capture": the fixture reads what CUPS says in the C
# locale. Without the zh_CN.UTF-8 locale generated on the machine, the test makes its own copy, as the Wine prefix
# does; when CUPS has no Chinese to speak, it proves nothing and says it is skipped.
#
#   spooler_in_chinese_test.sh <source folder>
set -euo pipefail
source_dir=$1
fixture=$source_dir/tests/print/cups_fixture.sh
# Under /tmp: a socket's path must be short.
scratch=$(mktemp -d /tmp/kousuan-chinese.XXXXXX)
spooler=$scratch/spooler
trap '"$fixture" stop "$spooler"; rm -rf "$scratch"' EXIT

if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
  mkdir -p "$scratch/locale"
  localedef -i zh_CN -f UTF-8 "$scratch/locale/zh_CN.UTF-8" >/dev/null
  export LOCPATH=$scratch/locale
fi
chinese() { env LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LANGUAGE=zh_CN "$@"; }

chinese "$fixture" start "$spooler" "$source_dir/tests/print/capture_backend.sh" "$source_dir/tests/print/capture.ppd"
said=$(chinese env CUPS_SERVERROOT="$spooler/client" HOME="$spooler/home" lpstat -h "$spooler/run/cups.sock" -d)
if [[ "$said" != *系统默认目标* ]]; then
  echo "skipped: CUPS does not speak Chinese here ('$said')"
  exit 77
fi
echo "in Chinese, lpstat says '$said'; the spooler started all the same"
