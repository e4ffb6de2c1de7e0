# One static library per layer, built from every .cpp in its folders.
# Registrations run from static initialisers, so consumers link the archive whole.
function(diner_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # A module's browser backend sits in its web/ folder and stands in for the desktop files
  # named in DINER_DESKTOP_SOURCES (platform/CMakeLists.txt); each build keeps its own.
  if(EMSCRIPTEN)
    list(REMOVE_ITEM sources ${DINER_DESKTOP_SOURCES})
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]+\\.cpp$")
  endif()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^(platform|game)_")
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()

# Links libraries whole so that their type registrations are kept. Dependents go first:
# a library named after one of its dependents would be pulled in whole a second time.
function(diner_link_whole target)
  set(libs ${ARGN})
  list(REMOVE_DUPLICATES libs)
  list(REVERSE libs)
  foreach(lib IN LISTS libs)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# A build-time generator: runs `tool OUTPUT_DIR` once the tool is built and makes
# generated_content wait for it. `target` names the output, `dir` its folder under generated/.
function(diner_generator target tool dir comment)
  set(out_dir ${PROJECT_BINARY_DIR}/generated/${dir})
  set(stamp ${out_dir}/.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${tool} ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
  add_dependencies(generated_content ${target})
endfunction()
