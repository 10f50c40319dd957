# Installs a program for the desktop from its directory: the executable, its
# menu entry and file types (desktop/PROGRAM.desktop, desktop/PROGRAM.xml), its
# icon, and FILE_TYPE_ICON once under the name of each of its FILE_TYPES.
function(install_desktop_program program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;FILE_TYPE_ICON" "FILE_TYPES")
    include(GNUInstallDirs)
    set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES desktop/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES desktop/${program}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    install(FILES ${arg_ICON} DESTINATION ${hicolor}/apps)
    foreach(type IN LISTS arg_FILE_TYPES)
        install(FILES ${arg_FILE_TYPE_ICON} DESTINATION ${hicolor}/mimetypes RENAME ${type}.svg)
    endforeach()
endfunction()
