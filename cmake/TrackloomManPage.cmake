# SPDX-License-Identifier: GPL-3.0-or-later
# trackloom_man_page(FILE): installs the manual page FILE (beside the calling CMakeLists.txt, its
# section the last character of its name) gzipped where man looks for it. @PROJECT_VERSION@ and
# @TRACKLOOM_RELEASE_DATE@ in the page are filled in, so that it shows the project's version.
include(GNUInstallDirs)
find_program(TRACKLOOM_GZIP gzip REQUIRED)

function(trackloom_man_page file)
    get_filename_component(name ${file} NAME)
    string(REGEX MATCH "[1-9]$" section ${name})
    if(NOT section)
        message(FATAL_ERROR "${file}: a manual page's name ends in its section, as in name.1")
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
    configure_file(${file} ${page} @ONLY)
    # -n leaves the name and time out, so that the same page gives the same bytes.
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${TRACKLOOM_GZIP} -9 -n -k -f ${page}
        DEPENDS ${page}
        VERBATIM)
    add_custom_target(man_page_${name} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
