# `cmake --install` lays the program out for a Linux desktop: the program
# folder kept whole under lib/corvanta (the program finds its data beside
# itself), bin/corvanta a link to it, and the menu entry and icons in share.
include(GNUInstallDirs)

set(CORVANTA_INSTALL_DIR lib/corvanta)

install(TARGETS corvanta RUNTIME DESTINATION ${CORVANTA_INSTALL_DIR})
# What the build puts beside the program; files it writes at run time
# (cor_fold.dat ...) stay out.
install(FILES ${CORVANTA_PROGRAM_DIR}/GAMES.DAT ${CORVANTA_PROGRAM_DIR}/COR.RGF DESTINATION ${CORVANTA_INSTALL_DIR})
install(DIRECTORY ${CORVANTA_PROGRAM_DIR}/help ${CORVANTA_PROGRAM_DIR}/plus DESTINATION ${CORVANTA_INSTALL_DIR})

# The prefix as the install is run (--prefix may change it).
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${CORVANTA_INSTALL_DIR}/corvanta \"\${bin}/corvanta\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/corvanta -> ../${CORVANTA_INSTALL_DIR}/corvanta\")")

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/corvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${CORVANTA_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/corvanta.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
