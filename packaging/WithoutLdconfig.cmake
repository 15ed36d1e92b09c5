# Run by cpack once it has made the package. CPack gives any package with a shared object below /usr/lib scripts that
# run ldconfig after installing and removing it; the program's libraries are private, found through its run path, so
# the package is made again without those scripts.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${package}.contents)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    foreach(script ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
        if(NOT EXISTS ${script})
            continue()
        endif()
        file(READ ${script} text)
        # What is left once the shell's frame and the ldconfig call are gone would be a script of the package's own.
        string(REGEX REPLACE "#![^\n]*|set -e|if [^\n]*; then|fi|ldconfig|[ \t\n]" "" rest "${text}")
        if(NOT rest STREQUAL "")
            message(FATAL_ERROR "${script} does more than run ldconfig:\n${text}")
        endif()
        file(REMOVE ${script})
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
