# Stops the build at an include that points up. Run as a script over one folder's files:
#   cmake -DFOLDER=game -DBELOW="common|toolkit|scores" -DFILES="a.h|a.cpp" -P CheckIncludes.cmake
# An include that starts with a folder of the program, quoted or in angle brackets, must name the
# folder itself or one that lies below it; one that climbs with "../" could reach any folder
# unseen, so the program's includes name their folder from the top instead. Includes of Qt, the
# standard library or generated files are left alone.
cmake_minimum_required(VERSION 3.25)
set(folders common toolkit scores game app)
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" BELOW "${BELOW}")
set(upward "")
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
    foreach(include IN LISTS includes)
        string(REGEX MATCH "[\"<]([^\">]*)" _ "${include}")
        set(path "${CMAKE_MATCH_1}")
        string(REGEX MATCH "^[^/]+" target "${path}")
        if(path MATCHES "(^|/)\\.\\.(/|$)" OR
           (target IN_LIST folders AND NOT target STREQUAL FOLDER AND NOT target IN_LIST BELOW))
            string(STRIP "${include}" include)
            string(APPEND upward "\n  ${file}: ${include}")
        endif()
    endforeach()
endforeach()
if(upward)
    list(JOIN BELOW ", " below)
    message(FATAL_ERROR "${FOLDER}/ may include only itself and what lies below it (${below}), "
                        "each named from the top; these includes point up or sideways, or climb "
                        "with ../:${upward}")
endif()
