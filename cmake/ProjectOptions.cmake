# Warnings, sanitizers and the helpers every subsystem uses.

add_compile_options(-Wall -Wextra -Wpedantic)

if(ASAN OR FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Qt is needed by the programs and the widget code, not by the core libraries.
# A fuzzing build configures everything but builds only the fuzz targets.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Svg)
set(CMAKE_AUTOMOC ON)

# add_unit_test(NAME SOURCES... LIBS lib...)
# A GoogleTest program whose cases CTest lists one by one. Widget tests run
# without a display. Listing the cases may take a while in a sanitizer build
# on a busy machine: it gets a minute rather than CMake's five seconds.
function(add_unit_test name)
    if(NOT BUILD_TESTING OR FUZZ)
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60)
endfunction()
