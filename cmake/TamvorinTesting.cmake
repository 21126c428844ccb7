# Test helpers. Every test runs with its own temporary HOME and XDG folders
# (set again inside the test by tests/support/TestEnvironment), on the
# offscreen platform, so that no test touches the user's data or display.

set(TAMVORIN_TEST_ROOT "${CMAKE_BINARY_DIR}/test-home" CACHE INTERNAL "")

# The system's zone pinned by TZ, as the program's main() does it
# (core/device/LocalTimeZone.h): without TZ, glibc checks /etc/localtime on
# every mktime, a stat that took most of the processor time of the tests
# with many local times (about two thirds of tst_loggerexportcsv's). The
# same zone file, the same results. Also for the helper programs that tests
# start, the screenshot programs, tours and soaks.
if(EXISTS "/etc/localtime")
    set(_tamvorin_test_zone "TZ=:/etc/localtime")
else()
    set(_tamvorin_test_zone)
endif()

function(_tamvorin_test_environment name out)
    set(home "${TAMVORIN_TEST_ROOT}/${name}")
    set(${out}
        "HOME=${home}"
        "XDG_CONFIG_HOME=${home}/.config"
        "XDG_DATA_HOME=${home}/.local/share"
        "XDG_CACHE_HOME=${home}/.cache"
        "XDG_RUNTIME_DIR=${home}/runtime"
        "QT_QPA_PLATFORM=offscreen"
        "QT_QUICK_BACKEND=software"
        "LC_ALL=C.UTF-8"
        "TAMVORIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "TAMVORIN_FIXTURES_DIR=${PROJECT_SOURCE_DIR}/tests/fixtures"
        # The QML modules with a plugin of their own (the barcode scanner),
        # which the program finds in "qml" beside it.
        "QML_IMPORT_PATH=${TAMVORIN_LAZY_QML_DIR}"
        # Mesa's compiled shaders are kept in one folder that all tests of the
        # build share (under each test's own HOME the cache starts empty in
        # every process, and each test on the virtual X server compiled the
        # same shaders again). The cache holds only what Mesa compiles from
        # the same shader sources: the pictures stay the same.
        "MESA_SHADER_CACHE_DIR=${CMAKE_BINARY_DIR}/test-shader-cache"
        ${_tamvorin_test_zone}
        PARENT_SCOPE)
endfunction()

# Test programs by folder: the QtTest files of one folder that end in a
# TAMVORIN_TEST_*_MAIN macro (tests/support/TestEnvironment.h) are built into
# one program, tamvorin_tests_<folder>, so that a unity batch spans several
# test files and one link serves the folder. CTest still runs every test file
# as a process of its own, with its own HOME, labels and timeout:
# `tamvorin_tests_<folder> tst_topic [QtTest arguments]`. Test files that
# end in QTEST_MAIN stay programs of their own. OFF builds every test file as
# its own program, as before.
option(TAMVORIN_TEST_FOLDER_PROGRAMS "Build the QtTest files of a folder into one program" ON)

# tamvorin_add_test(<name> SOURCES ... LIBS ... [LABEL <area>] [TIMEOUT <s>] [OWN_PROGRAM])
# A QtTest executable registered with CTest under the area's label.
# target_* calls on <name> keep working for a test of a folder's program:
# <name> is then a placeholder whose include folders, definitions, options,
# libraries and dependencies are handed to the folder's program at the end
# of the folder's CMakeLists. A test that needs a target of its own (its own
# resources or QML module, its own output folder) says OWN_PROGRAM.
function(tamvorin_add_test name)
    cmake_parse_arguments(ARG "OWN_PROGRAM" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    set(main_file)
    if(TAMVORIN_TEST_FOLDER_PROGRAMS AND NOT ARG_OWN_PROGRAM)
        foreach(source IN LISTS ARG_SOURCES)
            get_filename_component(path "${source}" ABSOLUTE)
            if(path MATCHES "\\.cpp$" AND EXISTS "${path}")
                file(STRINGS "${path}" main_lines REGEX "^TAMVORIN_TEST_[A-Z]+_MAIN\\(")
                if(main_lines)
                    set(main_file "${path}")
                endif()
            endif()
        endforeach()
    endif()
    if(main_file)
        _tamvorin_folder_test_program(program)
        target_sources(${program} PRIVATE ${ARG_SOURCES})
        # The placeholder: compiles nothing, collects what the folder's
        # CMakeLists sets on the test.
        add_library(${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.h")
        set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
            TAMVORIN_TEST_SOURCES "${main_file}")
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        set_property(TARGET ${program} APPEND PROPERTY TAMVORIN_TESTS ${name})
        set_property(TARGET ${program} APPEND PROPERTY TAMVORIN_TEST_FILES "${main_file}")
        get_filename_component(entry "${main_file}" NAME_WE)
        add_test(NAME ${name} COMMAND ${program} ${entry})
    else()
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE Qt6::Test tamvorin_testsupport ${ARG_LIBS})
        add_test(NAME ${name} COMMAND ${name})
    endif()
    _tamvorin_test_environment(${name} env)
    file(MAKE_DIRECTORY "${TAMVORIN_TEST_ROOT}/${name}/runtime")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${env}"
        LABELS "${ARG_LABEL}"
        TIMEOUT ${ARG_TIMEOUT})
endfunction()

# The test program of the calling folder, made on first use.
function(_tamvorin_folder_test_program out)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(MAKE_C_IDENTIFIER "tamvorin_tests_${folder}" program)
    if(NOT TARGET ${program})
        add_executable(${program} "${PROJECT_SOURCE_DIR}/tests/support/TestProgramMain.cpp")
        target_link_libraries(${program} PRIVATE Qt6::Test tamvorin_testsupport)
        target_compile_definitions(${program} PRIVATE TAMVORIN_TEST_FOLDER_PROGRAM)
        set_property(DIRECTORY APPEND PROPERTY TAMVORIN_TEST_PROGRAMS ${program})
        get_property(deferred DIRECTORY PROPERTY TAMVORIN_TEST_PROGRAMS_DEFERRED)
        if(NOT deferred)
            set_property(DIRECTORY PROPERTY TAMVORIN_TEST_PROGRAMS_DEFERRED ON)
            cmake_language(DEFER CALL _tamvorin_finish_test_programs)
        endif()
    endif()
    set(${out} ${program} PARENT_SCOPE)
endfunction()

# Runs at the end of the folder's CMakeLists: each test's settings go to its
# program. Settings a shared program cannot carry for one test stop here.
function(_tamvorin_finish_test_programs)
    get_property(programs DIRECTORY PROPERTY TAMVORIN_TEST_PROGRAMS)
    foreach(program IN LISTS programs)
        get_property(tests TARGET ${program} PROPERTY TAMVORIN_TESTS)
        foreach(test IN LISTS tests)
            get_property(libraries TARGET ${test} PROPERTY LINK_LIBRARIES)
            list(TRANSFORM libraries REPLACE "^(.+)$" "$<LINK_ONLY:\\1>" OUTPUT_VARIABLE private_libraries)
            get_property(interface_libraries TARGET ${test} PROPERTY INTERFACE_LINK_LIBRARIES)
            get_property(interface_sources TARGET ${test} PROPERTY INTERFACE_SOURCES)
            get_property(output_directory TARGET ${test} PROPERTY RUNTIME_OUTPUT_DIRECTORY)
            if(interface_sources OR output_directory OR NOT "${interface_libraries}" STREQUAL "${private_libraries}")
                message(FATAL_ERROR "Test ${test} sets its own output folder, resources or interface "
                    "on its target, which it shares with the folder's other tests: give it "
                    "OWN_PROGRAM in tamvorin_add_test.")
            endif()
            get_property(sources TARGET ${test} PROPERTY SOURCES)
            if(NOT sources STREQUAL "${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.h")
                message(FATAL_ERROR "Test ${test} adds sources or resources to its target, which it "
                    "shares with the folder's other tests: give it OWN_PROGRAM in tamvorin_add_test.")
            endif()
            foreach(property IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
                get_property(values TARGET ${test} PROPERTY ${property})
                if(values)
                    set_property(TARGET ${program} APPEND PROPERTY ${property} ${values})
                endif()
            endforeach()
            get_property(dependencies TARGET ${test} PROPERTY MANUALLY_ADDED_DEPENDENCIES)
            if(dependencies)
                add_dependencies(${program} ${dependencies})
            endif()
        endforeach()
        _tamvorin_test_program_batches(${program})
    endforeach()
endfunction()

# The test files of a program share unity batches, each file in a namespace
# of its own (TAMVORIN_TEST_FILE_ID), so that file-local helpers of the same
# name ("Rig", "readAll") do not meet. The files' includes are made first,
# at the top level, from a generated header; inside the namespace they are
# then already done. Files that must declare at the top level (metatypes)
# and helper sources shared by several tests are compiled on their own.
function(_tamvorin_test_program_batches program)
    get_property(unity TARGET ${program} PROPERTY UNITY_BUILD)
    if(NOT unity)
        return()
    endif()
    get_property(test_files TARGET ${program} PROPERTY TAMVORIN_TEST_FILES)
    get_property(sources TARGET ${program} PROPERTY SOURCES)
    set(batched)
    set(includes)
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE)
        if(NOT path MATCHES "\\.cpp$")
            continue()
        endif()
        set(declares_metatype)
        if(path IN_LIST test_files)
            file(STRINGS "${path}" declares_metatype REGEX "Q_DECLARE_METATYPE")
        endif()
        if(NOT path IN_LIST test_files OR declares_metatype)
            set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            continue()
        endif()
        list(APPEND batched "${path}")
        get_filename_component(folder "${path}" DIRECTORY)
        file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
            if(line MATCHES "\\.moc\"")
                continue()
            endif()
            if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                set(local "${folder}/${CMAKE_MATCH_1}")
                if(EXISTS "${local}" AND NOT IS_DIRECTORY "${local}")
                    set(line "#include \"${local}\"")
                endif()
            endif()
            list(APPEND includes "${line}")
        endforeach()
    endforeach()
    # Sources that linked libraries hand on (their QML module links) are
    # compiled on their own as well.
    get_property(pending TARGET ${program} PROPERTY LINK_LIBRARIES)
    set(seen)
    while(pending)
        list(POP_FRONT pending library)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(NOT TARGET "${library}" OR library IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${library}")
        get_property(imported TARGET ${library} PROPERTY IMPORTED)
        if(imported)
            continue()
        endif()
        get_property(handed_on TARGET ${library} PROPERTY INTERFACE_SOURCES)
        foreach(source IN LISTS handed_on)
            if(source MATCHES "\\.cpp$")
                set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
        get_property(more TARGET ${library} PROPERTY INTERFACE_LINK_LIBRARIES)
        list(APPEND pending ${more})
    endwhile()
    list(REMOVE_DUPLICATES includes)
    list(JOIN includes "\n" includes)
    set(header "${CMAKE_CURRENT_BINARY_DIR}/${program}_includes.h")
    file(GENERATE OUTPUT "${header}" CONTENT "// Generated: the includes of the test files of ${program}.\n#pragma once\n${includes}\n")
    set_target_properties(${program} PROPERTIES
        UNITY_BUILD_UNIQUE_ID TAMVORIN_TEST_FILE_ID
        UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"${header}\"\nnamespace TAMVORIN_TEST_FILE_ID {"
        UNITY_BUILD_CODE_AFTER_INCLUDE "} // namespace TAMVORIN_TEST_FILE_ID")
endfunction()

# tamvorin_add_qml_test(<name> DIRECTORY <folder with tst_*.qml> [LIBS ...] [IMPORTS <dirs>] [LABEL <area>])
# A Qt Quick Test run over every tst_*.qml file of the folder.
function(tamvorin_add_qml_test name)
    cmake_parse_arguments(ARG "" "LABEL;DIRECTORY;TIMEOUT" "LIBS;IMPORTS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES "${PROJECT_SOURCE_DIR}/tests/support/qmltestmain.cpp")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Quick Qt6::QuickControls2
        tamvorin_testsupport ${ARG_LIBS})
    set(import_args)
    foreach(dir IN LISTS ARG_IMPORTS)
        list(APPEND import_args -import "${dir}")
    endforeach()
    add_test(NAME ${name} COMMAND ${name} -input "${ARG_DIRECTORY}" ${import_args})
    _tamvorin_test_environment(${name} env)
    file(MAKE_DIRECTORY "${TAMVORIN_TEST_ROOT}/${name}/runtime")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${env};QT_QUICK_CONTROLS_STYLE=Material"
        LABELS "${ARG_LABEL}"
        TIMEOUT ${ARG_TIMEOUT})
endfunction()

# tamvorin_add_screenshot_program(<target> <sources...> [LIBS ...])
# A program that runs the real root view and drives it: linked with the
# application and a compiled copy of the root view's QML.
# One CTest test per tst_*.qml file of the calling folder, each run by the
# Qt Quick Test program `program` on its own (a fresh start per file); the
# tests are named <prefix><topic> ("tst_" dropped). Further arguments are
# the labels.
function(tamvorin_add_qml_tests_per_file program prefix)
    set(labels ${ARGN})
    if(NOT labels)
        set(labels qml)
    endif()
    file(GLOB qml_test_files RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml")
    foreach(qml_test_file IN LISTS qml_test_files)
        get_filename_component(topic "${qml_test_file}" NAME_WE)
        string(REPLACE "tst_" "${prefix}" name "${topic}")
        add_test(NAME ${name}
            COMMAND ${program} -input "${CMAKE_CURRENT_SOURCE_DIR}/${qml_test_file}")
        _tamvorin_test_environment(${name} env)
        file(MAKE_DIRECTORY "${TAMVORIN_TEST_ROOT}/${name}/runtime")
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${env};QT_QUICK_CONTROLS_STYLE=Material"
            LABELS "${labels}"
            TIMEOUT 300)
    endforeach()
endfunction()

function(tamvorin_add_screenshot_program target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE tamvorin_app Qt6::Test ${ARG_LIBS})
    tamvorin_add_root_view(${target})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# tamvorin_add_screenshot_test(<name> PROGRAM <target> OUTPUT <folder> LABELS <labels>
#     [TIMEOUT <s>] [ARGS ...] [ENVIRONMENT VAR=value ...] [RESOURCE_LOCK <lock>])
# Runs the program under Xvfb (tests/qml/screenshots.sh) with the test's own
# HOME on a real display; ENVIRONMENT entries replace the variable's default.
function(tamvorin_add_screenshot_test name)
    cmake_parse_arguments(ARG "" "PROGRAM;OUTPUT;TIMEOUT;RESOURCE_LOCK" "LABELS;ARGS;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name}
        COMMAND "${PROJECT_SOURCE_DIR}/tests/qml/screenshots.sh"
            $<TARGET_FILE:${ARG_PROGRAM}> "${ARG_OUTPUT}" ${ARG_ARGS})
    _tamvorin_test_environment(${name} env)
    list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=|^QT_QUICK_BACKEND=")
    foreach(entry IN LISTS ARG_ENVIRONMENT)
        string(REGEX REPLACE "=.*" "" variable "${entry}")
        list(FILTER env EXCLUDE REGEX "^${variable}=")
        list(APPEND env "${entry}")
    endforeach()
    file(MAKE_DIRECTORY "${TAMVORIN_TEST_ROOT}/${name}/runtime")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${env}"
        LABELS "${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
    if(ARG_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
endfunction()
