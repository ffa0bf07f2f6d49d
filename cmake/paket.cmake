# `cpack -G DEB` in the build folder: plavora_<version>_amd64.deb, installed under /usr,
# its dependencies found by dpkg-shlibdeps from the programs themselves.
set(CPACK_PACKAGE_NAME plavora)
set(CPACK_PACKAGE_VENDOR Plavora)
set(CPACK_PACKAGE_CONTACT "Plavora <razvoj@plavora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measuring the lines of plotter drawings")
# Lines of the package's long description stay within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Plavora reads a plotter file and measures every line in it: its length and,"
  "for a closed line, the area it encloses, a mean line and its length, in"
  "plotter units or in the unit of a reference line. It has a window and a"
  "batch command, plavora-mjere.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(PLAVORA_PROZOR)
  # Qt's libraries do not depend on the plugin that opens a window on X11 or Wayland.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
include(CPack)
