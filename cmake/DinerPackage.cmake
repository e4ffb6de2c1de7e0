# `make package`: a Debian package of what cmake/DinerInstall.cmake installs, under /usr.
# The shared libraries it needs are read off the binary by dpkg-shlibdeps (dpkg-dev); the
# interface font's Chinese glyphs come from a font package, which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadside-diner)
set(CPACK_PACKAGE_VENDOR "The Roadside Diner developers")
set(CPACK_PACKAGE_CONTACT "The Roadside Diner developers <diner@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person night-shift game at a desert diner")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Work the night shift at a diner on an empty desert highway, three nights\n\
in a row: cook, serve the customers at the counter, and keep going while the\n\
phone rings, the power cuts out and things appear at the window that should\n\
not be there.")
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

# What Debian asks of every package beside its files: the licence as its copyright file and
# a compressed changelog.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME copyright)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog
  @ONLY)
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${doc_dir})
include(CPack)
