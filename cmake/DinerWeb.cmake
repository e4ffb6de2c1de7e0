# The browser build's page: build/web/index.html, index.js, index.wasm and index.data (the
# content, the generated sounds and textures, the scenarios and the interface font).
set(DINER_WEB_OUT ${PROJECT_BINARY_DIR}/web CACHE PATH "Where the page is written")
set(DINER_HOST_GENERATED "" CACHE PATH "generated/ of a desktop build (its tools made it)")
if(NOT EXISTS ${DINER_HOST_GENERATED}/ui/glyphs.txt)
  message(FATAL_ERROR "${DINER_HOST_GENERATED}: no generated content (make web builds it)")
endif()

# The interface font the desktop finds through fontconfig, cut down to ASCII and the glyphs
# the game's texts use, with its licence beside it.
set(DINER_WEB_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(DINER_WEB_FONT_LICENCE /usr/share/doc/fonts-wqy-microhei/copyright)
set(font_dir ${PROJECT_BINARY_DIR}/web-fonts)
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT ${font_dir}/interface.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
  COMMAND ${DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web-font ${DINER_WEB_FONT}
    ${DINER_HOST_GENERATED}/ui/glyphs.txt ${font_dir}/interface.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${DINER_WEB_FONT_LICENCE} ${font_dir}/LICENCE
  DEPENDS ${DINER_WEB_FONT} ${DINER_HOST_GENERATED}/ui/glyphs.txt
    ${PROJECT_SOURCE_DIR}/scripts/web-font
  COMMENT "Cutting the interface font down to the game's glyphs"
  VERBATIM)
add_custom_target(web_font DEPENDS ${font_dir}/interface.ttf)
add_dependencies(diner web_font)

set(web_dir ${PROJECT_SOURCE_DIR}/app/web)
# The page is ours (app/web/index.html): emscripten's own HTML step cannot run here (its
# minifier call is broken in Debian's 3.1.6), so it writes the script and the page is copied.
set_target_properties(diner PROPERTIES OUTPUT_NAME index SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${DINER_WEB_OUT})
add_custom_command(OUTPUT ${DINER_WEB_OUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/index.html ${DINER_WEB_OUT}/index.html
  DEPENDS ${web_dir}/index.html
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${DINER_WEB_OUT}/index.html)
# Asyncify lets a scripted run hand control back to the browser from inside its frame loops;
# play itself hands it back after every frame (emscripten_set_main_loop).
target_link_options(diner PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576
  # The libraries never call back into a frame (the only place a scripted run yields), so
  # they are left as they are: a smaller, faster build.
  "-sASYNCIFY_REMOVE=['bt*','dt*','rc*','FT_*','ft_*','tt_*','TT_*','af_*','ps_*','cff_*','Im*','stbi*','stbrp*','SDL_*','Emscripten_*']"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=4194304
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/diner/content"
  "SHELL:--preload-file ${DINER_HOST_GENERATED}@/diner/generated"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/scenarios@/diner/tests/scenarios"
  "SHELL:--preload-file ${font_dir}@/diner/fonts"
  "SHELL:--exclude-file *.stamp")
set_property(TARGET diner APPEND PROPERTY LINK_DEPENDS ${web_dir}/index.html ${web_dir}/pre.js)
