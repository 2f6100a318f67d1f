# Compiler and linker settings for everything in the tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Paths are hashed relative to the checkout, so every checkout shares one cache. An absolute path in a compile
# definition would make each lookup miss.
#
# The precompiled headers (Modules.cmake) share it too. Each is built relocatable, naming its files relative to the
# build folder, which the compiler is given as its root; so a header that the cache hands to another checkout finds
# and checks that checkout's own files. Only options of the compiler's driver are passed, since the cache cannot
# make the paths in those that follow -Xclang relative. The file is not named after the header plus ".pch": the
# driver would then take that file for the header, while it is being rebuilt. The sloppiness and -fno-pch-timestamp
# keep time stamps out of the hash.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    set(CMAKE_PCH_EXTENSION .relocatable.pch)
    set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH
        -Xclang -emit-pch -relocatable-pch -isysroot ${CMAKE_BINARY_DIR} -include <PCH_HEADER> -x c++-header)
    # The compiled header stands for the header, which needs no including after it.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -isysroot ${CMAKE_BINARY_DIR} -include-pch <PCH_FILE>)
    # A build folder that once compiled its headers under the plain name still holds those files, which the driver
    # would take for the header while building the new one, and fail: they go.
    file(GLOB_RECURSE stale_headers "${CMAKE_BINARY_DIR}/*/cmake_pch.hxx.pch")
    if(stale_headers)
        file(REMOVE ${stale_headers})
    endif()
endif()

add_compile_options(
    -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers
    -Wno-deprecated-declarations # libstdc++ 12 trips over its own deprecation inside std::stable_sort.
    -ffp-contract=off # The game's rules depend on exact 32-bit floats.
)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
include_directories(${CMAKE_SOURCE_DIR}/src)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(ZEMLIN_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(ZEMLIN_SANITIZERS)
    add_compile_options(-fsanitize=${ZEMLIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEMLIN_SANITIZERS})
endif()

# How long one test may take: the sanitizers slow the game several times over, the address one six times in the test
# that walks every character's outfits on every phone, which takes a minute when built for players.
if(ZEMLIN_SANITIZERS)
    set(ZEMLIN_TEST_TIMEOUT 600)
else()
    set(ZEMLIN_TEST_TIMEOUT 120)
endif()
