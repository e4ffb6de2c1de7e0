# The docs check reads the pages from the source tree and the command table from the script
# parser itself.
target_sources(test_docs PRIVATE ${PROJECT_SOURCE_DIR}/app/script_parser.cpp)
target_compile_definitions(test_docs PRIVATE DINER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# GCC 12 reports a false maybe-uninitialized inside <regex> with the sanitizers at -O2.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(test_docs PRIVATE -Wno-maybe-uninitialized)
endif()
