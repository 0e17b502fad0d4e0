# The Debian package built by "make package" (CPack). Library dependencies are
# computed by dpkg-shlibdeps from the installed binaries; only what is loaded
# at run time without being linked is named by hand.

# Debian tools name the packager through DEBFULLNAME and DEBEMAIL; failing
# those, whoever builds the package as git knows them.
function(korvellin_default_maintainer out_name out_email)
    set(name "$ENV{DEBFULLNAME}")
    set(email "$ENV{DEBEMAIL}")
    find_package(Git QUIET)
    if(NOT name AND GIT_EXECUTABLE)
        execute_process(COMMAND "${GIT_EXECUTABLE}" config user.name
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE name
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT email AND GIT_EXECUTABLE)
        execute_process(COMMAND "${GIT_EXECUTABLE}" config user.email
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE email
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT name)
        set(name "The Korvellin developers")
    endif()
    set(${out_name} "${name}" PARENT_SCOPE)
    set(${out_email} "${email}" PARENT_SCOPE)
endfunction()

korvellin_default_maintainer(maintainer_name maintainer_email)
set(KORVELLIN_MAINTAINER_NAME "${maintainer_name}" CACHE STRING "Packager's name for the Debian package")
set(KORVELLIN_MAINTAINER_EMAIL "${maintainer_email}" CACHE STRING "Packager's e-mail address for the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvellin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Korvellin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "invent names for fantasy dwarves")
set(CPACK_PACKAGE_DESCRIPTION
"Korvellin fills a name sheet with five dwarves at a click: an everyday name
such as Thrain Ironfist and, on request, the secret name a dwarf tells only
other dwarves, shown again in Dethek runes. The sheet can be edited, saved as
an RTF file and printed. The companion command korvellin-names writes the same
names for terminals, scripts and game builds.")
# Without one, a well-formed address all the same (Debian's tools reject "<>"): the
# developers at the home page's host.
if(NOT KORVELLIN_MAINTAINER_EMAIL)
    string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "developers@\\1" KORVELLIN_MAINTAINER_EMAIL
        "${KORVELLIN_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_CONTACT "${KORVELLIN_MAINTAINER_NAME} <${KORVELLIN_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVELLIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What Qt loads at run time without linking it is invisible to dpkg-shlibdeps, and
# the packages holding it differ between releases (Debian 13 moved the SVG plugins
# out of libqt6svg6), so each is named by the package that holds the file here.
function(korvellin_packages_holding out_variable)
    set(packages "")
    foreach(file IN LISTS ARGN)
        execute_process(COMMAND dpkg-query --search "${file}"
            OUTPUT_VARIABLE found RESULT_VARIABLE status ERROR_QUIET)
        if(NOT status EQUAL 0)
            message(WARNING "No installed Debian package holds ${file}: the package will not name it")
            continue()
        endif()
        string(REGEX MATCH "^[^:]+" package "${found}")
        list(APPEND packages "${package}")
    endforeach()
    list(REMOVE_DUPLICATES packages)
    list(JOIN packages ", " packages)
    set(${out_variable} "${packages}" PARENT_SCOPE)
endfunction()

set(qt_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(qt_translations "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
# The platform plugin that opens a window and the SVG plugins that draw the tool
# bar's pictures and the window icon; and the face the sheet is drawn with.
korvellin_packages_holding(qt_plugin_packages
    "${qt_plugins}/platforms/libqxcb.so"
    "${qt_plugins}/iconengines/libqsvgicon.so"
    "${qt_plugins}/imageformats/libqsvg.so")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${qt_plugin_packages}, fonts-comic-neue")
# Qt's own dialogs in the user's language (the program's texts are built in),
# and the Wayland plugin, without which the program reaches a Wayland desktop
# only through XWayland, blurred under fractional scaling.
korvellin_packages_holding(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "${qt_translations}/qtbase_de.qm"
    "${qt_plugins}/platforms/libqwayland-generic.so")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(PackageDate.cmake)
include(CPack)
