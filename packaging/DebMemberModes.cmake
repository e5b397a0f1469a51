# Run by CPack after it has written the packages (CPACK_POST_BUILD_SCRIPTS, with
# CPACK_PACKAGE_FILES naming them). CPack gives the members of a .deb (debian-binary,
# control.tar.gz, data.tar.gz) the modes its umask gave the files it made them from: 644 under
# umask 022 but 664 under 002, so the same sources would give different packages. This writes
# 644 into each member's header, as dpkg-deb does.
#
# A .deb is an ar archive: "!<arch>\n", then each member as a 60-byte text header (name 16,
# date 12, owner 6, group 6, mode 8, size 10, then "`\n") followed by its data, padded to an
# even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    file(SIZE "${package}" size)
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(LENGTH "${header}" header_length)
        if(header_length EQUAL 60)
            string(SUBSTRING "${header}" 58 2 end)
        endif()
        if(NOT header_length EQUAL 60 OR NOT end STREQUAL "`\n")
            message(FATAL_ERROR "${package}: no member header at byte ${offset}")
        endif()
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E echo_append "100644  "
            COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${package}: could not write the mode at byte ${mode_offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
