# Installation into the standard places of a Linux desktop, and the Debian
# package built from it by `cpack -G DEB`.

set(ORVANEL_RESOURCES ${CMAKE_SOURCE_DIR}/resources)
set(ORVANEL_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ORVANEL_PACKAGE_NAME zodiacal-orvanel)
set(ORVANEL_ICON_NAME zodiacal-orvanel)
set(ORVANEL_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(ORVANEL_METAINFO ${ORVANEL_RESOURCES}/org.zodiacal_orvanel.orvanel.metainfo.xml)
set(ORVANEL_PACKAGE_FILES ${CMAKE_BINARY_DIR}/packaging)

# One version for the program, the package and the metadata: the newest release of
# the metainfo and the newest changelog entry must both be the project's version.
file(READ ${ORVANEL_METAINFO} metainfo)
file(STRINGS ${ORVANEL_PACKAGING}/changelog newest_entry LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]+)\\)" entry "${newest_entry}")
set(changelog_version ${CMAKE_MATCH_1})
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([^\"]+)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION OR NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "Version ${PROJECT_VERSION}, but the metainfo's newest release is "
                      "'${CMAKE_MATCH_1}' and the changelog's newest entry '${changelog_version}'")
endif()
set(ORVANEL_RELEASE_DATE ${CMAKE_MATCH_2})

# The manual page and the changelog, compressed as Debian wants them (no time stamp).
configure_file(${ORVANEL_PACKAGING}/orvanel.1.in ${ORVANEL_PACKAGE_FILES}/orvanel.1 @ONLY)
function(orvanel_compressed source out)
  get_filename_component(name ${source} NAME)
  set(compressed ${ORVANEL_PACKAGE_FILES}/${name}.gz)
  add_custom_command(OUTPUT ${compressed} DEPENDS ${source} VERBATIM
                     COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${source} ${compressed})
  set(${out} ${compressed} PARENT_SCOPE)
endfunction()
orvanel_compressed(${ORVANEL_PACKAGE_FILES}/orvanel.1 ORVANEL_MANUAL)
orvanel_compressed(${ORVANEL_PACKAGING}/changelog ORVANEL_CHANGELOG)
add_custom_target(package_files ALL DEPENDS ${ORVANEL_MANUAL} ${ORVANEL_CHANGELOG})

install(TARGETS orvanel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules the program loads on first use, in its private library folder.
get_property(ORVANEL_MODULES GLOBAL PROPERTY ORVANEL_MODULES)
install(TARGETS ${ORVANEL_MODULES} LIBRARY DESTINATION ${ORVANEL_MODULE_DIR})
install(FILES ${ORVANEL_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORVANEL_PACKAGING}/copyright ${ORVANEL_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ORVANEL_PACKAGE_NAME})
# The atlas, read on first use from the package's data folder.
install(FILES ${CMAKE_SOURCE_DIR}/data/atlas.bin DESTINATION ${CMAKE_INSTALL_DATADIR}/${ORVANEL_DATA_FOLDER})
install(FILES ${ORVANEL_RESOURCES}/zodiacal-orvanel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVANEL_RESOURCES}/icons/orvanel.svg
        DESTINATION ${ORVANEL_ICONS}/scalable/apps RENAME ${ORVANEL_ICON_NAME}.svg)
foreach(size ${ORVANEL_ICON_SIZES})
  install(FILES ${ORVANEL_ICON_DIR}/orvanel-${size}.png
          DESTINATION ${ORVANEL_ICONS}/${size}x${size}/apps RENAME ${ORVANEL_ICON_NAME}.png)
endforeach()

set(CPACK_PACKAGE_NAME ${ORVANEL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Zodiacal Orvanel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "time-lord periods by zodiacal releasing")
# The licence by its SPDX identifier, for the generators that carry one.
set(CPACK_RPM_PACKAGE_LICENSE AGPL-3.0-or-later)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Zodiacal Orvanel <${ORVANEL_SUPPORT_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zodiacal Orvanel <${ORVANEL_SUPPORT_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zodiacal-orvanel.org/")
# The long description; cpack puts the summary line above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zodiacal Orvanel lists the major periods and sub periods of zodiacal
releasing from a start sign and moment, and the third and fourth level
periods of any sub period, with Modern, Egyptian or Valens years. It converts
calendar dates to Julian Days and back and prints its listings. Birth charts
are kept in a chart collection and exchanged with other programs as AAF files.")
# The Qt libraries the program links give the package its dependencies; the
# windows' designed face is replaced by fontconfig's sans face, which this package
# brings along rather than hoping for one. The chart collection's SQLite driver is a
# Qt plugin, loaded at run time, which the linked libraries do not name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6sql6-sqlite")
include(CPack)
