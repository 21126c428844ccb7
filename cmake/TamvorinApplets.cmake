# One applet of an applet module (applets/measurement, applets/settings):
#
#   tamvorin_add_applet(<folder> <Name> [PROVIDER] [NO_QML] [SOURCES …] [QML …] [LIBS …])
#
# takes the applet's files by their names in <folder>:
#   <Name>Applet.qml          the applet file (root view entry, a TvAppletLoader)
#   <Name>AppletContent.qml   the applet itself, made from its file the first
#                             time the applet opens: kept out of the module's
#                             type list (qmldir)
#   <Name>AppletController.h/.cpp   the controller, where the folder has it
#   <Name>DataProvider.h/.cpp       with PROVIDER: the data provider
# NO_QML: an applet whose pages are not there yet; only its C++ is added.
# SOURCES names further C++ files, QML further QML files of the folder (its
# sections and dialogs), LIBS the UI modules its QML imports. Everything is
# appended to the module's lists in the calling directory:
#   tamvorin_applets_<module>_sources, _qml_files, _qml_libs
# where <module> is the name of the calling folder.
function(tamvorin_add_applet folder name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "PROVIDER;NO_QML" "" "SOURCES;QML;LIBS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tamvorin_add_applet(${folder} ${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    get_filename_component(module "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(prefix tamvorin_applets_${module})
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")

    set(sources ${${prefix}_sources})
    foreach(file IN ITEMS ${name}AppletController.h ${name}AppletController.cpp)
        if(EXISTS "${dir}/${file}")
            list(APPEND sources ${folder}/${file})
        endif()
    endforeach()
    if(arg_PROVIDER)
        list(APPEND sources ${folder}/${name}DataProvider.h ${folder}/${name}DataProvider.cpp)
    endif()
    foreach(file IN LISTS arg_SOURCES)
        list(APPEND sources ${folder}/${file})
    endforeach()

    set(qml_files ${${prefix}_qml_files})
    if(NOT arg_NO_QML)
        foreach(file IN ITEMS ${name}Applet.qml ${name}AppletContent.qml)
            if(NOT EXISTS "${dir}/${file}")
                message(FATAL_ERROR "tamvorin_add_applet(${folder} ${name}): ${folder}/${file} is missing")
            endif()
        endforeach()
        list(APPEND qml_files ${folder}/${name}Applet.qml ${folder}/${name}AppletContent.qml)
        set_source_files_properties(${folder}/${name}AppletContent.qml PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    endif()
    foreach(file IN LISTS arg_QML)
        list(APPEND qml_files ${folder}/${file})
    endforeach()

    set(qml_libs ${${prefix}_qml_libs} ${arg_LIBS})
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES qml_files)
    list(REMOVE_DUPLICATES qml_libs)
    set(${prefix}_sources ${sources} PARENT_SCOPE)
    set(${prefix}_qml_files ${qml_files} PARENT_SCOPE)
    set(${prefix}_qml_libs ${qml_libs} PARENT_SCOPE)
endfunction()

# The QML test of an applet, on the generic runner tests/applets/appletqmltestmain.cpp:
#
#   tamvorin_add_applet_qml_test(<name> DIRECTORY <folder with tst_*.qml>
#       [SOURCES <the test's own helpers>] [LIBS …] [LABEL <area>] [PROGRAM_CONTEXT])
#
# The runner registers the program's types (the applet modules' tables among
# them) and the chart types, with PROGRAM_CONTEXT also the program's context
# properties (the data interfaces of the share page); the helpers add theirs
# through TamvorinTest::AppletQmlTestSetUp (tests/applets/AppletQmlTest.h).
function(tamvorin_add_applet_qml_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PROGRAM_CONTEXT" "DIRECTORY;LABEL" "SOURCES;LIBS")
    set(runner "${PROJECT_SOURCE_DIR}/tests/applets")
    if(NOT arg_LABEL)
        set(arg_LABEL applets)
    endif()
    tamvorin_add_qml_test(${name} DIRECTORY "${arg_DIRECTORY}"
        SOURCES "${runner}/appletqmltestmain.cpp" "${runner}/AppletQmlTest.h" ${arg_SOURCES}
        LIBS tamvorin_app tamvorin_applets_measurement_qml_plugins tamvorin_applets_settings_qml_plugins
            tamvorin_ui_charts ${arg_LIBS}
        LABEL ${arg_LABEL})
    target_include_directories(${name} PRIVATE "${runner}")
    target_compile_definitions(${name} PRIVATE TAMVORIN_APPLET_QML_TEST="${name}")
    if(arg_PROGRAM_CONTEXT)
        target_compile_definitions(${name} PRIVATE TAMVORIN_APPLET_QML_PROGRAM_CONTEXT)
    endif()
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# The screenshot program of an applet and its test under Xvfb:
#
#   tamvorin_add_applet_screenshots(<name> <sources…> [LIBS …] [TIMEOUT <s>] [OUTPUT <folder>])
#
# builds tamvorin_<name> on the program's root view and runs it as the test
# <name> (labels applets, screenshot), its pictures going to OUTPUT
# (<build>/screenshots). The program opens its applet the technician's way
# with the helpers of tests/support/ProgramWindowDriver.h: openAppletOnDemo()
# for an applet of a demo instrument or module, startPageButton() for one of
# the start page.
function(tamvorin_add_applet_screenshots name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;OUTPUT" "LIBS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 240)
    endif()
    if(NOT arg_OUTPUT)
        set(arg_OUTPUT "${CMAKE_BINARY_DIR}/screenshots")
    endif()
    tamvorin_add_screenshot_program(tamvorin_${name} ${arg_UNPARSED_ARGUMENTS} LIBS ${arg_LIBS})
    tamvorin_add_screenshot_test(${name} PROGRAM tamvorin_${name} OUTPUT "${arg_OUTPUT}"
        LABELS applets screenshot TIMEOUT ${arg_TIMEOUT})
endfunction()
