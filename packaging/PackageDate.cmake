# Every file in the package carries one date, that of the latest changelog entry,
# as Debian's own tools date a package, so that the package built again is the
# same to the byte. A SOURCE_DATE_EPOCH set by whoever builds it wins.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/changelog" trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
    OUTPUT_VARIABLE changelog_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# CPack reads this file when it runs, so the date applies to "make package" and
# to a cpack run by hand alike.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/PackageDate.cmake")
file(CONFIGURE OUTPUT "${CPACK_PROJECT_CONFIG_FILE}" CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @changelog_epoch@)
endif()
]] @ONLY)
