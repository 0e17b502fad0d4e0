# The Debian packages built by "make package" (CPack), one per install
# component: korvellin (the program: every install rule that names no
# component), libkorvellin0 and libkorvellin-dev. Library dependencies are
# computed by dpkg-shlibdeps from the installed binaries; only what is loaded
# at run time without being linked, and our own packages, are named by hand.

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
# Each package's summary is the first line of its description. CPack puts the
# project's summary before every description unless the summary is CPack's own
# default, which is therefore named here.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
# Without one, a well-formed address all the same (Debian's tools reject "<>"): the
# developers at the home page's host.
if(NOT KORVELLIN_MAINTAINER_EMAIL)
    string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "developers@\\1" KORVELLIN_MAINTAINER_EMAIL
        "${KORVELLIN_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_CONTACT "${KORVELLIN_MAINTAINER_NAME} <${KORVELLIN_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVELLIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Callers of a library built against one release run with any later one of
# the same SONAME.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL "")
# korvellin_debian_package(COMPONENT PACKAGE NAME SECTION SECTION
#     DESCRIPTION "summary\nlong description" [DEPENDS ...] [RECOMMENDS ...]
#     [ARCHITECTURE all] [CONTROL files for the package's control area...])
# Makes the install component COMPONENT the Debian package NAME. Depends holds
# DEPENDS and what dpkg-shlibdeps finds the package's binaries need.
function(korvellin_debian_package component)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PACKAGE;SECTION;DESCRIPTION;ARCHITECTURE"
        "DEPENDS;RECOMMENDS;CONTROL")
    string(TOUPPER "${component}" key)
    set(prefix "CPACK_DEBIAN_${key}")
    set(${prefix}_PACKAGE_NAME "${ARG_PACKAGE}" PARENT_SCOPE)
    set(${prefix}_FILE_NAME DEB-DEFAULT PARENT_SCOPE)
    set(${prefix}_PACKAGE_SECTION "${ARG_SECTION}" PARENT_SCOPE)
    set(${prefix}_DESCRIPTION "${ARG_DESCRIPTION}" PARENT_SCOPE)
    list(JOIN ARG_DEPENDS ", " depends)
    set(${prefix}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
    list(JOIN ARG_RECOMMENDS ", " recommends)
    set(${prefix}_PACKAGE_RECOMMENDS "${recommends}" PARENT_SCOPE)
    set(${prefix}_PACKAGE_CONTROL_EXTRA "${ARG_CONTROL}" PARENT_SCOPE)
    if(ARG_ARCHITECTURE)
        set(${prefix}_PACKAGE_ARCHITECTURE "${ARG_ARCHITECTURE}" PARENT_SCOPE)
    endif()
    set(CPACK_COMPONENTS_ALL ${CPACK_COMPONENTS_ALL} ${component} PARENT_SCOPE)
endfunction()

# What Qt (or the program) loads at run time without linking it is invisible to
# dpkg-shlibdeps, and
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
# bar's pictures and the window icon; libcups, which the program opens when it
# prints; and the face the sheet is drawn with.
get_filename_component(cups_runtime "${CUPS_LIBRARIES}" REALPATH)
korvellin_packages_holding(loaded_at_run_time
    "${cups_runtime}"
    "${qt_plugins}/platforms/libqxcb.so"
    "${qt_plugins}/iconengines/libqsvgicon.so"
    "${qt_plugins}/imageformats/libqsvg.so")
# Qt's own dialogs in the user's language (the program's texts are built in),
# and the Wayland plugin, without which the program reaches a Wayland desktop
# only through XWayland, blurred under fractional scaling.
korvellin_packages_holding(qt_recommended
    "${qt_translations}/qtbase_de.qm"
    "${qt_plugins}/platforms/libqwayland-generic.so")
korvellin_debian_package(Unspecified PACKAGE korvellin SECTION misc
    DEPENDS "${loaded_at_run_time}" fonts-comic-neue
    RECOMMENDS "${qt_recommended}"
    DESCRIPTION "invent names for fantasy dwarves
Korvellin fills a name sheet with five dwarves at a click: an everyday name
such as Thrain Ironfist and, on request, the secret name a dwarf tells only
other dwarves, shown again in Dethek runes. The sheet can be edited, saved as
an RTF file and printed. The companion command korvellin-names writes the same
names for terminals, scripts and game builds.")

# The library's control files: its symbols (which dpkg-shlibdeps reads for the
# packages of programs linked to it) and the trigger that has ldconfig see it.
set(library_control "${CMAKE_CURRENT_BINARY_DIR}/libkorvellin0-control")
configure_file(libkorvellin0.symbols "${library_control}/symbols" COPYONLY)
file(WRITE "${library_control}/triggers" "activate-noawait ldconfig\n")
set(library_summary "Names for fantasy dwarves, entry by entry from a seed")
set(library_description "libkorvellin makes Korvellin's names inside games and tools: entry i
of seed s, at once and in any order, the same on every machine and the same
as the companion command korvellin-names gives. Its C interface allocates
nothing and keeps no state, so any thread may call it; it gives the options,
the exact number of different names and sequences that never repeat one.")
korvellin_debian_package(libkorvellin0 PACKAGE libkorvellin0 SECTION libs
    CONTROL "${library_control}/symbols" "${library_control}/triggers"
    DESCRIPTION "${library_summary} (shared library)\n${library_description}
.
This package holds the shared library.")
install(FILES libkorvellin0.lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
    RENAME libkorvellin0 COMPONENT libkorvellin0)
korvellin_debian_package(libkorvellin-dev PACKAGE libkorvellin-dev SECTION libdevel
    DEPENDS "libkorvellin0 (= ${CPACK_PACKAGE_VERSION})"
    DESCRIPTION "${library_summary} (development files)\n${library_description}
.
This package holds what programs are built with: the header korvellin.h, the
static library, and the files pkg-config and CMake find it by; and the manual
page korvellin(3), with a C example and its CMake build to start from.")
# The Python module, where the build makes it: it asks Python for the one
# version it was built for.
get_property(python3_depends GLOBAL PROPERTY KORVELLIN_PYTHON3_DEPENDS)
if(python3_depends)
    korvellin_debian_package(python3-korvellin PACKAGE python3-korvellin SECTION python
        DEPENDS "${python3_depends}"
        DESCRIPTION "names for fantasy dwarves, from Python 3
The module korvellin makes the entries of korvellin-names from Python: any
entry of a seed directly, lazy batches, unique batches and the sizes of the
name space, with the same options (gender, secret names, clean).")
endif()
# The page, where the build makes it: the same on every architecture.
if(KORVELLIN_BUILD_WEB_PAGE)
    korvellin_debian_package(web PACKAGE korvellin-web SECTION misc ARCHITECTURE all
        DESCRIPTION "invent names for fantasy dwarves, in a web browser
One page, korvellin.html, that does the Korvellin window's job in any browser
with WebAssembly: five dwarves at a click, secret names and Dethek runes on
request, the sheet editable, saved as RTF and printed. It holds all it needs,
so it works opened from disk with no network, and it can be put on a web
server as it is. It gives the same names as korvellin-names for the same seed.")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(PackageDate.cmake)
include(CPack)
