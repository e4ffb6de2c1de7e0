# The clock's stored day read back by the next launch: story_clock.script runs on a fresh data
# directory (every scenario does, tests/CMakeLists.txt), then a second run on that directory
# continues the game from the day it stored.
set(story_clock_dir ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/story_clock)
set_tests_properties(scenario_story_clock PROPERTIES
  FIXTURES_REQUIRED scenario_story_clock_fresh FIXTURES_SETUP story_clock_stored)
add_test(NAME story_clock_continues_the_stored_day
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/story_clock_continue.script
          --data-dir ${story_clock_dir})
set_tests_properties(story_clock_continues_the_stored_day PROPERTIES
  FIXTURES_REQUIRED story_clock_stored)

# The night looks in a real window: tests/scenarios/diner_night_looks.script takes the lit room,
# the power cut and the flicker on an emptied folder, then NightLooksWindow.* measures the
# pictures. They stay in the build folder's tests/night-looks for a person to look at.
set(night_shots ${CMAKE_CURRENT_BINARY_DIR}/night-looks)
file(MAKE_DIRECTORY ${night_shots})
diner_window_test(story_night_looks_window
  COMMAND $<TARGET_FILE:diner> --script ${PROJECT_SOURCE_DIR}/tests/scenarios/diner_night_looks.script
    --window --data-dir ${night_shots}/data
  WORKING_DIRECTORY ${night_shots}
  PROPERTIES FIXTURES_REQUIRED story_night_looks_clean FIXTURES_SETUP story_night_looks_shots)
if(XVFB_RUN)
  add_test(NAME story_night_looks_clean
    COMMAND ${CMAKE_COMMAND} -DDIR=${night_shots} -P ${PROJECT_SOURCE_DIR}/tests/ui/fresh_dir.cmake)
  set_tests_properties(story_night_looks_clean PROPERTIES FIXTURES_SETUP story_night_looks_clean)
  add_test(NAME story_night_looks_shots COMMAND test_story --gtest_filter=NightLooksWindow.*)
  set_tests_properties(story_night_looks_shots PROPERTIES
    ENVIRONMENT "DINER_NIGHT_SHOTS=${night_shots}" FIXTURES_REQUIRED story_night_looks_shots)
endif()
