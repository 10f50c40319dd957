# Helpers for the scripts (cmake -P) that check the built programs; those that
# run tovo are given it as -DTOVO=path.

# run_tovo(EXPECTED_STATUS ARGS...)
# Runs the program with ARGS; another exit status fails the test. What it
# printed is left in last_output and last_error.
function(run_tovo expected_status)
    execute_process(COMMAND "${TOVO}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "tovo ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

# expect_text(TEXT EXPECTED...)
# Fails unless every EXPECTED piece stands somewhere in TEXT.
function(expect_text text)
    foreach(expected ${ARGN})
        string(FIND "${text}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "missing \"${expected}\" in:\n${text}")
        endif()
    endforeach()
endfunction()
