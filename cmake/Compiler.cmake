if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Corvanta needs clang 19 or later (g++ 12 miscompiles coroutines). Run ./check or use a preset.")
endif()

set(CORVANTA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)

# Every device must compute the same game, hence no contraction of floating-point operations.
set(flags -std=c++20 -fPIC -pthread -ffp-contract=off -D_GLIBCXX_ASSERTIONS -DGLM_ENABLE_EXPERIMENTAL
    -DFMT_SHARED -DBOOST_JSON_DYN_LINK -DBOOST_CONTAINER_DYN_LINK
    -gline-tables-only -fdebug-compilation-dir=.)
if(CORVANTA_SANITIZERS)
    list(APPEND flags -O1 -fsanitize=${CORVANTA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVANTA_SANITIZERS})
else()
    list(APPEND flags -O2)
endif()
add_compile_options(${flags} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Read from standard input, in the root folder, so that the result holds no path of this checkout:
# it is then the same file everywhere, and ccache serves one checkout from the work of another.
set(CORVANTA_PCH ${PROJECT_BINARY_DIR}/Precompiled.pch)
add_custom_command(
    OUTPUT ${CORVANTA_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${CORVANTA_PCH}.d -x c++-header - -o ${CORVANTA_PCH} < ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h
    DEPFILE ${CORVANTA_PCH}.d
    WORKING_DIRECTORY /
    COMMENT "Precompiling the common headers")
add_custom_target(precompiled_header DEPENDS ${CORVANTA_PCH})
