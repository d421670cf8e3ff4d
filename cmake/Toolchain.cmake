# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
# A static library need not wait for the libraries that it uses.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
# Reading Qt's headers costs more than compiling one of our files, so files are compiled in batches.
# A file's private names must therefore be unique within its target.
option(CMAKE_UNITY_BUILD "Compile files in batches" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# Option records are filled with designated initialisers, which leave members out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS QT_NO_FOREACH)

set(FENNIQ_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(FENNIQ_SANITIZERS)
    add_compile_options(-fsanitize=${FENNIQ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # At a fixed address, the checks' many records need no relocating each time a test starts.
    add_link_options(-fsanitize=${FENNIQ_SANITIZERS} -no-pie)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # These settings let ccache work across checkouts.
    add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
        "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

if(FENNIQ_SANITIZERS)
    add_library(fenniq_sanitizer_options OBJECT "${PROJECT_SOURCE_DIR}/tools/sanitizers/Options.cpp")
    link_libraries($<TARGET_OBJECTS:fenniq_sanitizer_options>)
endif()
