# The kinds of target in this project. Each takes its sources from the folder that declares it.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

function(fenniq_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS "${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt")
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# A precompiled header that many targets share. Single classes only: whole modules compile slower.
function(_fenniq_add_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(_core_headers
    <algorithm> <chrono> <functional> <memory> <optional> <variant> <vector>
    <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList>
    <QObject> <QPointer> <QString> <QTimer> <QUrl> <QVariant>)
set(_quick_headers ${_core_headers} <QAbstractListModel> <QImage> <QQmlEngine> <QQuickItem> <QtQml/qqml.h>)
_fenniq_add_header_set(fenniq_core_headers HEADERS ${_core_headers} LINKS Qt6::Core)
_fenniq_add_header_set(fenniq_quick_headers HEADERS ${_quick_headers} LINKS Qt6::Quick)
_fenniq_add_header_set(fenniq_test_headers
    HEADERS ${_quick_headers} <gmock/gmock.h> <gtest/gtest.h> LINKS Qt6::Quick GTest::gmock)

# The C++ files of the current folder, apart from a program's main.cpp.
function(_fenniq_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# fenniq_add_library(<target> [LINKS <library>...])
function(fenniq_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER_SET" "LINKS")
    if(NOT arg_HEADER_SET)
        set(arg_HEADER_SET fenniq_core_headers)
    endif()
    _fenniq_find_sources(sources)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM ${arg_HEADER_SET})
endfunction()

# fenniq_add_module(<target> URI <uri> [LINKS <library>...])
#
# A library that is a QML module too. Its views may lie in any subfolder and share one namespace.
# A program that shows them links <target>plugin.
function(fenniq_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINKS")
    fenniq_add_library(${target} HEADER_SET fenniq_quick_headers LINKS Qt6::Quick ${arg_LINKS})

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
    target_link_libraries(${target} PRIVATE fenniq_test_main ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM fenniq_test_headers)
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 300)
endfunction()
