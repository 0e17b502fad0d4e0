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
if(NOT KORVELLIN_MAINTAINER_EMAIL)
    message(WARNING "No packager address: set KORVELLIN_MAINTAINER_EMAIL or DEBEMAIL before 'make package'")
endif()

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
set(CPACK_PACKAGE_CONTACT "${KORVELLIN_MAINTAINER_NAME} <${KORVELLIN_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVELLIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so dpkg-shlibdeps cannot see them: the platform
# plugins that open a window, and the face the sheet is drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-comic-neue")
# Qt's own dialogs in the user's language (the program's texts are built in),
# and the Wayland plugin, without which the program reaches a Wayland desktop
# only through XWayland, blurred under fractional scaling.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(PackageDate.cmake)
include(CPack)
