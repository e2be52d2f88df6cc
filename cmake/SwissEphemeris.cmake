# The Swiss Ephemeris C library (Debian: libswe-dev), as the target SwissEphemeris::swe.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(SWE QUIET IMPORTED_TARGET swe)
endif()
if(TARGET PkgConfig::SWE)
  add_library(SwissEphemeris::swe ALIAS PkgConfig::SWE)
else()
  find_path(SWE_INCLUDE_DIR swephexp.h)
  find_library(SWE_LIBRARY swe)
  if(NOT SWE_INCLUDE_DIR OR NOT SWE_LIBRARY)
    message(FATAL_ERROR "The Swiss Ephemeris library was not found: the chart needs it. "
                        "On Debian install libswe-dev (scripts/install-deps does).")
  endif()
  add_library(SwissEphemeris::swe UNKNOWN IMPORTED)
  set_target_properties(SwissEphemeris::swe PROPERTIES
    IMPORTED_LOCATION ${SWE_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${SWE_INCLUDE_DIR})
endif()
