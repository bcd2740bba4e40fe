# `make package`: a .deb of the install tree. Its dependencies are those of the Qt libraries the programs link
# (dpkg-shlibdeps), plus what Qt loads at run time and so no linker sees: the SQLite driver and the platform plugins;
# Qt's own translations, which put its dialogs' buttons into the interface's language, are recommended.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "varnholt")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Varnholt")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analyse World of Tanks battle replays")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnholt reads World of Tanks replay files, shows how the recording player fought in one report that can be\n"
    "exported to PDF, and keeps every battle in a library with a profile per player.")
set(CPACK_PACKAGE_CONTACT "Varnholt <varnholt@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-noto-color-emoji, qt6-translations-l10n")

include(CPack)
