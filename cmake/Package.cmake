# The Debian package: `cpack -G DEB` in the build folder (after building) makes
# marrowick_<version>_<arch>.deb. The libraries the programs link come from
# dpkg-shlibdeps (Qt's X11 platform plugin comes with its GUI library); the fonts the
# screens ask for are named here, and Qt's Wayland plugin is recommended. Removing the
# package leaves every player's own folder (~/.local/share/marrowick) alone: nothing in
# it belongs to the package.
set(CPACK_PACKAGE_NAME marrowick)
set(CPACK_PACKAGE_VENDOR Orvaline)
set(CPACK_PACKAGE_CONTACT "Orvaline <marrowick@orvaline.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure for Czech-speaking learners of English")
set(CPACK_PACKAGE_DESCRIPTION
    "Marrowick is a text adventure for Czech-speaking learners of English: read the\n"
    "room descriptions, type English commands and get first-person answers. A map\n"
    "with notes, save slots, tips of the day and help pages in English and Czech\n"
    "come with it, and a text version (marrowick-cli) for the terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY marrowick)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
if(MARROWICK_SHELL)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
  # The dictionary speaks words that have no recording with the voices it was built with.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, festival, festvox-us-slt-hts, sox")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
include(CPack)
