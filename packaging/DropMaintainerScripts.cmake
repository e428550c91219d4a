# Run by CPack after it made the package (CPACK_POST_BUILD_SCRIPTS): takes out the postinst and
# postrm that CPack writes whenever it finds shared objects under /usr/lib. They only run ldconfig,
# which the package does not need: its libraries are private, in /usr/lib/brindle, which the
# loader's cache does not cover. Without them removing the package leaves nothing behind (no "rc"
# state waiting for a purge).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb --raw-extract ${package} failed")
    endif()
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${package}
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    file(REMOVE_RECURSE ${tree})
    if(failed)
        message(FATAL_ERROR "dpkg-deb --build ${package} failed")
    endif()
endforeach()
