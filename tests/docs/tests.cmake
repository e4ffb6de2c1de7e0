# The docs check reads the pages from the source tree and the command table from the script
# parser itself.
target_sources(test_docs PRIVATE ${PROJECT_SOURCE_DIR}/app/script_parser.cpp)
target_compile_definitions(test_docs PRIVATE DINER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
