# Test helpers. Every test runs with its own temporary HOME and XDG folders
# (set again inside the test by tests/support/TestEnvironment), on the
# offscreen platform, so that no test touches the user's data or display.

set(TAMVORIN_TEST_ROOT "${CMAKE_BINARY_DIR}/test-home" CACHE INTERNAL "")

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
        PARENT_SCOPE)
endfunction()

# tamvorin_add_test(<name> SOURCES ... LIBS ... [LABEL <area>])
# A QtTest executable registered with CTest under the area's label.
function(tamvorin_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test tamvorin_testsupport ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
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
