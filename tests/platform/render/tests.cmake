# The real-window run: the render tests' window case under a virtual X server.
diner_window_test(render_real_window
  COMMAND $<TARGET_FILE:test_platform_render> --gtest_filter=RealWindow.*
  ENVIRONMENT DINER_REAL_WINDOW=1)
