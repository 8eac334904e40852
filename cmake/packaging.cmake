# Installation and the Debian package (scripts/package): the program, its desktop entry, icons,
# AppStream metainfo, man page, bash and zsh completions (made by src/cli) and documents.
include(GNUInstallDirs)
set(pkg ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS tq350 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg}/tq350.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/net.tq350.tq350.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg}/tq350.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${pkg}/tq350-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tq350.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/tq350.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME tq350)
install(FILES ${CMAKE_BINARY_DIR}/_tq350 DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# Debian wants these compressed, and reproducibly so (no name or time in the gzip header).
find_program(GZIP gzip REQUIRED)
foreach(doc tq350.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
                     COMMAND ${GZIP} -9nc ${pkg}/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
                     DEPENDS ${pkg}/${doc} VERBATIM)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/tq350.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/tq350.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tq350)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TQ350 programming tool developers <tq350@tq350.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming tool for the TQ350 hand-held radio terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the parameters of a TQ350 terminal over a serial port into a window\n\
of seven pages, writes them back and keeps them in parameter files; reads the\n\
phone book, messages and call records; runs the production-test page, updates\n\
the DSP program, downloads pictures and a font library, and sends a short\n\
message or places a call through the terminal. Every job is also available\n\
from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs Qt's X11/Wayland platform plugins, a font with Chinese characters, and Qt's
# own translations so that its dialogs and buttons speak Chinese in the Chinese window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
