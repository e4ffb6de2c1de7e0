# The meshes in a real window: the gallery, and the diner at the window, the counter and the
# grill (tests/scenarios/diner_looks.script). The screenshots stay in the build folder's
# tests/meshes-shots for a person to look at.
set(mesh_shots ${CMAKE_CURRENT_BINARY_DIR}/meshes-shots)
file(MAKE_DIRECTORY ${mesh_shots})
diner_window_test(meshes_gallery_window
  COMMAND $<TARGET_FILE:diner> --scene gallery --script ${CMAKE_CURRENT_LIST_DIR}/gallery.script
    --window
  WORKING_DIRECTORY ${mesh_shots}
  PROPERTIES PASS_REGULAR_EXPRESSION "0 passed, 0 failed")
diner_window_test(meshes_diner_window
  COMMAND $<TARGET_FILE:diner> --script ${PROJECT_SOURCE_DIR}/tests/scenarios/diner_looks.script
    --window --data-dir ${mesh_shots}/data
  WORKING_DIRECTORY ${mesh_shots}
  PROPERTIES TIMEOUT 240)
