# The installed game and its Debian package, each built into a temporary folder and run.
set(packaging_tests_dir ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME packaging_install_runs_and_moves
  COMMAND bash ${packaging_tests_dir}/install_test.sh ${PROJECT_BINARY_DIR} ${CMAKE_COMMAND})
add_test(NAME packaging_debian_package
  COMMAND bash ${packaging_tests_dir}/package_test.sh ${PROJECT_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
diner_window_test(packaging_window_icon
  COMMAND bash ${packaging_tests_dir}/window_icon_test.sh $<TARGET_FILE:diner>)
# Both install from the build folder, which writes its install_manifest.txt: one at a time.
set_tests_properties(packaging_install_runs_and_moves packaging_debian_package PROPERTIES
  RESOURCE_LOCK build_install_manifest)
