# Runs the tovo program's --run on a network file: graph procedures print
# their result text, and a procedure that refuses the network exits with 2.

function(run_tovo expected_status)
    execute_process(COMMAND "${TOVO}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "tovo ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

function(expect_output)
    foreach(expected ${ARGN})
        string(FIND "${last_output}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "missing \"${expected}\" in:\n${last_output}")
        endif()
    endforeach()
endfunction()

run_tovo(0 --run metrics "${FIXTURE}")
expect_output("                Metrics of the Graph\n" "      Radius : 2\n" "    Procedure complete. \n")
run_tovo(0 --run density "${FIXTURE}")
expect_output("    Density = 3\n" "    {1,2,3}\n")
run_tovo(0 --run hamilton-cycle "${FIXTURE}" --from 1)
expect_output("    Counter = 2\n")
run_tovo(2 --run euler-cycle "${FIXTURE}")
if(NOT last_error MATCHES "Eulerian Cycle doesnt Exists!")
    message(FATAL_ERROR "unexpected refusal:\n${last_error}")
endif()
