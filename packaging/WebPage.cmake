# The page for browsers, korvellin.html, for the package korvellin-web: the web
# build (scripts/build-web.sh, the same as make web) in web/ of this build, so
# that building the packages builds the page too. It needs Debian's emscripten
# (scripts/install-deps.sh test installs it); without it, the build says so and
# there is no korvellin-web.
find_program(KORVELLIN_EMCMAKE emcmake)
if(KORVELLIN_EMCMAKE)
    set(web_default ON)
else()
    set(web_default OFF)
    message(STATUS "No emscripten (emcmake): no page for browsers, nor the package korvellin-web")
endif()
option(KORVELLIN_BUILD_WEB_PAGE "Build the page for browsers with emscripten, for korvellin-web"
    ${web_default})
if(KORVELLIN_BUILD_WEB_PAGE)
    set(KORVELLIN_WEB_PAGE "${PROJECT_BINARY_DIR}/web/korvellin.html")
    # For the package's test.
    set_property(GLOBAL PROPERTY KORVELLIN_WEB_PAGE "${KORVELLIN_WEB_PAGE}")
    # The web build tracks its own sources, so it runs each time and mostly finds
    # nothing to do (2 s). Two jobs of its own beside this build's.
    add_custom_target(korvellin_web_page ALL
        COMMAND "${CMAKE_COMMAND}" -E env JOBS=2
            "${PROJECT_SOURCE_DIR}/scripts/build-web.sh" "${PROJECT_BINARY_DIR}/web"
            "-DKORVELLIN_WARNINGS_AS_ERRORS=${KORVELLIN_WARNINGS_AS_ERRORS}"
        BYPRODUCTS "${KORVELLIN_WEB_PAGE}"
        COMMENT "Building the page for browsers with emscripten"
        USES_TERMINAL
        VERBATIM)
    install(FILES "${KORVELLIN_WEB_PAGE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/korvellin/web"
        COMPONENT web)
endif()
