# Debian's hardening flags, as dpkg-buildflags gives them with hardening=+all,
# for every binary built here: a stack protector, checked string and memory
# functions, and relocations resolved at start and then made read-only; the
# functions are checked at _FORTIFY_SOURCE=3, which also sees sizes known only at
# run time. Positions stay independent, as Debian's compiler makes them by default.

option(KORVELLIN_HARDENING "Build with Debian's hardening flags" ON)

if(KORVELLIN_HARDENING)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # The checked functions need the optimiser: without it glibc only warns.
    # Last on the command line, so that it wins over a level set by the environment.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
