# The kinds of target in this project. Each takes its sources from the folder that declares it.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

function(fenniq_add_folders)
    foreach(folder IN LISTS ARGN)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The C++ files of the current folder, apart from a program's main.cpp.
function(_fenniq_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# fenniq_add_library(<target> [LINKS <library>...])
function(fenniq_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    _fenniq_find_sources(sources)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_LINKS})
endfunction()

# fenniq_add_loadable(<target> FOR <library> FOLDER <folder> [LINKS <library>...])
#
# The sources under <folder> of <library>'s, taken out of it into a module that <library> loads when they are
# first needed rather than at every launch, before main. The module lies in the library folder beside the
# program's, both where it is built and where it is installed; <library> knows that folder, relative to the
# program's, as FENNIQ_MODULE_FOLDER.
function(fenniq_add_loadable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOR;FOLDER" "LINKS")
    include(GNUInstallDirs)
    get_target_property(sources ${arg_FOR} SOURCES)
    set(own ${sources})
    list(FILTER sources EXCLUDE REGEX "/${arg_FOLDER}/")
    list(FILTER own INCLUDE REGEX "/${arg_FOLDER}/")
    set_property(TARGET ${arg_FOR} PROPERTY SOURCES ${sources})
    add_library(${target} MODULE ${own})
    set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                         "${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/fenniq")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PRIVATE ${arg_LINKS})
    file(RELATIVE_PATH folder "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/fenniq")
    target_compile_definitions(${arg_FOR} PRIVATE FENNIQ_MODULE_FOLDER="${folder}")
    add_dependencies(${arg_FOR} ${target})
    install(TARGETS ${target} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/fenniq")
endfunction()

# fenniq_add_module(<target> URI <uri> [LINKS <library>...])
#
# A library that is a QML module too. Its views may lie in any subfolder and share one namespace.
# A program that shows them links <target>plugin.
function(fenniq_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINKS")
    fenniq_add_library(${target} LINKS Qt6::Quick ${arg_LINKS})

    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME name)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    # Qt's type registration includes each header by its bare name.
    _fenniq_find_sources(folders)
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    set(dependencies QtQuick)
    if(NOT arg_URI STREQUAL "Fenniq.Ui")
        list(APPEND dependencies Fenniq.Ui)
    endif()
    foreach(library IN LISTS arg_LINKS)
        if(TARGET ${library})
            get_target_property(uri ${library} QT_QML_MODULE_URI)
            if(uri AND NOT uri IN_LIST dependencies)
                list(APPEND dependencies ${uri})
            endif()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES ${dependencies} QML_FILES ${views})
    set_property(GLOBAL APPEND PROPERTY FENNIQ_MODULES ${target})
endfunction()

# fenniq_add_tests(<area> LABEL <CTest label> [LINKS <library>...])
#
# Builds the program fenniq-<area>-tests. CTest runs each of its tests in a process of its own.
function(fenniq_add_tests area)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "LINKS")
    set(target fenniq-${area}-tests)
    _fenniq_find_sources(sources)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/bin")
    # The programs' modules and fonts are found from the tests' folder as from the programs'.
    foreach(folder IN ITEMS lib share)
        if(NOT EXISTS "${PROJECT_BINARY_DIR}/tests/${folder}")
            file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
            file(CREATE_LINK "../${folder}" "${PROJECT_BINARY_DIR}/tests/${folder}" SYMBOLIC)
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE fenniq_test_main ${arg_LINKS})
    # Only a test that hangs should meet the limit, even on a busy machine.
    set(limit 300)
    if(FENNIQ_SANITIZERS)
        set(limit 900)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${limit})
    # The journeys that check what the window draws, whose suites are named Drawn..., run once more in OpenGL.
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_FILTER "Drawn*" TEST_PREFIX "opengl:"
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${limit} ENVIRONMENT FENNIQ_TEST_RENDERER=opengl)
endfunction()
