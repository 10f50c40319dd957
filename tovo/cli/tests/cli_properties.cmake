# Runs the tovo program's --run on a network file: graph procedures print
# their result text, and a procedure that refuses the network exits with 2.

include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestHelpers.cmake")

run_tovo(0 --run metrics "${FIXTURE}")
expect_text("${last_output}" "                Metrics of the Graph\n" "      Radius : 2\n" "    Procedure complete. \n")
run_tovo(0 --run density "${FIXTURE}")
expect_text("${last_output}" "    Density = 3\n" "    {1,2,3}\n")
run_tovo(0 --run hamilton-cycle "${FIXTURE}" --from 1)
expect_text("${last_output}" "    Counter = 2\n")
run_tovo(2 --run euler-cycle "${FIXTURE}")
if(NOT last_error MATCHES "Eulerian Cycle doesnt Exists!")
    message(FATAL_ERROR "unexpected refusal:\n${last_error}")
endif()
