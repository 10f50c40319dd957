# Runs the tovo program's --run on a network file: a procedure prints its
# result text, and a bad point is refused on standard error with status 2.

include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestHelpers.cmake")

run_tovo(0 --run shortest-path "${FIXTURE}" --from 1 --to 5)
expect_text("${last_output}" "                Shortest Path \n" "             NetWork : club\n"
            "    Procedure complete. \n")

run_tovo(2 --run max-flow "${FIXTURE}" --from 1 --to 99)
if(NOT last_output STREQUAL "" OR NOT last_error MATCHES "Point 99 does not exist")
    message(FATAL_ERROR "unexpected output for a bad point:\n${last_output}${last_error}")
endif()

run_tovo(2 --run critical-path "${FIXTURE}")
