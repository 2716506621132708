# Run by cpack on the packages it has just made: Debian's checks of the package, the AppStream checks of what a software
# centre reads from it, and that the manual page and the metadata keep up with the program. Any error or warning ends
# the packaging with a failure.

function(check what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed: ${status}")
    endif()
endfunction()

# Every option that `--help` lists is in the manual page, so that the page is not left behind when one is added.
function(check_manual program manual)
    execute_process(COMMAND ${program} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${manual} page)
    string(REPLACE "\\-" "-" page "${page}")
    string(REGEX MATCHALL "(^|\n)  --[a-z-]+" options "${help}")
    foreach(option IN LISTS options)
        string(STRIP "${option}" option)
        string(FIND "${page}" "${option}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${manual} does not describe ${option}, which `${program} --help` lists")
        endif()
    endforeach()
endfunction()

# The newest release that the metadata and the changelog name is the package's own version.
function(check_version file pattern)
    file(READ ${file} text)
    if(NOT text MATCHES "${pattern}" OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
        message(FATAL_ERROR "${file} names ${CMAKE_MATCH_1} as its newest release, not ${CPACK_PACKAGE_VERSION}")
    endif()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    check("lintian of ${package}" lintian --fail-on error,warning ${package})

    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/contents)
    file(REMOVE_RECURSE ${tree})
    check("unpacking ${package}" dpkg-deb --extract ${package} ${tree})
    check("the AppStream check of ${package}" appstreamcli validate-tree --no-net ${tree})

    check_manual(${tree}/usr/bin/wobbet ${CPACK_WOBBET_MANUAL})
    file(GLOB metainfo ${tree}/usr/share/metainfo/*.metainfo.xml)
    check_version(${metainfo} "<release version=\"([^\"]+)\"")
    check_version(${CPACK_WOBBET_CHANGELOG} "^wobbet \\(([^)]+)\\)")
endforeach()
