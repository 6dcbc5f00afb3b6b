# Installation into a GNU-style prefix and the Debian package built from it.
#   cmake --install build --prefix /usr/local
#   cmake --build build --target package        -> kelvaro_<version>_<arch>.deb
include(GNUInstallDirs)

set(KELVARO_DESKTOP_ID org.kelvaro.Kelvaro)
set(KELVARO_HOMEPAGE "https://kelvaro.org/")
set(KELVARO_RELEASE_DATE "2026-12-15")

set(KELVARO_DESKTOP_FILE ${PROJECT_SOURCE_DIR}/packaging/${KELVARO_DESKTOP_ID}.desktop)
set(KELVARO_METAINFO_FILE ${PROJECT_BINARY_DIR}/packaging/${KELVARO_DESKTOP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${KELVARO_DESKTOP_ID}.metainfo.xml.in
               ${KELVARO_METAINFO_FILE} @ONLY)

install(TARGETS kelvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its sound module in lib/kelvaro beside bin.
install(TARGETS kelvaro_sound LIBRARY DESTINATION lib/kelvaro)
install(FILES ${KELVARO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KELVARO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The art generator draws the icon theme's sizes at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/art/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "The Kelvaro developers")
set(CPACK_PACKAGE_CONTACT "The Kelvaro developers <team@kelvaro.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fretboard and treble-staff trainer for guitarists")
set(CPACK_PACKAGE_DESCRIPTION "Kelvaro teaches guitarists where every note lies on the \
fretboard and how it is written on the treble staff, in short drills judged at once.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KELVARO_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dpkg-shlibdeps works out the library packages
# The soundfont is read at run time, so no library dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fluidr3mono-gm-soundfont | fluid-soundfont-gm")
include(CPack)
