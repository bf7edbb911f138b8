# GCC 12 destroys a temporary inside co_yield twice, and nearly all game logic is written as coroutines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Hexpop needs clang 19 or later, which is picked with -DCMAKE_CXX_COMPILER=clang++-19 "
                        "(this is ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION})")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The presets make warnings errors; a build with other flags or another compiler's new warnings should still succeed.
# The standard library's own stable_sort trips the deprecation warning.
add_compile_options(-Wall -Wextra -Wno-deprecated-declarations -Wno-missing-field-initializers)
# Fused multiply-add would make a seeded play session differ between processors.
add_compile_options(-ffp-contract=off -fdebug-compilation-dir=.)

# lld links the tests several times faster; a linker chosen in the given flags is kept.
include(CheckLinkerFlag)
if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
    check_linker_flag(CXX -fuse-ld=lld HEXPOP_HAS_LLD)
    if(HEXPOP_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

if(HEXPOP_SANITIZERS)
    add_compile_options(-fsanitize=${HEXPOP_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HEXPOP_SANITIZERS})
endif()

# The base folder lets several checkouts share one cache. A launcher that is given is kept.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The precompiled headers are cached too, which needs their time stamps and macros left out of the key.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
