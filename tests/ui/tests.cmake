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

# Stored settings across a restart: one run stores them, the next reads them back.
set(restart_dir ${CMAKE_CURRENT_BINARY_DIR}/screens-restart)
add_test(NAME screens_restart_clean
  COMMAND ${CMAKE_COMMAND} -DDIR=${restart_dir} -P ${CMAKE_CURRENT_LIST_DIR}/fresh_dir.cmake)
add_test(NAME screens_restart_store
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/store_settings.script
          --data-dir ${restart_dir})
add_test(NAME screens_restart_restore
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/restore_settings.script
          --data-dir ${restart_dir})
set_tests_properties(screens_restart_clean PROPERTIES FIXTURES_SETUP screens_restart_clean)
set_tests_properties(screens_restart_store PROPERTIES
  FIXTURES_REQUIRED screens_restart_clean FIXTURES_SETUP screens_restart_stored)
set_tests_properties(screens_restart_restore PROPERTIES FIXTURES_REQUIRED screens_restart_stored)

# The view and reading rows changed with the pointer: the file holds the choices, and the next
# launch reads them back.
set(pointer_dir ${CMAKE_CURRENT_BINARY_DIR}/settings-by-pointer)
add_test(NAME settings_by_pointer_clean
  COMMAND ${CMAKE_COMMAND} -DDIR=${pointer_dir} -P ${CMAKE_CURRENT_LIST_DIR}/fresh_dir.cmake)
add_test(NAME settings_by_pointer_store
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/settings_by_pointer.script
          --data-dir ${pointer_dir})
add_test(NAME settings_by_pointer_file
  COMMAND ${CMAKE_COMMAND} -DFILE=${pointer_dir}/settings.json
          "-DEXPECT=invertLook=1;fieldOfView=80;textSpeed=3;language=1"
          -P ${CMAKE_CURRENT_LIST_DIR}/stored_keys.cmake)
add_test(NAME settings_by_pointer_restore
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/settings_by_pointer_restored.script
          --data-dir ${pointer_dir})
set_tests_properties(settings_by_pointer_clean PROPERTIES FIXTURES_SETUP settings_by_pointer_clean)
set_tests_properties(settings_by_pointer_store PROPERTIES
  FIXTURES_REQUIRED settings_by_pointer_clean FIXTURES_SETUP settings_by_pointer_stored)
set_tests_properties(settings_by_pointer_file settings_by_pointer_restore PROPERTIES
  FIXTURES_REQUIRED settings_by_pointer_stored)
