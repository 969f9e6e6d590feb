# Checks or updates the catalogues against the texts of the sources, with lupdate.
#   cmake -DMODE=check|update -DLUPDATE=... -DSOURCES=a.cpp|b.cpp -DCATALOGUES=x_pl.ts|x_en.ts
#         -DWORK=<scratch folder> -P Catalogues.cmake
# check: stops, naming the catalogue, when lupdate would change it (a text added, changed or
# gone in the sources) or when it holds a text still unfinished. update: lets lupdate change it.
# No locations: a line moved in the sources changes no catalogue. The English catalogue (*_en.ts)
# is the source language's: it holds only the texts with plural forms.
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")
file(MAKE_DIRECTORY ${WORK})

function(run_lupdate catalogue)
    set(options -silent -no-obsolete -locations none)
    if(catalogue MATCHES "_en\\.ts$")
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${catalogue}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${catalogue}")
    endif()
endfunction()

set(faults)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    if(MODE STREQUAL "update")
        run_lupdate(${catalogue})
        continue()
    endif()
    set(copy ${WORK}/${name})
    configure_file(${catalogue} ${copy} COPYONLY)
    run_lupdate(${copy})
    file(READ ${catalogue} committed)
    file(READ ${copy} updated)
    if(NOT committed STREQUAL updated)
        list(APPEND faults "${name} is behind the sources")
    elseif(committed MATCHES "type=\"unfinished\"")
        list(APPEND faults "${name} has texts still unfinished")
    endif()
endforeach()
if(faults)
    list(JOIN faults "; " said)
    message(FATAL_ERROR "${said}: run `cmake --build <build> --target update_translations`, "
                        "translate what it marks unfinished (Qt Linguist, or the .ts by hand) and "
                        "build again")
endif()
