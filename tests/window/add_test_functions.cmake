# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Writes a CTest file with one test per test function of a QtTest program,
# as the program itself lists them (-functions), so that no list is kept by
# hand. Run after each build of the program.
#   -D PROGRAM=... -D PREFIX=... -D OUTPUT=... -D WORKING_DIRECTORY=...
#   -D TIMEOUT=... -D ENVIRONMENT=<list, with "|" between its entries>
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} -functions
                OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions failed: ${result}")
endif()
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(content "")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  string(APPEND content "add_test([=[${PREFIX}${function}]=] [=[${PROGRAM}]=] [=[${function}]=])\n"
    "set_tests_properties([=[${PREFIX}${function}]=] PROPERTIES TIMEOUT ${TIMEOUT}"
    " WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=] ENVIRONMENT [=[${environment}]=])\n")
endforeach()
file(WRITE ${OUTPUT} "${content}")
