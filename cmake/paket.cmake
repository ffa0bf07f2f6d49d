# `cpack -G DEB` in the build folder: two packages from one build, installed under /usr,
# their dependencies found by dpkg-shlibdeps from the programs themselves:
#   plavora-mjere_<version>_amd64.deb  the batch command, without Qt, for servers and scripts
#   plavora_<version>_amd64.deb        the window, on its own; it recommends the batch command
# scripts/paket sets SOURCE_DATE_EPOCH from data/changelog, so that the same sources give
# the same packages.
set(CPACK_PACKAGE_VENDOR Plavora)
set(CPACK_PACKAGE_CONTACT "Plavora <razvoj@plavora.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each package's description opens with its own summary line; the project's one summary
# would go before both. Lines of the long descriptions stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(PLAVORA_OPIS_CRTEZA
  "Plavora reads plotter drawings, of PU and PD records or in HP-GL and HP-GL/2,"
  "and measures every line in them: its length and, for a closed line, the area"
  "it encloses, a mean line and its length, in plotter units or in the unit of a"
  "reference line.")

set(CPACK_COMPONENTS_ALL mjere)
set(CPACK_DEBIAN_MJERE_PACKAGE_NAME plavora-mjere)
string(JOIN "\n" CPACK_DEBIAN_MJERE_DESCRIPTION
  "measuring the lines of HP-GL and plotter drawings from scripts"
  ${PLAVORA_OPIS_CRTEZA}
  "This package holds the batch command plavora-mjere, which prints the"
  "measurements as a table, CSV or JSON and needs no display.")

if(PLAVORA_PROZOR)
  list(APPEND CPACK_COMPONENTS_ALL prozor)
  set(CPACK_DEBIAN_PROZOR_PACKAGE_NAME plavora)
  string(JOIN "\n" CPACK_DEBIAN_PROZOR_DESCRIPTION
    "measuring the lines of HP-GL and plotter drawings in a window"
    ${PLAVORA_OPIS_CRTEZA}
    "This package holds the window, which draws the lines and shows the"
    "measurements of the one selected.")
  # Qt's libraries do not depend on the plugin that opens a window on X11 or Wayland.
  set(CPACK_DEBIAN_PROZOR_PACKAGE_DEPENDS qt6-qpa-plugins)
  set(CPACK_DEBIAN_PROZOR_PACKAGE_RECOMMENDS plavora-mjere)
endif()
include(CPack)
