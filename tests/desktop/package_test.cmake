# Builds the Debian package and reads it back with dpkg-deb: both programs, their menu entries,
# icons, file types and manual are in it, under /usr only, and it depends on the libraries the
# programs link and on what they load or run at run time.
include(${CMAKE_CURRENT_LIST_DIR}/desktop_checks.cmake)

require_tool("${DPKG_DEB}" dpkg-deb dpkg)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(cmake_dir "${CMAKE_COMMAND}" DIRECTORY)
execute_process(COMMAND "${cmake_dir}/cpack" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
                        -B "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages "${WORK}/*.deb")
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack -G DEB: status ${status}, ${count} package(s)\n${out}${err}")
endif()

run_checked("${DPKG_DEB}" --contents "${packages}")
set(contents "${last_output}")
expect_text("${contents}" " ./usr/bin/plotane\n" " ./usr/bin/tovo\n"
            " ./usr/share/applications/plotane.desktop\n"
            " ./usr/share/applications/tovo.desktop\n"
            " ./usr/share/mime/packages/plotane.xml\n" " ./usr/share/mime/packages/tovo.xml\n"
            " ./usr/share/icons/hicolor/scalable/apps/plotane.svg\n"
            " ./usr/share/icons/hicolor/scalable/apps/tovo.svg\n"
            " ./usr/share/plotane/Modeemploi.pdf\n")
string(REGEX MATCHALL " \\./[^\n]*" paths "${contents}")
foreach(path ${paths})
    if(NOT path MATCHES "^ \\./(usr/.*)?$")
        message(FATAL_ERROR "installed outside /usr:${path}")
    endif()
endforeach()

run_checked("${DPKG_DEB}" --field "${packages}" Depends)
set(depends "${last_output}")
# Linked libraries (found by dpkg-shlibdeps), then what is only loaded or run.
expect_text("${depends}" libqt6widgets6 libqt6printsupport6 libqt6network6 libcurl libgif7
            libqt6keychain1 qt6-qpa-plugins libqt6svg6 mimetex fonts-liberation2
            fonts-dejavu-core qt6-translations-l10n)
