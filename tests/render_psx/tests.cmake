# The retro effects in a real window: screenshots under a virtual X server.
diner_window_test(render_psx_real_window
  COMMAND $<TARGET_FILE:test_render_psx> --gtest_filter=RetroWindow.*
  ENVIRONMENT DINER_REAL_WINDOW=1)
