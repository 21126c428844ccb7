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

# Sanitizer builds (fuzz targets, the soak test under AddressSanitizer):
#   -DTAMVORIN_SANITIZERS="address;undefined"
set(TAMVORIN_SANITIZERS "" CACHE STRING "Sanitizers for every target, e.g. address;undefined")
if(TAMVORIN_SANITIZERS)
    list(JOIN TAMVORIN_SANITIZERS "," _tamvorin_sanitizers)
    add_compile_options(-fsanitize=${_tamvorin_sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${_tamvorin_sanitizers})
endif()

# mold links the many test programs several times faster than the default
# linker; it is used when installed (scripts/setup.sh installs it).
option(TAMVORIN_USE_MOLD "Link with mold when it is installed" ON)
if(TAMVORIN_USE_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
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

# The object libraries Qt makes for a target (compiled resources, the QML
# cache loader, a static QML plugin's init file) hold only generated code
# without Q_OBJECT, yet each inherits AUTOMOC: a moc scan, a compiler run for
# moc's predefined macros and an empty mocs_compilation.cpp to compile, some
# 140 times in every fresh build folder. Called once at the end of the top
# CMakeLists, when every target exists.
function(tamvorin_generated_object_libraries_without_automoc)
    set(directories "${PROJECT_SOURCE_DIR}")
    while(directories)
        list(POP_FRONT directories directory)
        get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_property(type TARGET ${target} PROPERTY TYPE)
            if(NOT type STREQUAL "OBJECT_LIBRARY")
                continue()
            endif()
            get_property(resource TARGET ${target} PROPERTY _qt_resource_name SET)
            get_property(qmlcache TARGET ${target} PROPERTY _is_qt_qmlcache_target)
            get_property(plugin_init TARGET ${target} PROPERTY _is_qt_plugin_init_target)
            if(resource OR qmlcache OR plugin_init)
                set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
                set_property(TARGET ${target} PROPERTY AUTOUIC OFF)
            endif()
        endforeach()
    endwhile()
endfunction()
