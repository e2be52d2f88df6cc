# Installation into the standard places of a Linux desktop, and the Debian
# package built from it by `cpack -G DEB`.
include(GNUInstallDirs)

set(ORVANEL_RESOURCES ${CMAKE_SOURCE_DIR}/resources)
set(ORVANEL_ICON_NAME zodiacal-orvanel)
set(ORVANEL_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS orvanel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORVANEL_RESOURCES}/zodiacal-orvanel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANEL_RESOURCES}/org.zodiacal_orvanel.ZodiacalOrvanel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVANEL_RESOURCES}/icons/orvanel.svg
        DESTINATION ${ORVANEL_ICONS}/scalable/apps RENAME ${ORVANEL_ICON_NAME}.svg)
foreach(size 16 32)
  install(FILES ${ORVANEL_RESOURCES}/icons/orvanel-${size}.png
          DESTINATION ${ORVANEL_ICONS}/${size}x${size}/apps RENAME ${ORVANEL_ICON_NAME}.png)
endforeach()

set(CPACK_PACKAGE_NAME zodiacal-orvanel)
set(CPACK_PACKAGE_VENDOR "Zodiacal Orvanel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "time-lord periods by zodiacal releasing")
# The licence by its SPDX identifier, for the generators that carry one.
set(CPACK_RPM_PACKAGE_LICENSE AGPL-3.0-or-later)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Zodiacal Orvanel <${ORVANEL_SUPPORT_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zodiacal Orvanel <${ORVANEL_SUPPORT_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The long description; cpack puts the summary line above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zodiacal Orvanel lists the major periods and sub periods of zodiacal
releasing from a start sign and moment, and the third and fourth level
periods of any sub period, with Modern, Egyptian or Valens years. It converts
calendar dates to Julian Days and back and prints its listings.")
# The Qt libraries the program links give the package its dependencies; the
# windows' designed face is replaced by fontconfig's sans face, which this package
# brings along rather than hoping for one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
