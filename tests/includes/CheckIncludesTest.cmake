# Runs the include check over one-line files of the game folder and compares its verdicts with
# the expected ones:
#   cmake -DCHECK=cmake/CheckIncludes.cmake -DWORK=scratch-folder -P CheckIncludesTest.cmake
cmake_minimum_required(VERSION 3.25)
# Each case: the include line, then whether the check lets it through.
set(cases
    "#include \"game/GameModel.h\"" pass
    "#include \"scores/ScoreFiles.h\"" pass
    "#include <toolkit/Form.h>" pass
    "#include \"ui_GameForm.h\"" pass
    "#include <QString>" pass
    "#include <sys/file.h>" pass
    "#include \"app/Quellow.h\"" fail
    "#include <app/Quellow.h>" fail
    "  #  include <app/Quellow.h>" fail
    "#include \"../app/Quellow.h\"" fail
    "#include \"../toolkit/Form.h\"" fail
    "#include <game/../app/Quellow.h>" fail)
file(MAKE_DIRECTORY "${WORK}")
set(wrong "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
    math(EXPR verdict_index "${index} + 1")
    list(GET cases ${index} line)
    list(GET cases ${verdict_index} expected)
    file(WRITE "${WORK}/case.cpp" "${line}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DFOLDER=game "-DBELOW=common|toolkit|scores"
                "-DFILES=${WORK}/case.cpp" -P "${CHECK}"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        set(verdict pass)
    else()
        set(verdict fail)
    endif()
    if(NOT verdict STREQUAL expected)
        string(APPEND wrong "\n  ${line}: ${verdict}, expected ${expected}")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "the include check judged wrongly:${wrong}")
endif()
