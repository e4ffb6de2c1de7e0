# The whole-game scripts are read with the runner's own parser, from the source tree.
target_sources(test_content PRIVATE ${PROJECT_SOURCE_DIR}/app/script_parser.cpp)
target_compile_definitions(test_content PRIVATE DINER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
