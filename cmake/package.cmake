# `cpack -G DEB` (from a Release build folder): filterhost_VERSION_ARCH.deb with what
# `cmake --install` puts under /usr, its dependencies on Debian's runtime libraries found by
# dpkg-shlibdeps, and the binaries stripped.
set(CPACK_PACKAGE_NAME filterhost)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "runs the VT27 filter plug-ins headless or in a browser studio")
set(CPACK_PACKAGE_DESCRIPTION
    "filterhost loads the two VT27 filter plug-ins (Contoura, which generates\n\
shapes, and Morfle, which warps paths) into a reference host and runs them\n\
from the command line, with their own dialogs driven by options, or in a\n\
browser page with live preview.")
set(CPACK_PACKAGE_CONTACT "VT27 developers <vt27@example.org>" CACHE STRING "The package's maintainer")

# A package of its own making (native) carries its changelog in the Debian format. The date
# follows SOURCE_DATE_EPOCH when it is set, so that a build can be repeated exactly.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog ${PROJECT_BINARY_DIR}/changelog)
file(CONFIGURE OUTPUT ${changelog} CONTENT "filterhost (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${changelog_date}
")
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${GZIP} -9nkf ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(filterhost_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${VT27_DOC_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
