# Common compiler settings of all Tamvorin targets.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Debug CACHE STRING "Build type" FORCE)
endif()

if(TAMVORIN_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TAMVORIN_CCACHE_PROGRAM ccache)
    if(TAMVORIN_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${TAMVORIN_CCACHE_PROGRAM}")
    endif()
endif()

# Static libraries: ar writes the archive's symbol index itself ("s")
# instead of a ranlib run afterwards that reads the whole archive again
# (0.3 CPU-seconds per library, some 70 in a test build). The archive's
# bytes are the same.
if(CMAKE_AR MATCHES "(^|/)(llvm-)?ar(-[0-9.]+)?$")
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcs <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

# Unity build: each target compiles its sources in batches, so the Qt and
# standard headers are parsed once per batch instead of once per file. This
# halves a cold build's processor time; TAMVORIN_UNITY_BUILD=OFF compiles file
# by file (quicker rebuilds after touching a single file). Sources of one
# target therefore must not define the same file-local names.
option(TAMVORIN_UNITY_BUILD "Compile the sources of each target in batches" ON)
if(TAMVORIN_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Adds the library of one area:
#   tamvorin_add_library(<target> SOURCES ... LIBS <public deps> PRIVATE_LIBS <private deps>)
# Resources go through qt_add_resources(<target> ...) in the area's CMakeLists,
# which links them into every program that uses the library.
function(tamvorin_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS;" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC
        "${PROJECT_SOURCE_DIR}"
        "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# The project's QML modules (qt_add_qml_module in libraries/TamvorinUi/ and
# applets/) are built without plugins: each passes ${TAMVORIN_QML_NO_PLUGIN}.
# Qt's type registration of a module, compiled into its static library,
# registers the module with the QML engine when that file is linked, and
# "import <uri>" finds the module's qmldir in the resources as before. Static
# plugins cost a plugin target of their own per module (moc, compiles,
# archive) and, in Qt 6.4, every plugin-factory lookup of the program
# (pictures, accessibility, SQL drivers, styles) parsed the metadata of every
# static plugin again. TAMVORIN_QML_STATIC_PLUGINS=ON builds the former way:
# one static plugin per module, imported by the programs.
option(TAMVORIN_QML_STATIC_PLUGINS "Build each QML module of the project with a static plugin" OFF)
if(TAMVORIN_QML_STATIC_PLUGINS)
    set(TAMVORIN_QML_NO_PLUGIN "")
else()
    set(TAMVORIN_QML_NO_PLUGIN NO_PLUGIN)
endif()

# tamvorin_link_qml_modules(<interface library> <source> <module targets...>):
# programs that link the interface library link <source>'s object, which
# names each module's registration function (TAMVORIN_LINK_QML_MODULE of
# libraries/TamvorinUi/QmlModuleLinking.h) so that the linker takes it from
# the module's archive, and link the modules (and their plugins, if built).
# <source> is compiled once, in an object library of its own
# (<interface library>_links), and its object goes into every program:
# compiled in each program it cost a compile per test program and a place
# in each program's unity batch.
function(tamvorin_link_qml_modules library source)
    set(objects ${library}_links)
    add_library(${objects} OBJECT "${source}")
    set_target_properties(${objects} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF)
    target_include_directories(${objects} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_sources(${library} INTERFACE "$<TARGET_OBJECTS:${objects}>")
    target_include_directories(${library} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${library} INTERFACE ${ARGN})
    if(TAMVORIN_QML_STATIC_PLUGINS)
        list(TRANSFORM ARGN APPEND plugin OUTPUT_VARIABLE plugins)
        target_link_libraries(${library} INTERFACE ${plugins})
        target_link_libraries(${objects} PRIVATE Qt6::Qml)
        target_compile_definitions(${objects} PRIVATE TAMVORIN_QML_STATIC_PLUGINS)
        target_compile_definitions(${library} INTERFACE TAMVORIN_QML_STATIC_PLUGINS)
    endif()
endfunction()

# Sanitizer builds (fuzz targets, the soak test under AddressSanitizer):
#   -DTAMVORIN_SANITIZERS="address;undefined"
set(TAMVORIN_SANITIZERS "" CACHE STRING "Sanitizers for every target, e.g. address;undefined")
if(TAMVORIN_SANITIZERS)
    list(JOIN TAMVORIN_SANITIZERS "," _tamvorin_sanitizers)
    add_compile_options(-fsanitize=${_tamvorin_sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${_tamvorin_sanitizers})
endif()

# mold links the many test programs several times faster than the default
# linker; it is used when installed (scripts/setup.sh installs it). GCC takes
# -fuse-ld=mold from version 12 on, clang from 12 on as well.
option(TAMVORIN_USE_MOLD "Link with mold when it is installed" ON)
if(TAMVORIN_USE_MOLD AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$"
        AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    find_program(TAMVORIN_MOLD_PROGRAM mold)
    if(TAMVORIN_MOLD_PROGRAM)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# Fuzz targets (fuzz/, built only with this option, in a build directory of
# their own): clang with libFuzzer. Every target of the project gets the
# fuzzer's coverage instrumentation; the fuzz programs link libFuzzer's main.
# An undefined behaviour stops the run like a memory error does.
#   CXX=clang++ cmake -DTAMVORIN_FUZZ=ON -DTAMVORIN_SANITIZERS="address;undefined" ...
option(TAMVORIN_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)
if(TAMVORIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAMVORIN_FUZZ needs clang (CXX=clang++); found ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    if("undefined" IN_LIST TAMVORIN_SANITIZERS)
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

# Every target the project's directories define, directory by directory.
function(tamvorin_project_targets out)
    set(result)
    set(directories "${PROJECT_SOURCE_DIR}")
    while(directories)
        list(POP_FRONT directories directory)
        get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND result ${targets})
    endwhile()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The project's targets that compile sources (libraries and programs), for
# the build steps that rearrange compiles; none in a multi-configuration
# generator, whose per-configuration files these steps do not handle.
function(tamvorin_compiled_project_targets out)
    set(result)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT multi_config)
        tamvorin_project_targets(targets)
        foreach(target IN LISTS targets)
            get_property(type TARGET ${target} PROPERTY TYPE)
            if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                list(APPEND result ${target})
            endif()
        endforeach()
    endif()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Whether <target> is one of the object libraries Qt makes for a target
# (compiled resources, the QML cache loader, a static QML plugin's init file).
function(tamvorin_is_qt_generated_library target out)
    get_property(resource TARGET ${target} PROPERTY _qt_resource_name SET)
    get_property(qmlcache TARGET ${target} PROPERTY _is_qt_qmlcache_target)
    get_property(plugin_init TARGET ${target} PROPERTY _is_qt_plugin_init_target)
    if(resource OR qmlcache OR plugin_init)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The object libraries Qt makes for a target (compiled resources, the QML
# cache loader, a static QML plugin's init file) hold only generated code
# without Q_OBJECT, yet each inherits AUTOMOC: a moc scan, a compiler run for
# moc's predefined macros and an empty mocs_compilation.cpp to compile, some
# 140 times in every fresh build folder. Called once at the end of the top
# CMakeLists, when every target exists.
function(tamvorin_generated_object_libraries_without_automoc)
    tamvorin_project_targets(targets)
    foreach(target IN LISTS targets)
        get_property(type TARGET ${target} PROPERTY TYPE)
        if(NOT type STREQUAL "OBJECT_LIBRARY")
            continue()
        endif()
        tamvorin_is_qt_generated_library(${target} generated)
        if(generated)
            set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
            set_property(TARGET ${target} PROPERTY AUTOUIC OFF)
        endif()
    endforeach()
endfunction()

# Whether a target's unity batches can take further sources: a unity build
# whose batches do not wrap each file (the test folders' programs put each
# file in a namespace of its own).
function(_tamvorin_batches_take_sources target result)
    get_property(unity TARGET ${target} PROPERTY UNITY_BUILD)
    get_property(wrapped TARGET ${target} PROPERTY UNITY_BUILD_CODE_BEFORE_INCLUDE SET)
    if(unity AND NOT wrapped)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# moc's output of a target compiled in the target's last unity batch instead
# of in AUTOMOC's mocs_compilation.cpp of its own: the class headers that
# moc's files include are then parsed once with the batch's sources, not
# once more for moc alone (mocs_compilation.cpp cost 1 to 20 processor
# seconds per target, mostly header parsing). mocs_compilation.cpp stays
# the list of moc's files; it is only no longer compiled by itself. Test
# programs whose batches wrap each file in a namespace keep the former way.
# Called once at the end of the top CMakeLists, after the generated object
# libraries lost AUTOMOC.
option(TAMVORIN_MOC_IN_UNITY_BATCHES "Compile moc's output inside each target's last unity batch" ON)

function(tamvorin_moc_output_in_unity_batches)
    if(NOT TAMVORIN_MOC_IN_UNITY_BATCHES OR NOT TAMVORIN_UNITY_BUILD)
        return()
    endif()
    tamvorin_compiled_project_targets(targets)
    foreach(target IN LISTS targets)
        get_property(automoc TARGET ${target} PROPERTY AUTOMOC)
        _tamvorin_batches_take_sources(${target} batches_open)
        if(NOT automoc OR NOT batches_open)
            continue()
        endif()
        get_property(sources TARGET ${target} PROPERTY SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
        if(NOT sources)
            continue()
        endif()
        get_property(binary_dir TARGET ${target} PROPERTY BINARY_DIR)
        get_property(autogen_dir TARGET ${target} PROPERTY AUTOGEN_BUILD_DIR)
        if(NOT autogen_dir)
            set(autogen_dir "${binary_dir}/${target}_autogen")
        endif()
        file(RELATIVE_PATH mocs "${binary_dir}" "${autogen_dir}/mocs_compilation.cpp")
        set(batch_file "${binary_dir}/${target}_mocs_in_batch.cpp")
        file(CONFIGURE OUTPUT "${batch_file}" CONTENT "// moc's output of ${target}, compiled in a unity batch.\n#include \"${mocs}\"\n")
        set_source_files_properties("${autogen_dir}/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
            PROPERTIES HEADER_FILE_ONLY ON)
        set_source_files_properties("${batch_file}" TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE "${batch_file}")
    endforeach()
endfunction()

# The QML cache loader of a target (Qt generates one per QML module: the
# table of the module's compiled QML files) compiled in the target's unity
# batches, where the compiled QML files already bring in the QtQml headers
# it needs: alone it cost about 5 processor seconds, nearly all header
# parsing, in some 30 modules. Qt's object library for the loader stays, so
# every program that links the target still links it; it now compiles a
# line that calls the loader's init function, which pulls the loader's batch
# out of the target's archive (the loader registers its table when loaded,
# as before). Called once at the end of the top CMakeLists.
option(TAMVORIN_QMLCACHE_LOADER_IN_UNITY_BATCHES "Compile each QML cache loader in its target's unity batches" ON)

function(tamvorin_qmlcache_loaders_in_unity_batches)
    if(NOT TAMVORIN_QMLCACHE_LOADER_IN_UNITY_BATCHES OR NOT TAMVORIN_UNITY_BUILD)
        return()
    endif()
    tamvorin_project_targets(targets)
    foreach(loader_target IN LISTS targets)
        get_property(qmlcache TARGET ${loader_target} PROPERTY _is_qt_qmlcache_target)
        if(NOT qmlcache OR NOT loader_target MATCHES "^(.+)_qmlcache$")
            continue()
        endif()
        set(target "${CMAKE_MATCH_1}")
        if(NOT TARGET ${target})
            continue()
        endif()
        _tamvorin_batches_take_sources(${target} batches_open)
        get_property(loader_sources TARGET ${loader_target} PROPERTY SOURCES)
        list(LENGTH loader_sources count)
        if(NOT batches_open OR NOT count EQUAL 1 OR NOT loader_sources MATCHES "_qmlcache_loader\\.cpp$")
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "qmlcache_${target}" resource)
        get_property(binary_dir TARGET ${target} PROPERTY BINARY_DIR)
        set(anchor "${binary_dir}/${target}_qmlcache_anchor.cpp")
        file(CONFIGURE OUTPUT "${anchor}" CONTENT
"// Links the QML cache loader of ${target}, compiled in that target's
// unity batches, into every program that links ${target}.
int qInitResources_${resource}();
static const int loaded = qInitResources_${resource}();
")
        set_property(TARGET ${loader_target} PROPERTY SOURCES "${anchor}")
        set_property(TARGET ${loader_target} PROPERTY AUTOMOC OFF)
        set_source_files_properties(${loader_sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${loader_sources})
    endforeach()
endfunction()

# The file steps of custom build commands without a cmake process each.
# CMake's and Qt's build steps copy each QML file, create the folder of
# each compiled QML file and touch each moc step's stamp with a
# `cmake -E` call of their own, nearly 900 in a fresh build folder, and a
# cmake process costs about three times what this script and the shell's
# mkdir, cp or touch cost where starting a process is dear. A small shell
# script placed before every custom command does these with the shell's
# tools and runs any other command, or any other form of these, as given.
# The files made are the same. A launcher set before (RULE_LAUNCH_CUSTOM,
# e.g. CTest's) is kept. TAMVORIN_LIGHT_FILE_STEPS=OFF runs every step as
# CMake writes it.
option(TAMVORIN_LIGHT_FILE_STEPS "Do custom build commands' cmake -E file steps with the shell's tools" ON)

function(_tamvorin_light_file_steps)
    get_property(launcher GLOBAL PROPERTY RULE_LAUNCH_CUSTOM)
    if(NOT TAMVORIN_LIGHT_FILE_STEPS OR launcher OR NOT CMAKE_HOST_UNIX OR NOT EXISTS /bin/sh)
        return()
    endif()
    set(script "${CMAKE_BINARY_DIR}/tamvorin-step")
    file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT [=[#!/bin/sh
# Generated by cmake/TamvorinBuild.cmake: runs one command of a custom
# build step; cmake -E make_directory, touch and a copy of one file into an
# existing folder are done by the shell's tools.
if [ "$1" = '@CMAKE_COMMAND@' ] && [ "$2" = -E ] && [ $# -gt 3 ]; then
  case "$3" in
    make_directory) shift 3; exec mkdir -p -- "$@" ;;
    touch) shift 3; exec touch -- "$@" ;;
    copy)
      if [ $# -eq 5 ] && [ -f "$4" ] && [ ! -e "$5" ]; then
        case "$5" in
          */*) [ -d "${5%/*}" ] && exec cp -- "$4" "$5" ;;
        esac
      fi ;;
  esac
fi
exec "$@"
]=])
    file(CHMOD "${script}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${script}")
endfunction()
_tamvorin_light_file_steps()

# Precompiled headers (clang only): three shared sets of the Qt and standard
# headers that most of the project's files include, each built once for the
# whole build folder and reused by every target that links its Qt module:
# QtCore, QtCore with QtQml (the headers of the C++ that qmlcachegen makes of
# the QML files) and those with QtGui and QtQuick. clang reads a precompiled
# file lazily, so a unity batch that needs only part of a set pays little for
# the rest; the templates the headers use are instantiated once in the set
# (PCH_INSTANTIATE_TEMPLATES). clang takes a precompiled file whose -D macros
# are a subset of the compiling file's own, and only Qt Test's headers read
# the QT_<module>_LIB macros, so a target with more Qt modules than its set
# gets the same code; a target that defines other QT_ or underscore macros
# itself keeps parsing the headers. Qt's compiled resources (.rcc/qrc_*.cpp)
# include no header and are compiled as before. ccache caches the files that
# use a set (see _tamvorin_precompiled_headers_checksum; the set records no
# file times, -fno-pch-timestamp, so a header touched but unchanged does not
# stop them).
# GCC builds stay without them: its precompiled files are mapped whole and
# cost more than the parsing they save (docs/building.md). Called once at the end of
# the top CMakeLists. TAMVORIN_PRECOMPILED_HEADERS=OFF parses every header
# in every batch.
option(TAMVORIN_PRECOMPILED_HEADERS "Share precompiled Qt and standard headers among the targets (clang)" ON)

set(_tamvorin_pch_core_headers
    <algorithm> <array> <cmath> <functional> <limits> <memory> <optional> <type_traits> <vector>
    <QtCore/qalgorithms.h> <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime>
    <QtCore/QDebug> <QtCore/QDir> <QtCore/QDirIterator> <QtCore/QElapsedTimer> <QtCore/QFile>
    <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QJsonArray> <QtCore/QJsonDocument>
    <QtCore/QJsonObject> <QtCore/QList> <QtCore/QLocale> <QtCore/QLoggingCategory> <QtCore/QMap>
    <QtCore/QMetaObject> <QtCore/QMetaType> <QtCore/QMutex> <QtCore/QObject> <QtCore/QPointer>
    <QtCore/QProcess> <QtCore/QRandomGenerator> <QtCore/QRegularExpression> <QtCore/QSaveFile>
    <QtCore/QSet> <QtCore/QSettings> <QtCore/QStandardPaths> <QtCore/QString>
    <QtCore/QStringList> <QtCore/QTemporaryDir> <QtCore/QThread> <QtCore/QTimer> <QtCore/QUrl>
    <QtCore/QVariant>)
set(_tamvorin_pch_qml_headers ${_tamvorin_pch_core_headers}
    <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h> <QtQml/qjsvalue.h> <QtQml/qqml.h>
    <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h> <QtQml/qqmlprivate.h>)
set(_tamvorin_pch_quick_headers ${_tamvorin_pch_qml_headers}
    <QtGui/QColor> <QtGui/QFont> <QtGui/QGuiApplication> <QtGui/QImage>
    <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)

# The Qt modules and project libraries that <target> links, directly or
# through other libraries.
function(_tamvorin_link_closure target out)
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending library)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(library MATCHES "^::@" OR NOT TARGET "${library}" OR library IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${library}")
        get_property(type TARGET ${library} PROPERTY TYPE)
        get_property(imported TARGET ${library} PROPERTY IMPORTED)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
            get_property(more TARGET ${library} PROPERTY LINK_LIBRARIES)
            list(APPEND pending ${more})
        endif()
        get_property(more TARGET ${library} PROPERTY INTERFACE_LINK_LIBRARIES)
        list(APPEND pending ${more})
    endwhile()
    set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# A set is compiled without ccache, and a checksum of what it holds is
# written next to it (cmake/TamvorinPchChecksum.cmake): ccache hashes the
# checksum instead of the set (CCACHE_PCH_EXTSUM in scripts/common.sh), so
# the files that use the set hit the cache in a fresh build folder too. A
# set taken from the cache would name the build folder it was first built
# in, and clang stops when that folder is gone.
function(_tamvorin_precompiled_headers_checksum donor)
    get_property(launcher TARGET ${donor} PROPERTY CXX_COMPILER_LAUNCHER)
    if(launcher MATCHES "(^|/)ccache$")
        set_property(TARGET ${donor} PROPERTY CXX_COMPILER_LAUNCHER "")
    endif()
    set(header "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    list(APPEND flags ${CMAKE_CXX17_STANDARD_COMPILE_OPTION} -fPIC
        "$<FILTER:$<TARGET_PROPERTY:${donor},COMPILE_OPTIONS>,EXCLUDE,^SHELL:>"
        "-D$<JOIN:$<TARGET_PROPERTY:${donor},COMPILE_DEFINITIONS>,;-D>"
        "-I$<JOIN:$<TARGET_PROPERTY:${donor},INCLUDE_DIRECTORIES>,;-I>")
    add_custom_command(OUTPUT "${header}.pch.sum"
        COMMAND "${CMAKE_COMMAND}" "-DCOMPILER=${CMAKE_CXX_COMPILER}" "-DHEADER=${header}"
            "-DOUTPUT=${header}.pch.sum" "-DFLAGS=${flags}"
            -P "${PROJECT_SOURCE_DIR}/cmake/TamvorinPchChecksum.cmake"
        DEPENDS "${header}.pch" "${PROJECT_SOURCE_DIR}/cmake/TamvorinPchChecksum.cmake"
        VERBATIM)
    add_custom_target(${donor}_checksum DEPENDS "${header}.pch.sum")
    add_dependencies(${donor}_checksum ${donor})
endfunction()

# clang needs only the precompiled file: CMake also names the set's header
# with "-Xclang -include", whose path ccache does not see as one and so does
# not make relative to the project, and every file that used a set missed
# the cache in another build folder. The set holds that header already.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

function(tamvorin_precompiled_headers)
    if(NOT TAMVORIN_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    tamvorin_compiled_project_targets(targets)
    foreach(target IN LISTS targets)
        tamvorin_is_qt_generated_library(${target} generated)
        get_property(own TARGET ${target} PROPERTY PRECOMPILE_HEADERS SET)
        get_property(reused TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM SET)
        if(generated OR own OR reused)
            continue()
        endif()
        get_property(sources TARGET ${target} PROPERTY SOURCES)
        set(compiled ${sources})
        list(FILTER compiled INCLUDE REGEX "\\.(cpp|cxx|cc)$")
        list(FILTER compiled EXCLUDE REGEX "/\\.rcc/qrc_[^/]*\\.cpp$")
        if(NOT compiled)
            continue()
        endif()
        _tamvorin_link_closure(${target} closure)
        # Macros of the target or its libraries that Qt's or the standard
        # headers may read.
        set(definitions)
        foreach(library IN LISTS closure target)
            get_property(imported TARGET ${library} PROPERTY IMPORTED)
            if(NOT imported)
                get_property(values TARGET ${library} PROPERTY INTERFACE_COMPILE_DEFINITIONS)
                list(APPEND definitions ${values})
            endif()
        endforeach()
        get_property(values TARGET ${target} PROPERTY COMPILE_DEFINITIONS)
        get_property(directory_values DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTY COMPILE_DEFINITIONS)
        list(APPEND definitions ${values} ${directory_values})
        list(FILTER definitions INCLUDE REGEX "^(QT_|_)")
        if(definitions)
            continue()
        endif()
        if("Qt6::Quick" IN_LIST closure OR "Qt::Quick" IN_LIST closure)
            set(set quick)
            set(module Qt6::Quick)
        elseif("Qt6::Qml" IN_LIST closure OR "Qt::Qml" IN_LIST closure)
            set(set qml)
            set(module Qt6::Qml)
        elseif("Qt6::Core" IN_LIST closure OR "Qt::Core" IN_LIST closure)
            set(set core)
            set(module Qt6::Core)
        else()
            continue()
        endif()
        set(donor tamvorin_precompiled_${set})
        if(NOT TARGET ${donor})
            set(source "${CMAKE_BINARY_DIR}/${donor}.cpp")
            file(CONFIGURE OUTPUT "${source}" CONTENT "// The ${set} set of precompiled headers is built with this target.\n")
            add_library(${donor} OBJECT "${source}")
            target_link_libraries(${donor} PRIVATE ${module})
            set_target_properties(${donor} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                UNITY_BUILD OFF POSITION_INDEPENDENT_CODE ON PCH_INSTANTIATE_TEMPLATES ON)
            target_compile_options(${donor} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
            target_precompile_headers(${donor} PRIVATE ${_tamvorin_pch_${set}_headers})
            _tamvorin_precompiled_headers_checksum(${donor})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${donor})
        add_dependencies(${target} ${donor}_checksum)
        foreach(source IN LISTS sources)
            if(source MATCHES "/\\.rcc/qrc_[^/]*\\.cpp$")
                set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endforeach()
endfunction()
