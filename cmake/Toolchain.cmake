# Compiler and linker settings that hold for every target.

option(MORVALEN_WERROR "Treat warnings as errors" OFF)
option(MORVALEN_FUZZ "Link the fuzz targets with libFuzzer" OFF)
set(MORVALEN_SANITIZE "" CACHE STRING "Value for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

foreach(language C CXX)
    set(CMAKE_${language}_FLAGS_RELEASE "-O2 -DNDEBUG")
    set(CMAKE_${language}_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer")
endforeach()

# Programs and libraries lie side by side, in the build as in an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(MORVALEN_INSTALL_DIR lib/morvalen)

add_compile_options(
    -Wall -Wextra -Wno-missing-field-initializers
    -ffp-contract=off  # a series must give the same bits on every machine
    -fPIC -fno-semantic-interposition
    $<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside std::string, std::vector and std::optional where nothing is wrong.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -fpch-preprocess)
    if(MORVALEN_WERROR)
        add_compile_options(-Werror)
    endif()
endif()

if(MORVALEN_SANITIZE)
    add_compile_options(-fsanitize=${MORVALEN_SANITIZE} -fno-sanitize-recover=all)
    add_compile_definitions(MORVALEN_SANITIZED _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MORVALEN_SANITIZE})
else()
    add_link_options(LINKER:--no-undefined)
endif()
if(MORVALEN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With paths made relative to the checkout, one cache serves checkouts in any folder.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
