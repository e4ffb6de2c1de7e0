# Runs a command and checks its exit code and output: cmake -DCOMMAND=a|b|c -DEXIT=N
# [-DOUTPUT=regex] [-DNOT_OUTPUT=regex] -P expect_run.cmake. Output means standard output and
# error together; NOT_OUTPUT must not match it.
# DINER_RUN_TIMEOUT in the environment gives a long run more than the two minutes.
string(REPLACE "|" ";" command "${COMMAND}")
set(timeout 120)
if(DEFINED ENV{DINER_RUN_TIMEOUT})
  set(timeout $ENV{DINER_RUN_TIMEOUT})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT ${timeout})
set(all "${out}${err}")
if(NOT code STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}; output:\n${all}")
endif()
if(DEFINED OUTPUT AND NOT all MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match '${OUTPUT}':\n${all}")
endif()
if(DEFINED NOT_OUTPUT AND all MATCHES "${NOT_OUTPUT}")
  message(FATAL_ERROR "output matches '${NOT_OUTPUT}', which it must not:\n${all}")
endif()
message(STATUS "exit ${code} as expected")
