# The clock's stored day read back by the next launch: story_clock.script runs on a fresh data
# directory, then a second run on that directory continues the game from the day it stored.
set(story_clock_dir ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/story_clock)
add_test(NAME story_clock_clean
  COMMAND ${CMAKE_COMMAND} -DDIR=${story_clock_dir} -P ${PROJECT_SOURCE_DIR}/tests/ui/fresh_dir.cmake)
set_tests_properties(story_clock_clean PROPERTIES FIXTURES_SETUP story_clock_clean)
set_tests_properties(scenario_story_clock PROPERTIES
  FIXTURES_REQUIRED story_clock_clean FIXTURES_SETUP story_clock_stored)
add_test(NAME story_clock_continues_the_stored_day
  COMMAND diner --script ${CMAKE_CURRENT_LIST_DIR}/scripts/story_clock_continue.script
          --data-dir ${story_clock_dir})
set_tests_properties(story_clock_continues_the_stored_day PROPERTIES
  FIXTURES_REQUIRED story_clock_stored)
