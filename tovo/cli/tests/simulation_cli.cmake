# Runs the tovo program's --run petri and --run freeman on small networks.

include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CliTestHelpers.cmake")

run_tovo(0 --run petri "${DATA}/petri_cycle.net" --fire 3,3,4)
expect_text("${last_output}" "Step 2: fire transition 3\n    Enabled transitions: 4\n    Tokens: 1=0, 2=2\n")
expect_text("${last_output}" "Step 3: fire transition 4\n    Enabled transitions: 3, 4\n")

run_tovo(2 --run petri "${DATA}/petri_cycle.net" --fire 4)
expect_text("${last_error}" "Step 1: point 4 is not an enabled transition.")

run_tovo(0 --run freeman "${DATA}/triangle_wins.net" --precision 5)
expect_text("${last_output}" "Batchelder-Bershad-Simpson (BBC) scaling method\n")
expect_text("${last_output}" "             NetWork : triangle_wins\n")
expect_text("${last_output}" "    Precision = 0.00001\n")
expect_text("${last_output}" "    Final sorted scores of the Points:\n          0.3333 (1) \n               0 (2) \n         -0.3333 (3) \n")
if(NOT last_error STREQUAL "")
    message(FATAL_ERROR "a settled scaling warned:\n${last_error}")
endif()

run_tovo(2 --run freeman "${DATA}/triangle_wins.net" --iterations 15)
expect_text("${last_error}" "a multiple of 10 from 10 to 1000")
