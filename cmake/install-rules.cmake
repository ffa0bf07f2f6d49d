# Where `cmake --install` and the Debian packages put Plavora, under the GNU layout of
# the prefix, in two components: `mjere`, the batch command with its man page and bash
# completion, which needs no Qt, and `prozor`, the window with its man page, desktop
# entry, metainfo, file type and icons, and plavora-mjere-slika, which draws the batch
# command's pictures with Qt. Each has its own copyright and changelog.
include(GNUInstallDirs)

set(PLAVORA_PODACI ${PROJECT_BINARY_DIR}/data)

# The copyright and the changelog, in the package's own folder of doc/.
function(plavora_dokumenti komponenta paket)
  install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PLAVORA_PODACI}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${paket} COMPONENT ${komponenta})
endfunction()

install(TARGETS plavora-mjere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT mjere)
install(FILES ${PLAVORA_PODACI}/plavora-mjere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
  COMPONENT mjere)
install(FILES ${PROJECT_SOURCE_DIR}/cli/plavora-mjere.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME plavora-mjere
  COMPONENT mjere)
plavora_dokumenti(mjere plavora-mjere)
install(FILES ${PROJECT_SOURCE_DIR}/data/plavora-mjere.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME plavora-mjere COMPONENT mjere)

if(PLAVORA_PROZOR)
  # plavora-mjere's pictures (--slika) need Qt: their program comes with the window.
  install(TARGETS plavora plavora-mjere-slika RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT prozor)
  install(FILES ${PLAVORA_PODACI}/plavora.1.gz ${PLAVORA_PODACI}/plavora-mjere-slika.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT prozor)
  install(FILES ${PLAVORA_PODACI}/${PLAVORA_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT prozor)
  install(FILES ${PLAVORA_PODACI}/${PLAVORA_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT prozor)
  install(FILES ${PROJECT_SOURCE_DIR}/data/plavora.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${PLAVORA_ID}.xml COMPONENT prozor)
  install(DIRECTORY ${PLAVORA_PODACI}/ikone/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    COMPONENT prozor)
  plavora_dokumenti(prozor plavora)
  install(FILES ${PROJECT_SOURCE_DIR}/data/plavora.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME plavora COMPONENT prozor)
endif()
