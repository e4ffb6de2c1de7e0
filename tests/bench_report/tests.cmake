# The benchmark page's writer (scripts/bench-report) on a small fixture of saved benchmark
# output: kept blocks, missed aims, instructions, programs without a section.
add_test(NAME bench_report_page
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/bench_report_test.py)
