# `cpack -G DEB` builds one Debian package holding both programs. The libraries they link come
# from dpkg-shlibdeps; what they only load or run at run time is listed here.
set(CPACK_PACKAGE_NAME plotane-tovo)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Plane-curve plotter (French) and graph-theory workbench (English)")
set(CPACK_PACKAGE_DESCRIPTION
    "plotane draws functions, parametric and polar curves, figures, statistics and probability \
laws on a coordinate frame for mathematics teaching; tovo edits networks and runs path, flow, \
tour and scheduling procedures on them.")
set(CPACK_PACKAGE_CONTACT "plotane and tovo maintainers <maintainers@plotane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin, the SVG icon engine, the LaTeX label renderer, the
# fonts with the metrics of the drawings' font names and Qt's French texts for
# plotane's standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, mimetex, fonts-liberation2, fonts-dejavu-core, \
qt6-translations-l10n")
# Keeps the mail password: the keyring QtKeychain talks to.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager")
# Installing and packaging take what is built, without first checking the whole build again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
