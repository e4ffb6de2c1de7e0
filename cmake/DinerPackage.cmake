# `make package`: a Debian package of what cmake/DinerInstall.cmake installs, under /usr.
# The shared libraries it needs are read off the binary by dpkg-shlibdeps (dpkg-dev); the
# interface font's Chinese glyphs come from a font package, which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadside-diner)
set(CPACK_PACKAGE_VENDOR "The Roadside Diner developers")
set(CPACK_PACKAGE_CONTACT "The Roadside Diner developers <diner@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person night-shift game at a desert diner")
set(CPACK_PACKAGE_DESCRIPTION
  "Work the night shift at a diner on an empty desert highway, three nights in a row: cook,\n\
serve the customers at the counter, and keep going while the phone rings, the power cuts out\n\
and things appear at the window that should not be there.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/zorvik)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
# Mesa's drivers draw the window where no other OpenGL driver is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found: the package will not list its libraries")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
