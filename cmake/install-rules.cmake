# Where `cmake --install` and the Debian package put Plavora: the programs, their man
# pages and bash completion, the copyright and changelog, and with the window its desktop
# entry, metainfo, file type and icons, all under the GNU layout of the prefix.
include(GNUInstallDirs)

set(PLAVORA_PODACI ${PROJECT_BINARY_DIR}/data)

install(TARGETS plavora-mjere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PLAVORA_PODACI}/plavora-mjere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PLAVORA_PODACI}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plavora)
install(FILES ${PROJECT_SOURCE_DIR}/cli/plavora-mjere.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME plavora-mjere)

if(PLAVORA_PROZOR)
  install(TARGETS plavora plavora-mjere-slika RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PLAVORA_PODACI}/plavora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PLAVORA_PODACI}/${PLAVORA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PLAVORA_PODACI}/${PLAVORA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/plavora.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${PLAVORA_ID}.xml)
  install(DIRECTORY ${PLAVORA_PODACI}/ikone/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
