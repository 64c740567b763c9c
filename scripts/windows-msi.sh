#!/usr/bin/env bash
# Builds one Windows Installer package of kousuan from desktop/kousuan.wxs with msitools' wixl, with the names and
# texts of cmake/product.cmake.
#
#   scripts/windows-msi.sh <x64|x86> <version> <kousuan.exe> <output.msi>
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: $0 <x64|x86> <version> <kousuan.exe> <output.msi>" >&2; exit 2; }
arch=$1 version=$2 program=$3 output=$(realpath -m "$4")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/scripts/product.sh"
# The version Windows compares when it replaces files: the program's own, from its version resource
# (VS_FIXEDFILEINFO, found by its signature 0xFEEF04BD), as four numbers.
file_version() {
  local bytes
  bytes=$(LC_ALL=C wrestool --extract --raw --type=16 "$1" | od -An -v -tx1 | tr -d ' \n')
  bytes=${bytes#*bd04effe}
  [[ ${#bytes} -ge 24 ]] || { echo "$1 has no version resource" >&2; return 1; }
  # After the signature: the structure's version, then the file version's high and low double words, each little
  # endian and each holding two 16-bit numbers, the first in the upper half.
  local word=() i
  for i in 8 12 16 20; do
    word+=($((16#${bytes:i+2:2}${bytes:i:2})))
  done
  echo "${word[1]}.${word[0]}.${word[3]}.${word[2]}"
}

name=$(product KOUSUAN_DISPLAY_NAME)
publisher=$(product KOUSUAN_PUBLISHER)
summary=$(product KOUSUAN_SUMMARY)
program_version=$(file_version "$program")
# The messages the package itself may show, the rest being Windows Installer's own.
newer_installed="已经装有更新版本的${name}。要装这个版本，请先在“程序和功能”里卸载已装的${name}。"
not_installed="这个安装包的${name}没有安装，不需要卸载。"
case "$arch" in
  x64)
    template="x64;2052"
    too_old="64 位的${name}需要 64 位的 Windows Vista 或更新的 Windows。请改用 32 位的安装包（文件名以 -x86.msi 结尾）。"
    ;;
  x86)
    template="Intel;2052"
    too_old="${name}需要 Windows XP SP3 或更新的 Windows。"
    ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$program" "$stage/kousuan.exe"
# The icon Programs and Features and the shortcuts show: the program's own icon file, built beside it; the
# program itself would do too, but it would then be stored in the package twice.
icon=$(dirname "$program")/icon/kousuan.ico
[[ -f "$icon" ]] || icon=$program
cp "$icon" "$stage/kousuan.ico"
# Notepad on older Windows wants CRLF line ends.
sed 's/$/\r/' "$source_dir/LICENSE" >"$stage/LICENSE.txt"
"$source_dir/scripts/windows-readme.sh" "$version" "$stage/README.txt"
mkdir -p "$(dirname "$output")"
rm -f "$output"
# wixl finds the files named in the source relative to the working folder.
(cd "$stage" && wixl -a "$arch" -D Arch="$arch" -D Version="$version" -D Program=kousuan.exe -D Icon=kousuan.ico \
  -D Licence=LICENSE.txt -D Readme=README.txt -o "$output" "$source_dir/desktop/kousuan.wxs")

# wixl 0.101 writes its tables in code page 1252 and drops whatever that lacks, the Chinese included; it also knows
# no component conditions and no inclusive upgrade ranges. The package's code page becomes 936, as on a Chinese
# Windows, and the rest is put in here.
printf '\r\n\r\n936\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
msibuild "$output" -i "$stage/_ForceCodepage.idt"
sql() { msibuild "$output" -q "$1"; }
sql "UPDATE \`Property\` SET \`Value\` = '$name' WHERE \`Property\` = 'ProductName'"
sql "UPDATE \`Property\` SET \`Value\` = '$publisher' WHERE \`Property\` = 'Manufacturer'"
sql "UPDATE \`Property\` SET \`Value\` = '$summary' WHERE \`Property\` = 'ARPCOMMENTS'"
# Public properties reach the part of the installation that runs as the system only when they are named secure.
sql "UPDATE \`Property\` SET \`Value\` = 'DESKTOP_SHORTCUT;WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED' WHERE \`Property\` = 'SecureCustomProperties'"
for shortcut in StartMenuShortcut DesktopShortcut; do
  sql "UPDATE \`Shortcut\` SET \`Name\` = 'KOUSUAN|$name', \`Description\` = '$summary' WHERE \`Shortcut\` = '$shortcut'"
done
sql "UPDATE \`Component\` SET \`Condition\` = 'DESKTOP_SHORTCUT = \"1\"' WHERE \`Component\` = 'DesktopShortcut'"
sql "UPDATE \`LaunchCondition\` SET \`Description\` = '$newer_installed' WHERE \`Condition\` = 'NOT WIX_DOWNGRADE_DETECTED'"
sql "UPDATE \`LaunchCondition\` SET \`Description\` = '$too_old' WHERE \`Description\` = 'oldest'"
sql "UPDATE \`LaunchCondition\` SET \`Description\` = '$not_installed' WHERE \`Description\` = 'not installed'"
# The version range of the installs this package replaces ends at its own version, inclusive
# (msidbUpgradeAttributesMigrateFeatures | msidbUpgradeAttributesVersionMaxInclusive): a rebuild of the same version,
# or the other processor's package of it, replaces the installed one instead of adding a second entry.
# The attributes are part of the table's key, so the row is written anew.
upgrade_code=$(LC_ALL=C msiinfo export "$output" Property | tr -d '\r' | sed -n 's/^UpgradeCode\t//p')
sql "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
sql "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')"
sql "UPDATE \`File\` SET \`Version\` = '$program_version', \`Language\` = '2052' WHERE \`File\` = 'kousuan.exe'"
# The summary, which Windows Explorer shows under the package file's Properties → 详细信息: subject, author,
# comments, platform and language. Windows reads its strings in the code page it declares, which wixl leaves at
# 1252 while storing UTF-8; it declares 936 here, as the tables do, and holds GBK. msibuild's -s would store the
# bytes it is given under wixl's 1252, so the summary goes in as an imported table, code page included.
{
  printf 'PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n'
  printf '1\t936\r\n3\t%s\r\n4\t%s\r\n6\t%s\r\n7\t%s\r\n' "$name $version" "$publisher" "$summary" "$template" |
    iconv -f UTF-8 -t CP936
} >"$stage/_SummaryInformation.idt"
msibuild "$output" -i "$stage/_SummaryInformation.idt"
echo "$output"
