# The real-window run: the render tests' window case under a virtual X server.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME render_real_window
    # -noreset: a later test's window must not meet the server resetting after the last one closed.
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24 -noreset"
      $<TARGET_FILE:test_platform_render> --gtest_filter=RealWindow.*)
  # The GL driver and SDL's D-Bus link keep a few small blocks to the end: not ours to free.
  set_tests_properties(render_real_window PROPERTIES
    ENVIRONMENT "DINER_REAL_WINDOW=1;LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0"
    RESOURCE_LOCK xvfb  # xvfb-run -a looks for a free display: two at once can pick the same one
    TIMEOUT 120)
else()
  add_test(NAME render_real_window
    COMMAND ${CMAKE_COMMAND} -E echo "render_real_window skipped: xvfb-run is not installed")
endif()
