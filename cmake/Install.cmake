# Installs the game the way Linux desktops look for it, in the folders of
# GNUInstallDirs: every distribution's package (debian/, packaging/) is made of
# this install. Only the program, its desktop files, its manual page and its
# licence are installed: no tests, no benchmarks.

include(GNUInstallDirs)

set(CRUMBLETON_APP_ID org.crumbleton.crumbleton)

# AppStream wants a home page and the screenshots at https addresses. The game has
# no web site yet, so the defaults are placeholders under a reserved domain: set
# them to where the game and docs/screenshots/ are published before publishing a
# package.
set(CRUMBLETON_HOMEPAGE_URL "https://crumbleton.example/" CACHE STRING "The game's home page (https)")
set(CRUMBLETON_SCREENSHOT_URL "https://crumbleton.example/screenshots"
    CACHE STRING "Web address (https) under which docs/screenshots/ is published")

configure_file(${PROJECT_SOURCE_DIR}/packaging/${CRUMBLETON_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${CRUMBLETON_APP_ID}.metainfo.xml @ONLY)

# The Qt it links is the system's, found without help: no $ORIGIN search path,
# which Qt's project setup would give the installed program.
set_target_properties(crumbleton PROPERTIES INSTALL_RPATH "")
# The desktop entry starts it by name from PATH, so any bin folder does: Debian's
# build chooses games (-DCMAKE_INSTALL_BINDIR=games).
install(TARGETS crumbleton RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CRUMBLETON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CRUMBLETON_APP_ID}.svg)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${CRUMBLETON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page goes compressed: gzip -9n leaves no name or time stamp in the
# file, so an install is the same twice.
configure_file(${PROJECT_SOURCE_DIR}/packaging/crumbleton.6.in ${PROJECT_BINARY_DIR}/packaging/crumbleton.6 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/crumbleton.6.gz
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/packaging/crumbleton.6 > ${PROJECT_BINARY_DIR}/packaging/crumbleton.6.gz
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/crumbleton.6 VERBATIM)
add_custom_target(compressed_manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/crumbleton.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/crumbleton.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence where Fedora, Arch and Flatpak look for it.
if(CRUMBLETON_INSTALL_LICENSE)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME})
endif()
