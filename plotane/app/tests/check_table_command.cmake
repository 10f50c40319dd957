# Runs the built plotane with --table and checks its output and exit status.
# Called with -DPLOTANE=<path to the program>.

function(expect_run expected_code expected_out expected_err)
    execute_process(COMMAND "${PLOTANE}" ${ARGN}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code STREQUAL expected_code)
        message(FATAL_ERROR "plotane ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
    endif()
    if(NOT out STREQUAL expected_out)
        message(FATAL_ERROR "plotane ${ARGN}: printed\n${out}\nexpected\n${expected_out}")
    endif()
    if(NOT err STREQUAL expected_err)
        message(FATAL_ERROR "plotane ${ARGN}: error\n${err}\nexpected\n${expected_err}")
    endif()
endfunction()

expect_run(0 "-1\t0\n-0.5\t-0.75\n0\t-1\n0.5\t-0.75\n1\t0\n" ""
    --table "x^2-1" -1 1 0.5)
expect_run(0 "0\t-\n1\t0\n" "" --table "ln(x)" 0 1 1)
expect_run(2 "" "Erreur de syntaxe dans la fonction f(x) = x+² : mauvaise utilisation du symbole ²\n"
    --table "x+²" 0 1 1)
expect_run(2 "" "Le pas doit être strictement positif.\n" --table "x" 0 1 0)
# A formula echoed in a message never drives the terminal and never floods it.
string(ASCII 27 escape)
execute_process(COMMAND "${PLOTANE}" --table "x${escape}[2J+(" 0 1 1
    RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR err MATCHES "${escape}" OR NOT err MATCHES "x\\\\x1B\\[2J\\+\\(")
    message(FATAL_ERROR "plotane --table with an escape sequence: exit ${code}\n${err}")
endif()
string(REPEAT "x+" 50000 huge)
execute_process(COMMAND "${PLOTANE}" --table "${huge}(" 0 1 1
    RESULT_VARIABLE code ERROR_VARIABLE err)
string(LENGTH "${err}" length)
if(NOT code EQUAL 2 OR length GREATER 600 OR NOT err MATCHES "…")
    message(FATAL_ERROR "plotane --table with a 100 KB formula: exit ${code}, ${length} bytes of message")
endif()
execute_process(COMMAND "${PLOTANE}" --help RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "--table FORMULE")
    message(FATAL_ERROR "plotane --help: exit ${code}\n${out}")
endif()
execute_process(COMMAND "${PLOTANE}" --inconnue RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "Option inconnue")
    message(FATAL_ERROR "plotane --inconnue: exit ${code}\n${err}")
endif()

# A drawing that does not exist is refused on standard error with status 2,
# and no picture is left behind.
execute_process(COMMAND "${PLOTANE}" --export absent.pln absent.png RESULT_VARIABLE code
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "" OR EXISTS absent.png)
    message(FATAL_ERROR "plotane --export absent.pln: exit ${code}\n${err}")
endif()
