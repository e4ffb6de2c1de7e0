# The browser build's third-party libraries, under the names the desktop's package lookups
# give them: scripts/build-web-deps built them into DINER_WEB_DEPS from the versions pinned in
# scripts/web-deps.lock. OpenAL and GLES 3 (WebGL 2) come with emscripten; fonts are packed,
# so there is no fontconfig, and GL needs no loader, so there is no libepoxy.
set(DINER_WEB_DEPS "" CACHE PATH "Prefix that scripts/build-web-deps built into")
if(NOT EXISTS ${DINER_WEB_DEPS}/web-deps.lock)
  message(FATAL_ERROR "${DINER_WEB_DEPS}: no web libraries (scripts/build-web-deps builds them)")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/web-deps.lock wanted REGEX "^[^#]")
file(STRINGS ${DINER_WEB_DEPS}/web-deps.lock built)
if(NOT wanted STREQUAL built)
  message(FATAL_ERROR "${DINER_WEB_DEPS} holds other versions than scripts/web-deps.lock: "
    "run scripts/build-web-deps")
endif()

function(diner_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  list(TRANSFORM ARG_INCLUDES PREPEND ${DINER_WEB_DEPS}/include/)
  list(TRANSFORM ARG_LIBS PREPEND ${DINER_WEB_DEPS}/lib/lib)
  list(TRANSFORM ARG_LIBS APPEND .a)
  # SYSTEM: their own warnings are not ours.
  set_target_properties(${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  target_link_libraries(${name} INTERFACE ${ARG_LIBS} ${ARG_OPTIONS})
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED)
diner_web_library(PkgConfig::SDL2 INCLUDES . SDL2 LIBS SDL2)
diner_web_library(PkgConfig::EPOXY OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
diner_web_library(PkgConfig::BULLET INCLUDES bullet
  LIBS BulletDynamics BulletCollision LinearMath)
diner_web_library(PkgConfig::OPENAL OPTIONS -lopenal)
diner_web_library(PkgConfig::FREETYPE INCLUDES freetype2 LIBS freetype)
diner_web_library(PkgConfig::FONTCONFIG)
diner_web_library(nlohmann_json::nlohmann_json INCLUDES .)
set(RECAST_LIB ${DINER_WEB_DEPS}/lib/libRecast.a)
set(DETOUR_LIB ${DINER_WEB_DEPS}/lib/libDetour.a)
set(RECAST_INCLUDE ${DINER_WEB_DEPS}/include/recastnavigation)
set(IMGUI_LIB ${DINER_WEB_DEPS}/lib/libimgui.a)
set(IMGUI_INCLUDE ${DINER_WEB_DEPS}/include/imgui)
set(STB_INCLUDE ${DINER_WEB_DEPS}/include/stb)
set(STB_LIB ${DINER_WEB_DEPS}/lib/libstb.a)
# The glTF reader is one header, the desktop's own (Debian's libtinygltf-dev): copied alone, so
# no other system header reaches the browser build.
find_file(TINYGLTF_HEADER tiny_gltf.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${TINYGLTF_HEADER} ${CMAKE_BINARY_DIR}/web-include/tiny_gltf.h COPYONLY)
set(TINYGLTF_INCLUDE ${CMAKE_BINARY_DIR}/web-include)

# Desktop-only sources; each has its stand-in in the module's web/ folder.
set(DINER_DESKTOP_SOURCES
  ${PROJECT_SOURCE_DIR}/platform/ui/detail/font_locator.cpp
  ${PROJECT_SOURCE_DIR}/platform/app/detail/sdl_url_opener.cpp)
