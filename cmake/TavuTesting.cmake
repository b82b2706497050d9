# Test helpers every area calls: tavu_add_test, tavu_add_x86_run, tavu_wine_path, tavu_add_pe_check.
set(TAVU_TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)

if(BUILD_TESTING)
    enable_testing()
    # ctest starts each test program through the Wine runner of this build tree.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVU_TOOLS_DIR}/wine-run --build ${CMAKE_BINARY_DIR})

    set(TAVU_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
    if(NOT EXISTS ${TAVU_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
        message(FATAL_ERROR "No GoogleTest sources in ${TAVU_GOOGLETEST_SOURCE_DIR}: apt-get install googletest")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${TAVU_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

    # One Wine session for the whole ctest run, also when someone runs ctest directly: ctest runs the
    # start first and the stop last, the stop also after failures. The session belongs to ctest and
    # ends with it; one that tools/test started is reused and left to tools/test.
    add_test(NAME wine_session_start COMMAND ${TAVU_TOOLS_DIR}/wine-session start ${CMAKE_BINARY_DIR})
    add_test(NAME wine_session_stop COMMAND ${TAVU_TOOLS_DIR}/wine-session stop ${CMAKE_BINARY_DIR})
    # Creating the prefix takes minutes where 32-bit Wine runs emulated.
    set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP tavu_wine_session TIMEOUT 900)
    set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP tavu_wine_session TIMEOUT 60)
endif()

# In a function that parsed its arguments with prefix arg: stops unless each of the named keywords
# has a value and no argument is unknown.
macro(tavu_require_arguments function)
    foreach(keyword ${ARGN})
        if(NOT arg_${keyword})
            message(FATAL_ERROR "${function}(${arg_NAME}): ${keyword} is required")
        endif()
    endforeach()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${function}(${arg_NAME}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
endmacro()

# tavu_add_test(NAME <name> SOURCES <files...> [LIBRARIES <targets...>] [ARGS <args...>]
#               [ENVIRONMENT <VAR=value...>] [NO_GTEST_MAIN] [TIMEOUT <seconds>])
# Builds console GoogleTest program <name> (target and test share the name) and registers it with
# ctest, which runs it under Wine. NO_GTEST_MAIN: the sources define main themselves.
function(tavu_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "NO_GTEST_MAIN" "NAME;TIMEOUT" "SOURCES;LIBRARIES;ARGS;ENVIRONMENT")
    tavu_require_arguments(tavu_add_test NAME SOURCES)
    if(NOT BUILD_TESTING)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()

    add_executable(${arg_NAME} ${arg_SOURCES})
    if(arg_NO_GTEST_MAIN)
        target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} gtest)
    else()
        target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} gtest_main)
    endif()

    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME} ${arg_ARGS})
    tavu_wine_test_properties(${arg_NAME} ${arg_TIMEOUT} wine)
    if(arg_ENVIRONMENT)
        set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()

# One Wine program at a time: programs of one desktop contend for the foreground window and the
# focus (measured: parallel window tests lose both), so only the tests without Wine run in parallel.
function(tavu_wine_test_properties test timeout labels)
    set_tests_properties(${test} PROPERTIES
        TIMEOUT ${timeout}
        LABELS "${labels}"
        FIXTURES_REQUIRED tavu_wine_session
        RESOURCE_LOCK tavu_wine_desktop)
endfunction()

# tavu_add_x86_run(NAME <name> TEST <test-target> [FILTER <gtest-filter>] [TIMEOUT <seconds>])
# Registers the run test <test-target> once more, against the 32-bit programs in TAVU_X86_BIN_DIR
# with the 32-bit device DLLs beside them: the 64-bit test program starts them under 32-bit Wine.
# That Wine may run emulated (minutes to a first window), so every deadline is twenty times as long.
# Where 32-bit Wine cannot run, tools/if-wine32 says why and ctest reports the test as skipped.
function(tavu_add_x86_run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TEST;FILTER;TIMEOUT" "")
    tavu_require_arguments(tavu_add_x86_run NAME TEST)
    if(NOT BUILD_TESTING OR NOT TAVU_X86_BIN_DIR)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 900)
    endif()
    set(filter "")
    if(arg_FILTER)
        set(filter --gtest_filter=${arg_FILTER})
    endif()
    tavu_wine_path(programs ${TAVU_X86_BIN_DIR})
    add_test(NAME ${arg_NAME}
        COMMAND ${TAVU_TOOLS_DIR}/if-wine32 ${CMAKE_BINARY_DIR} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${arg_TEST}> ${filter})
    tavu_wine_test_properties(${arg_NAME} ${arg_TIMEOUT} "wine;x86")
    set_tests_properties(${arg_NAME} PROPERTIES
        SKIP_RETURN_CODE 77
        ENVIRONMENT "TAVU_PROGRAM_DIR=${programs};TAVU_PATIENCE_FACTOR=20")
endfunction()

# tavu_wine_path(<out-var> <absolute-unix-path>): the path as a Windows program under Wine sees it.
function(tavu_wine_path out path)
    get_filename_component(abs "${path}" ABSOLUTE)
    string(REPLACE "/" "\\" win "${abs}")
    set(${out} "Z:${win}" PARENT_SCOPE)
endfunction()

# tavu_add_pe_check(NAME <name> FILE <file-or-folder> MACHINE <i386|x86-64>
#                   [IMPORTS <dll> <function...> [<dll> <function...>...]] [IMPORT_TABLE <file>]
#                   [EXPORTS <dll> <function...>] [STRIPPED])
# A ctest test (no Wine) that reads a PE file's headers with objdump (tools/pe-check): machine type,
# no compiler runtime DLL imported, and, if given, exactly these names imported from each <dll> (a
# word ending in .dll starts the next DLL), exactly the imports listed in IMPORT_TABLE ("<dll>
# <function>" lines, every DLL) or exactly these names exported under the export table name <dll>.
# STRIPPED: no .debug section. FILE may be a generator expression ($<TARGET_FILE:...>) or a folder
# (every .exe and .dll in it).
function(tavu_add_pe_check)
    cmake_parse_arguments(PARSE_ARGV 0 arg "STRIPPED" "NAME;FILE;MACHINE;IMPORT_TABLE" "IMPORTS;EXPORTS")
    tavu_require_arguments(tavu_add_pe_check NAME FILE MACHINE)
    if(NOT BUILD_TESTING)
        return()
    endif()
    set(cmd ${TAVU_TOOLS_DIR}/pe-check --objdump ${CMAKE_OBJDUMP} --machine ${arg_MACHINE})
    if(arg_IMPORT_TABLE)
        get_filename_component(table "${arg_IMPORT_TABLE}" ABSOLUTE)
        list(APPEND cmd --import-table ${table})
    endif()
    if(arg_STRIPPED)
        list(APPEND cmd --stripped)
    endif()
    foreach(kind IMPORTS EXPORTS)
        set(option "")
        foreach(word IN LISTS arg_${kind})
            if(word MATCHES "[.][dD][lL][lL]$")
                if(option)
                    list(APPEND cmd ${option})
                endif()
                string(TOLOWER "--${kind}" flag)
                list(APPEND cmd ${flag})
                set(option "${word}=")
            elseif(NOT option)
                message(FATAL_ERROR "tavu_add_pe_check(${arg_NAME}): ${kind} must start with a DLL name")
            elseif(option MATCHES "=$")
                string(APPEND option "${word}")
            else()
                string(APPEND option ",${word}")
            endif()
        endforeach()
        if(option)
            list(APPEND cmd ${option})
        endif()
    endforeach()
    add_test(NAME ${arg_NAME} COMMAND ${cmd} ${arg_FILE})
    set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT 30 LABELS pe)
endfunction()
