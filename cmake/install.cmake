# `cmake --install`: the usual layout under the prefix.
#   bin/filterhost
#   lib/filterhost/plugins/VT27_Contoura.so, VT27_Morfle.so   (where filterhost looks first)
#   share/man/man1/filterhost.1.gz                           (from filterhost --help)
#   share/doc/filterhost/README.md, copyright
#   share/filterhost/drawing.svg, palette.gpl
#   share/bash-completion/completions/filterhost
include(GNUInstallDirs)

# Directories made by the installer are world-readable whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page, written by help2man from the program's own --help (the version given, so
# that the page does not carry the build's plug-in paths that --version prints), compressed
# without a time stamp so that the same sources give the same file.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_include ${PROJECT_SOURCE_DIR}/app/filterhost.h2m)
set(man_page ${PROJECT_BINARY_DIR}/filterhost.1)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION}
          "--name=run the VT27 filter plug-ins headless or in a browser studio"
          --include=${man_include} --output=${man_page} $<TARGET_FILE:filterhost>
  COMMAND ${GZIP} -9nf ${man_page}
  DEPENDS filterhost ${man_include}
  COMMENT "Writing the manual page from filterhost --help"
  VERBATIM)
add_custom_target(filterhost_man ALL DEPENDS ${man_page}.gz)

set(VT27_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/filterhost)
install(TARGETS filterhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS VT27_Contoura VT27_Morfle LIBRARY DESTINATION ${VT27_INSTALL_PLUGIN_DIR})
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${VT27_DOC_DIR})
install(FILES LICENSE DESTINATION ${VT27_DOC_DIR} RENAME copyright)
install(FILES samples/drawing.svg samples/palette.gpl DESTINATION ${CMAKE_INSTALL_DATADIR}/filterhost)
install(FILES app/filterhost-completion.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME filterhost)
