# The vocabulary of the CMakeLists.txt files below the root.

find_package(PkgConfig REQUIRED)
include(GoogleTest)

# Adds every folder below this one that has a CMakeLists.txt.
function(zemlin_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Lets a target use system libraries, named as pkg-config knows them.
function(zemlin_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()

# Names the current folder after its place below `top`: src/engine/scene is "engine-scene".
function(zemlin_folder_name result top)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR}/${top} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "-" name ${path})
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# The standard library and GLM are three quarters of what a file compiles, and the same in every file, so each
# target compiles them once into a precompiled header (see Toolchain.cmake for how checkouts share them). The modules
# that add no packages share the one of the target "precompiled" (src/CMakeLists.txt); a target whose packages or
# layer add definitions needs its own, because they must match the header's.
set(ZEMLIN_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <deque> <functional> <limits> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/ext/vector_float2.hpp>
    <glm/ext/vector_float3.hpp> <glm/ext/vector_float4.hpp> <glm/geometric.hpp> <glm/common.hpp>
    <glm/gtc/quaternion.hpp> <fmt/core.h> <tsl/ordered_map.h> <tsl/ordered_set.h>)

# zemlin_precompile(TARGET SHARED|OWN|TESTS): TESTS adds GoogleTest, which costs a test file a second or two.
function(zemlin_precompile target kind)
    if(kind STREQUAL "SHARED")
        target_precompile_headers(${target} REUSE_FROM precompiled)
    elseif(kind STREQUAL "TESTS")
        target_precompile_headers(${target} PRIVATE ${ZEMLIN_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
    else()
        target_precompile_headers(${target} PRIVATE ${ZEMLIN_PRECOMPILED})
    endif()
endfunction()

# zemlin_module(LAYER engine|base|game|standin [PACKAGES ...])
#
# Compiles the sources in and below the current folder into a layer. Modules are object libraries, linked whole: a
# static library would drop every component that only a template names.
function(zemlin_module)
    cmake_parse_arguments(ARG "" LAYER PACKAGES ${ARGN})
    zemlin_folder_name(name src)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} OBJECT ${sources})
    zemlin_use_packages(${name} ${ARG_PACKAGES})
    if(ARG_PACKAGES)
        zemlin_precompile(${name} OWN)
    else()
        zemlin_precompile(${name} SHARED)
    endif()
    # Bare, the module "debug" would be taken for the keyword that links something into debug builds only. Its
    # objects include its precompiled header, which is no object to link.
    set(objects $<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,\.pch$>)
    target_link_libraries(layer-${ARG_LAYER} INTERFACE $<BUILD_INTERFACE:${name}> ${objects})
endfunction()

# Under the sanitizers, the baker that the build runs takes the options that the tests take.
set(ZEMLIN_BAKE_LAUNCHER "")
if(ZEMLIN_SANITIZERS)
    include(${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cmake)
    set(ZEMLIN_BAKE_LAUNCHER ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=$ENV{LSAN_OPTIONS}"
        "UBSAN_OPTIONS=$ENV{UBSAN_OPTIONS}" "TSAN_OPTIONS=$ENV{TSAN_OPTIONS}")
endif()

# zemlin_bake(NAME CONTENT OUTPUT TYPES_FROM program [arguments...] [OPTIONS ...])
#
# Makes a target that bakes a content folder into bin/OUTPUT, checked against the types that the program writes. The
# baker runs in every build, because only it knows what each source read.
function(zemlin_bake name content output)
    cmake_parse_arguments(ARG "" "" "TYPES_FROM;OPTIONS" ${ARGN})
    list(GET ARG_TYPES_FROM 0 program)
    set(types ${CMAKE_CURRENT_BINARY_DIR}/${name}.types)
    add_custom_command(OUTPUT ${types} COMMAND ${ARG_TYPES_FROM} ${types} DEPENDS ${program}
        COMMENT "Describing the types of ${program}" VERBATIM)
    add_custom_target(${name} ALL
        COMMAND ${ZEMLIN_BAKE_LAUNCHER} $<TARGET_FILE:zemlin-bake> ${content} ${types}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${output} ${ARG_OPTIONS}
        DEPENDS ${types} COMMENT "Baking ${name}" VERBATIM)
endfunction()

# zemlin_label_needs(LABEL [TARGET...])
#
# Adds programs to "tests-LABEL", the target that builds what the tests of that label run, so that `./test LABEL`
# builds no more than those.
function(zemlin_label_needs label)
    if(NOT TARGET tests-${label})
        add_custom_target(tests-${label})
    endif()
    if(ARGN)
        add_dependencies(tests-${label} ${ARGN})
    endif()
endfunction()

# zemlin_tests(LAYER engine|bake|base|game|standin [PACKAGES ...] [SHIPPED ...])
#
# Makes one program of the tests in and below the current folder: tests/engine/scene becomes "test-engine-scene".
# Building it also bakes tests/content/engine-scene, if there is such a folder, against the program's own types. Tests
# of the game have all the shipped content too. Those of lower layers have only the folders and resources that SHIPPED
# lists, so that they need not wait for the game to be built.
function(zemlin_tests)
    cmake_parse_arguments(ARG "" LAYER "PACKAGES;SHIPPED" ${ARGN})
    zemlin_folder_name(name tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(test-${name}-code OBJECT ${sources})
    target_link_libraries(test-${name}-code PUBLIC test-support layer-${ARG_LAYER})
    zemlin_use_packages(test-${name}-code ${ARG_PACKAGES})
    zemlin_precompile(test-${name}-code TESTS)
    add_executable(test-${name})
    target_link_libraries(test-${name} PRIVATE test-${name}-code)
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name} TIMEOUT ${ZEMLIN_TEST_TIMEOUT})
    zemlin_label_needs(${name} test-${name})

    # The shipped content, and the kit that the test programs share.
    set(options --library ${CMAKE_SOURCE_DIR}/content --library ${CMAKE_SOURCE_DIR}/tests/content/common)
    foreach(path IN LISTS ARG_SHIPPED)
        list(APPEND options --with ${path})
    endforeach()
    if(ARG_LAYER MATCHES "game|standin")
        set(shipped content)
        list(APPEND options --beside ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources)
        add_dependencies(test-${name} content)
    endif()

    set(folder ${CMAKE_SOURCE_DIR}/tests/content/${name})
    if(ARG_SHIPPED OR IS_DIRECTORY ${folder})
        # The program waits for its content, so a twin of it has to write the types.
        add_executable(types-${name})
        target_link_libraries(types-${name} PRIVATE test-${name}-code)
        set_target_properties(types-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        zemlin_bake(content-${name} ${folder} test-resources/${name}
            TYPES_FROM types-${name} --write-types OPTIONS ${options})
        add_dependencies(content-${name} types-${name} ${shipped})
        add_dependencies(test-${name} content-${name})
    endif()
endfunction()
