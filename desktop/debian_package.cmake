# The Debian package, built by `cpack -G DEB` in a build tree (scripts/build-package.sh does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kousuan)
set(CPACK_PACKAGE_VENDOR "The kousuan developers")
set(CPACK_PACKAGE_CONTACT "The kousuan developers <dev@kousuan.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make and print mental-arithmetic worksheets for children")
# The extended description: lines of at most 80 columns, as Debian asks for the sake of 80-column terminals.
set(CPACK_PACKAGE_DESCRIPTION
    "Kousuan (口算练习) makes worksheets of mental-arithmetic problems for
children who are learning to add, subtract, multiply and divide. The user
sets the number range, the kind of problem and the layout; one click fills
an editable text area with a fresh worksheet, ready to print, or prints a
batch of different worksheets. The interface is in Simplified Chinese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries come from the binary itself. The fonts are asked for by name at run time, so no linker sees them:
# AR PL UMing stands in for the Song face "宋体" and for "Courier New" in GB2312 (Liberation Mono and Noto Serif
# CJK where it is missing), and Noto CJK gives any CJK text its glyphs. Qt's Chinese translations, loaded at
# start-up, put its own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-arphic-uming, fonts-noto-cjk, qt6-translations-l10n")

# Directories CPack creates itself would otherwise take their mode from the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
