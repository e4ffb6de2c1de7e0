# The browser build in headless Chromium with software WebGL (tests/web/browser_test.py), run
# on what `make web` last built; skipped, with a line saying why, where there is no chromium or
# no web build. The sanitizer build has nothing of its own to add to it.
if(NOT DINER_SANITIZE)
  add_test(NAME web_browser COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/browser_test.py
    ${PROJECT_SOURCE_DIR}/build/web)
  set_tests_properties(web_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 280 PROCESSORS 2)
endif()
