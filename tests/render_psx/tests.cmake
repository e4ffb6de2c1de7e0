# The retro effects in a real window: screenshots under a virtual X server.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME render_psx_real_window
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24 -noreset"
      $<TARGET_FILE:test_render_psx> --gtest_filter=RetroWindow.*)
  set_tests_properties(render_psx_real_window PROPERTIES
    ENVIRONMENT "DINER_REAL_WINDOW=1;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0"
    RESOURCE_LOCK xvfb
    TIMEOUT 120)
else()
  add_test(NAME render_psx_real_window
    COMMAND ${CMAKE_COMMAND} -E echo "render_psx_real_window skipped: xvfb-run is not installed")
endif()
