# `cmake --install` puts the program and a desktop entry that registers the holdline:// address scheme, so
# that opening a challenge link starts the game with the link as its argument. The entry names the program
# by its installed path, worked out when installing (so --prefix is honoured).
include(GNUInstallDirs)
install(TARGETS holdline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "
  set(HOLDLINE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/holdline\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/holdline.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/packaging/holdline.desktop\" @ONLY)
")
install(FILES "${CMAKE_BINARY_DIR}/packaging/holdline.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Desktops read the scheme from the entry once their cache knows it; without the tool the next login does.
install(CODE "
  find_program(HOLDLINE_UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(HOLDLINE_UPDATE_DESKTOP_DATABASE AND NOT DEFINED ENV{DESTDIR})
    execute_process(COMMAND \${HOLDLINE_UPDATE_DESKTOP_DATABASE} -q
                    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" RESULT_VARIABLE ignored)
  endif()
")
