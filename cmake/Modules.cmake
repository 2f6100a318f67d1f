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
    target_link_libraries(layer-${ARG_LAYER} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

# zemlin_tests(LAYER engine|base|game|standin [PACKAGES ...])
#
# Makes one program of the tests in and below the current folder: tests/engine/scene becomes "test-engine-scene".
function(zemlin_tests)
    cmake_parse_arguments(ARG "" LAYER PACKAGES ${ARGN})
    zemlin_folder_name(name tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test-${name} ${sources})
    target_link_libraries(test-${name} PRIVATE test-support layer-${ARG_LAYER})
    zemlin_use_packages(test-${name} ${ARG_PACKAGES})
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name} TIMEOUT 120)
endfunction()
