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
