# Installs the build into a staging folder (DESTDIR) and checks it as the desktop would read it:
# the menu entries pass desktop-file-validate, their programs, icons and file types are all
# installed, and the file types load into a MIME database with the extensions they claim.
include(${CMAKE_CURRENT_LIST_DIR}/desktop_checks.cmake)

require_tool("${DESKTOP_FILE_VALIDATE}" desktop-file-validate desktop-file-utils)
require_tool("${UPDATE_MIME_DATABASE}" update-mime-database shared-mime-info)

file(REMOVE_RECURSE "${STAGE}")
run_checked(${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
            ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr)
set(usr "${STAGE}/usr")

expect_files("${usr}" bin/plotane bin/tovo share/plotane/Modeemploi.pdf
             share/applications/plotane.desktop share/applications/tovo.desktop)

# Told where the types go, it has nothing to warn about: any message is a fault in the XML.
run_checked(${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${usr}/share
            "${UPDATE_MIME_DATABASE}" "${usr}/share/mime")
file(READ "${usr}/share/mime/globs2" globs)
expect_text("${globs}" ":application/x-plotane-drawing:*.pln" ":application/x-tovo-network:*.net"
            ":application/x-tovo-network-text:*.kp")

file(GLOB entries "${usr}/share/applications/*.desktop")
foreach(entry ${entries})
    run_checked("${DESKTOP_FILE_VALIDATE}" "${entry}")
    desktop_key("${entry}" Exec exec)
    desktop_key("${entry}" Icon icon)
    desktop_key("${entry}" MimeType types)
    desktop_key("${entry}" Categories categories)
    expect_text("${categories}" "Education;" "Math;")
    # The command the menu runs, with the file as its argument.
    string(REGEX MATCH "^[^ ]+" program "${exec}")
    expect_text("${exec}" " %")
    expect_files("${usr}" bin/${program} share/icons/hicolor/scalable/apps/${icon}.svg)
    string(REGEX MATCHALL "[^;\\]+" types "${types}")
    if(NOT types)
        message(FATAL_ERROR "${entry} opens no file type")
    endif()
    foreach(type ${types})
        string(REPLACE "/" "-" type_icon "${type}")
        expect_files("${usr}" share/mime/${type}.xml
                     share/icons/hicolor/scalable/mimetypes/${type_icon}.svg)
    endforeach()
endforeach()
