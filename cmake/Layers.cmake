# The folders of src/, lowest first. Each may include itself and those before it.
set(HEXPOP_LAYERS engine kit services game devtools app)

# What nearly every file of src/ includes, and what does not change.
set(HEXPOP_PRECOMPILED <algorithm> <array> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view>
    <unordered_map> <vector> <fmt/core.h>)

# hexpop_sources(<variable> [<folder>]) gathers the sources below a folder, by default the current one.
function(hexpop_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARGV1}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# hexpop_layer(<name> <arguments of target_link_libraries>...) makes a library of a folder of src/.
function(hexpop_layer name)
    hexpop_sources(sources ${name})
    if(NOT sources)
        list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # Most of a file's compile is spent in these; made once for each layer, they cut a build by about a third.
    target_precompile_headers(${name} PRIVATE ${HEXPOP_PRECOMPILED})
    # Without a time stamp inside, a header made again is the same file, and what uses it is found in the cache.
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_link_libraries(${name} ${ARGN})
endfunction()

# hexpop_program(<name> <sources>...) makes an executable that is ready to run under the sanitizers.
function(hexpop_program name)
    add_executable(${name} ${ARGN})
    add_dependencies(${name} check-layers)
    if(HEXPOP_SANITIZERS)
        target_link_libraries(${name} PRIVATE sanitizer-setup)
    endif()
endfunction()

add_library(sanitizer-setup OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/SanitizerSetup.cpp)

add_custom_target(check-layers ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src "-DLAYERS=${HEXPOP_LAYERS}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    VERBATIM)
