# The program's version and the names a user sees, kept here once. The build, the packages, the manual page, the
# software-centre description, the Debian changelog and scripts/release.sh all take them from this file; shell
# scripts read the set() lines through scripts/product.sh, so each value stays on a line of its own. Cutting a
# release starts by raising KOUSUAN_VERSION; its date is the one its entry in CHANGELOG.md gives.
set(KOUSUAN_VERSION 0.2.0)
# What the program is called wherever a user meets it: the menu entry, the Start-menu and desktop shortcuts, the
# installers and Programs and Features, the program file's properties, the portable zip's read-me. The program's
# files keep the name kousuan.
set(KOUSUAN_DISPLAY_NAME "口算练习")
# Who makes it, as the program file's properties and Programs and Features name its publisher.
set(KOUSUAN_PUBLISHER "口算练习开发者")
# What it does, in a line: the comment of the Programs and Features entry and of the shortcuts.
set(KOUSUAN_SUMMARY "给学加减乘除的孩子生成口算练习题，并打印出来")
# The project's page on the code-hosting site (https://…), where its read-me, releases and issues are: the
# Windows read-me gives it to whoever has only the zip or the installed program. Empty until the project has one;
# scripts/release.sh refuses to publish without it.
set(KOUSUAN_HOMEPAGE "")
