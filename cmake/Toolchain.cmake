# Compiler and linker settings for everything in the tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Paths are hashed relative to the checkout, so every checkout shares one cache. An absolute path in a compile
# definition would make each lookup miss. So does the precompiled header (Modules.cmake), which the presets leave off:
# the sloppiness and -fno-pch-timestamp keep its time stamps out of the hash, but it holds the paths of its build
# folder, so a second checkout misses every file. Where no cache is shared, -DCMAKE_DISABLE_PRECOMPILE_HEADERS=OFF
# makes a first build about a third quicker.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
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
