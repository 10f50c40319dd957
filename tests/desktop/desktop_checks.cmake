# What the desktop tests share (cmake -P scripts); expect_text comes from the
# helpers of the command-line tests.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CliTestHelpers.cmake)

# Fails with the Debian package to install when a tool is missing.
function(require_tool path name package)
    if(NOT path OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${name} is missing: install the Debian package ${package}")
    endif()
endfunction()

# Runs a command; a non-zero status or anything on standard error fails the test.
function(run_checked)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "${ARGN}: status ${status}\n${out}${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Fails unless every file stands under the folder.
function(expect_files folder)
    foreach(file ${ARGN})
        if(NOT EXISTS "${folder}/${file}")
            message(FATAL_ERROR "not installed: ${file}")
        endif()
    endforeach()
endfunction()

# The value of KEY in a desktop entry file (empty when absent).
function(desktop_key file key result)
    file(STRINGS "${file}" lines REGEX "^${key}=")
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${result} "${value}" PARENT_SCOPE)
endfunction()
