# Runs the tovo program's --run on a network file: a procedure prints its
# result text, and a bad point is refused on standard error with status 2.

function(run_tovo expected_status)
    execute_process(COMMAND "${TOVO}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "tovo ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

run_tovo(0 --run shortest-path "${FIXTURE}" --from 1 --to 5)
foreach(expected "                Shortest Path \n" "             NetWork : club\n"
                 "    Procedure complete. \n")
    string(FIND "${last_output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing \"${expected}\" in:\n${last_output}")
    endif()
endforeach()

run_tovo(2 --run max-flow "${FIXTURE}" --from 1 --to 99)
if(NOT last_output STREQUAL "" OR NOT last_error MATCHES "Point 99 does not exist")
    message(FATAL_ERROR "unexpected output for a bad point:\n${last_output}${last_error}")
endif()

run_tovo(2 --run critical-path "${FIXTURE}")
