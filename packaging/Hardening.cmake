# Debian's hardening flags for every binary built here, as the release's own
# dpkg-buildflags gives them with hardening=+all, so that each release brings its
# own set (Debian 13 adds stack clash and branch protection): a stack protector,
# checked string and memory functions, relocations resolved at start and then made
# read-only. Optimisation and debug information stay the build type's, and the
# build's path is mapped by the project itself, so dpkg-buildflags leaves those out.
# Positions stay independent, as Debian's compiler makes them by default.

option(KORVELLIN_HARDENING "Build with Debian's hardening flags (from dpkg-buildflags)" ON)

function(korvellin_debian_buildflags out_variable kind)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "DEB_${kind}_MAINT_STRIP=-g -O2"
            "${KORVELLIN_DPKG_BUILDFLAGS}" --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out_variable} "${flags}" PARENT_SCOPE)
endfunction()

if(KORVELLIN_HARDENING)
    find_program(KORVELLIN_DPKG_BUILDFLAGS dpkg-buildflags)
    if(KORVELLIN_DPKG_BUILDFLAGS)
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)
        include(CheckPIESupported)
        check_pie_supported(LANGUAGES CXX)
        korvellin_debian_buildflags(preprocessor_flags CPPFLAGS)
        korvellin_debian_buildflags(compiler_flags CXXFLAGS)
        korvellin_debian_buildflags(linker_flags LDFLAGS)
        add_compile_options(${compiler_flags})
        # The checked functions need the optimiser: without it glibc only warns.
        add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${preprocessor_flags}>")
        add_link_options(${linker_flags})
    else()
        message(WARNING "dpkg-buildflags is not installed: building without Debian's "
            "hardening flags (Debian package dpkg-dev)")
    endif()
endif()
