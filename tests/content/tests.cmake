# The whole-game scripts are read with the runner's own parser, from the source tree.
target_sources(test_content PRIVATE ${PROJECT_SOURCE_DIR}/app/script_parser.cpp)
target_compile_definitions(test_content PRIVATE DINER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The content check runs in-process on every scene and on the fixtures beside these tests; the
# core room's test components live in the diner executable.
target_link_libraries(test_content PRIVATE diner_content_check)
file(GLOB core_room_components CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/core_*.cpp)
target_sources(test_content PRIVATE ${core_room_components})

# The command: exit 0 and a clean summary on the diner, 1 and one line a finding on a fixture.
add_test(NAME content_check_diner COMMAND diner --check-content diner)
set_tests_properties(content_check_diner PROPERTIES
  PASS_REGULAR_EXPRESSION "^diner: 0 findings, [0-9]+ allowed\n$")
add_test(NAME content_check_help COMMAND diner --help)
set_tests_properties(content_check_help PROPERTIES PASS_REGULAR_EXPRESSION "--check-content \\[SCENE\\]")
add_test(NAME content_check_fixture_line
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:diner>|--check-content|${CMAKE_CURRENT_LIST_DIR}/fixtures/door_swing.scene.json"
          -DEXIT=1 "-DOUTPUT=door_swing.scene.json: /Cupboard/Door: door-swing: swings through /Cupboard/Body"
          -P ${PROJECT_SOURCE_DIR}/tests/app/expect_run.cmake)
