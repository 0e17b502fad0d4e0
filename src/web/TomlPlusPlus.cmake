# toml++ for the name sets' reader, header-only from Debian's
# libtomlplusplus-dev: its package configuration names the native library, and
# its include folder is /usr/include, which must not stand before
# emscripten's own headers. The build folder gets a folder of its own that
# holds only toml++.
find_path(KORVELLIN_TOMLPLUSPLUS_INCLUDE toml++/toml.h
    PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(tomlplusplus_only "${CMAKE_CURRENT_BINARY_DIR}/tomlplusplus")
file(MAKE_DIRECTORY "${tomlplusplus_only}")
file(CREATE_LINK "${KORVELLIN_TOMLPLUSPLUS_INCLUDE}/toml++" "${tomlplusplus_only}/toml++" SYMBOLIC)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_include_directories(tomlplusplus::tomlplusplus SYSTEM INTERFACE "${tomlplusplus_only}")
target_compile_definitions(tomlplusplus::tomlplusplus INTERFACE TOML_HEADER_ONLY=1 TOML_ENABLE_FORMATTERS=0)
