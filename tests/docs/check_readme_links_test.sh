#!/usr/bin/env bash
# check_readme_links.sh on small READMEs, each with one fault a writer makes: the check must name it, and must pass
# a README without faults, whatever the version cmake/product.cmake sets.
#
#   check_readme_links_test.sh <source folder>
set -euo pipefail
source_dir=$(cd "$1" && pwd)
check=$source_dir/tests/docs/check_readme_links.sh
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/cmake" "$root/docs"
cp "$source_dir/scripts/product.sh" "$root/scripts/"
printf 'set(KOUSUAN_VERSION 3.4.5)\n' >"$root/cmake/product.cmake"
printf '\x89PNG\r\n\x1a\n' >"$root/docs/window.png"
: >"$root/CHANGELOG.zh.md"
cat >"$root/good.md" <<'EOF'
# 口算练习

[更新日志](CHANGELOG.zh.md)

**[下载](../../releases/latest/download/kousuan-x86.msi)**

![窗口](docs/window.png)

## 下载和安装（Windows）

[`kousuan-windows.zip`](../../releases/latest/download/kousuan-windows.zip) 解压后运行 `32-bit\kousuan.exe`，
见[下载和安装](#下载和安装windows)和[问题页](../../issues)。
EOF

# name @ sed script that plants the fault in the good README @ what the check must say ("" when it must pass)
cases=(
  "good@@"
  "changelog link with the version@s/\[更新日志\]/[3.4.5 版的更新日志]/@"
  "file name with a version@s/kousuan-windows.zip/kousuan-3.4.5-windows.zip/g@names kousuan-3.4.5-windows.zip, which the release does not publish"
  "version typed in the text@s/解压后运行/3.4.5 版解压后运行/@types the version 3.4.5"
  "version in the zip's folder@s/32-bit/kousuan-3.4.5\\\\32-bit/@types the version 3.4.5"
  "old version in the changelog link@s/\[更新日志\]/[3.4.4 版的更新日志]/@its changelog link names 3.4.4, not 3.4.5"
  "download of a file not published@s|download/kousuan-x86.msi|download/kousuan-3.4.5-x86.msi|g@is no page of the site nor a file the release publishes"
  "download link below the picture@/^\*\*\[下载\]/d; \$a [下载](../../releases/latest/download/kousuan-x86.msi)@has no link to ../../releases/latest/download/kousuan-x86.msi above its first picture"
  "release page instead of the download@s|releases/latest/download/kousuan-x86.msi|releases/latest|@ above its first picture"
  "no changelog link@/更新日志/d@has no link to its changelog"
  "link to a missing heading@s/#下载和安装windows/#下载/@link #下载 leads to no heading"
  "missing picture@s|docs/window.png|docs/windows.png|@docs/windows.png does not exist"
)
status=0
for case in "${cases[@]}"; do
  IFS='@' read -r name script expected <<<"$case"
  sed "$script" "$root/good.md" >"$root/README.md"
  if output=$("$check" "$root" README.md 2>&1); then result=pass; else result=fail; fi
  if [[ -z "$expected" && $result == pass ]] ||
    [[ -n "$expected" && $result == fail && "$output" == *"$expected"* ]]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: expected ${expected:-a pass}, got a $result: $output" >&2
    status=1
  fi
done
exit $status
