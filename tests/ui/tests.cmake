# The screens in a real window: the flow script under xvfb-run takes screenshots at the main
# menu, the day screen and the pause menu; a second test checks they show something and
# differ from one another.
set(screens_dir ${CMAKE_CURRENT_BINARY_DIR}/screens-window)
diner_window_test(screens_window_flow
  COMMAND $<TARGET_FILE:diner> --script ${PROJECT_SOURCE_DIR}/tests/scenarios/screens_flow.script
    --window --data-dir ${screens_dir}/data
  WORKING_DIRECTORY ${screens_dir}
  PROPERTIES FIXTURES_REQUIRED screens_window_clean FIXTURES_SETUP screens_window_shots
    TIMEOUT 180)
if(XVFB_RUN)
  add_test(NAME screens_window_clean
    COMMAND ${CMAKE_COMMAND} -DDIR=${screens_dir} -P ${CMAKE_CURRENT_LIST_DIR}/fresh_dir.cmake)
  set_tests_properties(screens_window_clean PROPERTIES FIXTURES_SETUP screens_window_clean)
  add_test(NAME screens_window_shots
    COMMAND test_ui --gtest_filter=ScreensWindow.*)
  set_tests_properties(screens_window_shots PROPERTIES
    ENVIRONMENT "DINER_SCREENS_SHOTS=${screens_dir}"
    FIXTURES_REQUIRED screens_window_shots)
endif()

# settings_restart(NAME DIR STORE_SCRIPT RESTORE_SCRIPT): NAME_store runs the first script on
# an emptied DIR, then NAME_restore the second on what it stored. Tests that read what was
# stored require the fixture NAME_stored.
function(settings_restart name dir store restore)
  add_test(NAME ${name}_clean
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -P ${CMAKE_CURRENT_LIST_DIR}/fresh_dir.cmake)
  add_test(NAME ${name}_store
    COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/${store} --data-dir ${dir})
  add_test(NAME ${name}_restore
    COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/${restore} --data-dir ${dir})
  set_tests_properties(${name}_clean PROPERTIES FIXTURES_SETUP ${name}_clean)
  set_tests_properties(${name}_store PROPERTIES
    FIXTURES_REQUIRED ${name}_clean FIXTURES_SETUP ${name}_stored)
  set_tests_properties(${name}_restore PROPERTIES FIXTURES_REQUIRED ${name}_stored)
endfunction()

# Stored settings across a restart: one run stores them, the next reads them back.
settings_restart(screens_restart ${CMAKE_CURRENT_BINARY_DIR}/screens-restart
  store_settings.script restore_settings.script)

# The view and reading rows changed with the pointer: the file holds the choices, and the next
# launch reads them back.
set(pointer_dir ${CMAKE_CURRENT_BINARY_DIR}/settings-by-pointer)
settings_restart(settings_by_pointer ${pointer_dir}
  settings_by_pointer.script settings_by_pointer_restored.script)
add_test(NAME settings_by_pointer_file
  COMMAND ${CMAKE_COMMAND} -DFILE=${pointer_dir}/settings.json
          "-DEXPECT=invertLook=1;fieldOfView=80;textSpeed=3;language=1"
          -P ${CMAKE_CURRENT_LIST_DIR}/stored_keys.cmake)
set_tests_properties(settings_by_pointer_file PROPERTIES FIXTURES_REQUIRED settings_by_pointer_stored)
