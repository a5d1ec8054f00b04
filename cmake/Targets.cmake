# The calls by which a folder declares its targets. A target's sources are all the .cpp, .c and .texts
# files below its folder, apart from sub-folders that have a CMakeLists.txt of their own.
#
#   morvalen_library(Name [QT] [LINKS ...] [PRIVATE_LINKS ...] [SOURCES ...])    a shared library
#   morvalen_program(Name ...)         a program of the suite
#   morvalen_tool(Name ...)            a program that only the build or a test runs
#   morvalen_test_library(Name ...)    support code shared by tests and benchmarks
#   morvalen_tests(name_tests ... [NEEDS targets...])    a GoogleTest program
#   morvalen_bench(name_bench ...)     a benchmark program (bench/support/Ratio.h)
#   morvalen_fuzzer(name_fuzz ...)     a fuzz target; the files in its inputs/ are replayed as a test
#
# QT links Qt Widgets privately. SOURCES adds generated files. NEEDS names programs that are run.

set(MORVALEN_GENERATED ${CMAKE_BINARY_DIR}/generated)
include_directories(${CMAKE_SOURCE_DIR}/src ${MORVALEN_GENERATED})
add_compile_definitions(QT_NO_KEYWORDS QT_NO_DEBUG)
add_custom_target(benchmarks)
add_custom_target(fuzzers)

# A few precompiled headers serve all targets.
function(_morvalen_precompile name)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <functional> <map> <memory> <mutex> <optional>
        <set> <span> <string> <string_view> <unordered_map> <variant> <vector> ${ARGN})
endfunction()
_morvalen_precompile(precompiled_std)
_morvalen_precompile(precompiled_tests <gtest/gtest.h> <gmock/gmock.h>)
_morvalen_precompile(precompiled_test_support <gtest/gtest.h> <gmock/gmock.h>)
_morvalen_precompile(precompiled_qt <QApplication> <QEvent> <QImage> <QPainter> <QPointer> <QWidget>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
target_link_libraries(precompiled_test_support PRIVATE GTest::gmock)
target_link_libraries(precompiled_qt PRIVATE Qt6::Widgets)

# Optimising a test takes far longer than running it.
target_compile_options(precompiled_tests PRIVATE -O0)

add_library(leak_suppressions OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/LeakSuppressions.cpp)

function(morvalen_add_folders)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Makes src/a/Name.texts into the header "a/Name.h" and the source that registers its texts.
function(_morvalen_text_table table result)
    file(RELATIVE_PATH stem ${CMAKE_SOURCE_DIR}/src ${table})
    string(REGEX REPLACE "\\.texts$" "" stem ${MORVALEN_GENERATED}/${stem})
    add_custom_command(OUTPUT ${stem}.h ${stem}.cpp
        COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/texts.py generate ${table} ${stem}
        DEPENDS ${table} ${CMAKE_SOURCE_DIR}/tools/texts.py VERBATIM)
    set(${result} ${stem}.h ${stem}.cpp PARENT_SCOPE)
endfunction()

function(_morvalen_own_sources result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.c *.texts)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(sources)
    foreach(file ${files})
        if(file MATCHES "\\.texts$")
            _morvalen_text_table(${CMAKE_CURRENT_SOURCE_DIR}/${file} file)
        elseif(file MATCHES "\\.c$")
            set_source_files_properties(${file} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
        list(APPEND sources ${file})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_morvalen_target name precompiled)
    cmake_parse_arguments(ARG "QT" "" "LINKS;PRIVATE_LINKS;SOURCES;NEEDS" ${ARGN})
    _morvalen_own_sources(sources)
    target_sources(${name} PRIVATE ${sources} ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
        if(NOT precompiled STREQUAL precompiled_tests)
            set(precompiled precompiled_qt)
        endif()
    endif()
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
    get_target_property(type ${name} TYPE)
    if(MORVALEN_SANITIZE AND type STREQUAL EXECUTABLE)
        target_link_libraries(${name} PRIVATE leak_suppressions)
    endif()
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
endfunction()

function(morvalen_library name)
    add_library(${name} SHARED)
    _morvalen_target(${name} precompiled_std ${ARGN})
    install(TARGETS ${name} DESTINATION ${MORVALEN_INSTALL_DIR})
endfunction()

function(morvalen_tool name)
    add_executable(${name})
    _morvalen_target(${name} precompiled_std ${ARGN})
endfunction()

function(morvalen_program name)
    morvalen_tool(${name} ${ARGN})
    add_dependencies(${name} defaults)
    install(TARGETS ${name} DESTINATION ${MORVALEN_INSTALL_DIR})
endfunction()

function(morvalen_test_library name)
    add_library(${name} STATIC)
    _morvalen_target(${name} precompiled_test_support ${ARGN})
    target_link_libraries(${name} PUBLIC GTest::gmock)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
endfunction()

function(morvalen_tests name)
    add_executable(${name})
    _morvalen_target(${name} precompiled_tests ${ARGN})
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE test_main test_support)
    # Tests that drive real programs on a screen of their own type and click with real timing; run side by
    # side they starve each other's servers, so they take turns.
    set(properties TIMEOUT 180)
    if(name MATCHES "_e2e_tests$")
        list(APPEND properties RESOURCE_LOCK screen)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}.
                         PROPERTIES ${properties})
endfunction()

function(morvalen_bench name)
    add_executable(${name} EXCLUDE_FROM_ALL)
    _morvalen_target(${name} precompiled_std ${ARGN})
    target_link_libraries(${name} PRIVATE bench_support test_support)
    add_dependencies(benchmarks ${name})
endfunction()

function(morvalen_fuzzer name)
    add_executable(${name})
    _morvalen_target(${name} precompiled_std ${ARGN})
    target_link_libraries(${name} PRIVATE test_support)
    add_dependencies(fuzzers ${name})
    if(MORVALEN_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name} PRIVATE fuzz_replay)
        add_test(NAME ${name}.Replay COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/inputs)
        set_tests_properties(${name}.Replay PROPERTIES TIMEOUT 180)
    endif()
endfunction()

file(GLOB_RECURSE text_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.texts)
add_custom_command(OUTPUT texts.checked
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/texts.py check ${text_tables}
    COMMAND ${CMAKE_COMMAND} -E touch texts.checked
    DEPENDS ${text_tables} VERBATIM)
add_custom_target(check_texts ALL DEPENDS texts.checked)
