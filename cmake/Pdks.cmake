# A library of the program: its sources listed one by one (paths relative to
# the calling CMakeLists.txt) and the libraries it uses. Listing them, rather
# than globbing a folder, means a new header with Q_OBJECT reaches moc as soon
# as it is added to the list.
#
#   pdks_library(engine
#       SOURCES hesap.cpp hesap.h
#       DEPS shifts personnel)
#
# scripts/list-sources.sh prints a folder's files in this form.
function(pdks_library target)
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    if(A_UNPARSED_ARGUMENTS OR NOT A_SOURCES)
        message(FATAL_ERROR "pdks_library(${target}): list the sources, as in "
            "pdks_library(${target} SOURCES a.cpp a.h DEPS ...); "
            "scripts/list-sources.sh <folder> prints them")
    endif()
    # Static unless BUILD_SHARED_LIBS asks otherwise: the sanitizer build shares
    # its libraries, as every executable would otherwise carry its own copy.
    add_library(${target} ${A_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    foreach(src ${A_SOURCES})
        get_filename_component(abs ${src} ABSOLUTE)
        set_property(GLOBAL APPEND PROPERTY PDKS_LISTED_SOURCES ${abs})
    endforeach()
endfunction()

# Stops the configure when a source file under `dir` is in no list, so a
# forgotten file is found at once and not at link time (or never, for a header).
function(pdks_check_listed dir)
    file(GLOB_RECURSE present ${dir}/*.cpp ${dir}/*.h)
    get_property(listed GLOBAL PROPERTY PDKS_LISTED_SOURCES)
    list(REMOVE_ITEM present ${listed} ${ARGN})
    if(present)
        list(JOIN present "\n  " missing)
        message(FATAL_ERROR "Source files in no pdks_library list:\n  ${missing}")
    endif()
endfunction()

# Every tst_*.cpp of a test folder is one test executable. The names after
# LOGIC are logic tests: they start no GUI (PDKS_GUILESS_TEST_MAIN) and link
# the logic test support with LIBS. Every other test is a window test
# (PDKS_TEST_MAIN) and links the window test support with UI_LIBS.
#
#   pdks_tests(engine LOGIC tst_day tst_walk LIBS engine UI_LIBS engine_ui)
function(pdks_tests dir)
    cmake_parse_arguments(A "" "" "LOGIC;LIBS;UI_LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp)
    set(names "")
    foreach(src ${tests})
        get_filename_component(name ${src} NAME_WE)
        list(APPEND names ${name})
        qt_add_executable(${name} ${src})
        if(name IN_LIST A_LOGIC)
            target_link_libraries(${name} PRIVATE testsupport ${A_LIBS})
        else()
            target_link_libraries(${name} PRIVATE testsupport_ui ${A_UI_LIBS})
        endif()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${dir} ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
        if(PDKS_SANITIZE)
            set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                "UBSAN_OPTIONS=print_stacktrace=1")
        endif()
        if(name IN_LIST A_LOGIC)
            set_property(TEST ${name} APPEND PROPERTY LABELS logic)
        endif()
    endforeach()
    foreach(name ${A_LOGIC})
        if(NOT name IN_LIST names)
            message(FATAL_ERROR "pdks_tests(${dir}): no ${dir}/${name}.cpp")
        endif()
    endforeach()
endfunction()
