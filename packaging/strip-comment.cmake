# Run by CPack on the files it is about to pack: takes the .comment section (the names and
# versions of the compilers that built them) out of the programs, as Debian's own packaging does
# when it strips them.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_WRADOLENKA_STRIP}" --remove-section=.comment "${file}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "could not remove the .comment section from ${file}")
        endif()
    endif()
endforeach()
