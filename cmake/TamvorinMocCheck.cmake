# Checks that moc's reduced arguments (cmake/TamvorinMoc.cmake) still give
# the output moc gives with Qt's headers.
#   cmake -DSOURCE_DIR=<folders to scan, :-separated> [-DEXCLUDE=<path regex>]
#         -DQT_HEADERS=<Qt's include folder> -DFACTS=<TamvorinMocQtFacts.h>
#         -P TamvorinMocCheck.cmake
# 1. Every macro of Qt's naming (Q_*, QT_*, QML_*, QTEST_*) in a file that
#    moc reads (one with Q_OBJECT, Q_GADGET or Q_NAMESPACE) is one moc knows
#    by itself, one of qqmlintegration.h (handed to moc) or one checked to
#    change nothing in moc's output (the list below). A new one may expand to
#    Q_CLASSINFO, Q_PROPERTY or a signal, or decide an #if around them: check
#    moc's output with -DTAMVORIN_MOC_QT_HEADERS=ON and add it here (or what
#    moc needs of it to the facts file).
# 2. Every line of the facts file still holds for the Qt headers at hand.
cmake_minimum_required(VERSION 3.16)
set(moc_keywords
    Q_OBJECT Q_GADGET Q_GADGET_EXPORT Q_NAMESPACE Q_NAMESPACE_EXPORT Q_PROPERTY Q_PRIVATE_PROPERTY
    Q_ENUM Q_ENUMS Q_ENUM_NS Q_FLAG Q_FLAGS Q_FLAG_NS Q_CLASSINFO Q_INTERFACES Q_INVOKABLE
    Q_SCRIPTABLE Q_SIGNAL Q_SIGNALS Q_SLOT Q_SLOTS Q_PRIVATE_SLOT Q_EMIT Q_REVISION
    Q_DECLARE_METATYPE Q_DECLARE_INTERFACE Q_MOC_INCLUDE Q_PLUGIN_METADATA)
# Checked: moc's output is the same with and without Qt's headers.
set(checked
    Q_ARG Q_RETURN_ARG Q_UNUSED Q_ASSERT Q_OS_WIN QT_BEGIN_NAMESPACE QT_END_NAMESPACE
    QTEST_MAIN QTEST_GUILESS_MAIN QTEST_SET_MAIN_SOURCE_PATH QUICK_TEST_MAIN_WITH_SETUP
    # environment variables named in strings
    QT_QPA_PLATFORM QT_QUICK_BACKEND QT_QUICK_CONTROLS_STYLE)

set(problems "")

file(READ "${QT_HEADERS}/QtQmlIntegration/qqmlintegration.h" text)
string(REGEX MATCHALL "#define[ \t]+QML_[A-Z0-9_]+" defines "${text}")
string(REGEX REPLACE "#define[ \t]+" "" qml_macros "${defines}")
if(NOT qml_macros)
    list(APPEND problems "no QML_ macros in ${QT_HEADERS}/QtQmlIntegration/qqmlintegration.h")
endif()

set(files "")
string(REPLACE ":" ";" folders "${SOURCE_DIR}")
foreach(dir IN LISTS folders)
    file(GLOB_RECURSE found "${dir}/*.h" "${dir}/*.cpp")
    list(APPEND files ${found})
endforeach()
if(EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${EXCLUDE}")
endif()
set(read 0)
foreach(file IN LISTS files)
    file(STRINGS "${file}" marks REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(NOT marks)
        continue()
    endif()
    math(EXPR read "${read} + 1")
    file(STRINGS "${file}" lines REGEX "(Q|QT|QML|QTEST|QUICK_TEST)_[A-Z]")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(Q|QT|QML|QTEST|QUICK_TEST)_[A-Z0-9_]+" names "${line}")
        foreach(name IN LISTS names)
            string(REGEX REPLACE "^[^Q]" "" name "${name}")
            if(NOT name IN_LIST moc_keywords AND NOT name IN_LIST checked AND NOT name IN_LIST qml_macros)
                list(APPEND problems "${file}: ${name} is not known to moc without Qt's headers")
            endif()
        endforeach()
    endforeach()
endforeach()

# Finds Qt's header of a class: <module folder>/<class in lower case>.h.
function(qt_header class out)
    string(TOLOWER "${class}" lower)
    file(GLOB headers "${QT_HEADERS}/Qt*/${lower}.h")
    set(${out} "${headers}" PARENT_SCOPE)
endfunction()

file(STRINGS "${FACTS}" facts REGEX "^(class|Q_DECLARE)")
foreach(fact IN LISTS facts)
    if(fact MATCHES "^class ([A-Za-z0-9_]+) : public QObject { Q_OBJECT };$")
        set(class "${CMAKE_MATCH_1}")
        qt_header(${class} header)
        if(header)
            file(STRINGS "${header}" hit REGEX "^class[ \t]+(Q_[A-Z_]+_EXPORT[ \t]+)?${class}[ \t]*:")
            file(STRINGS "${header}" object REGEX "^[ \t]*Q_OBJECT")
        endif()
        if(NOT header OR NOT hit OR NOT object)
            list(APPEND problems "${FACTS}: ${class} is no longer a QObject class of Qt's headers")
        endif()
    elseif(fact MATCHES "^Q_DECLARE_METATYPE\\(([A-Za-z0-9_]+)(::[A-Za-z0-9_]+)?\\)$")
        set(type "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
        qt_header(${CMAKE_MATCH_1} header)
        if(header)
            string(REPLACE ":" "[:]" pattern "${type}")
            file(STRINGS "${header}" hit REGEX "(Q_DECLARE_METATYPE|QT_DECL_METATYPE_EXTERN[A-Z_]*)\\([ \t]*${pattern}[ \t]*[,)]")
        endif()
        if(NOT header OR NOT hit)
            list(APPEND problems "${FACTS}: Qt's headers no longer declare ${type} a meta type")
        endif()
    elseif(fact MATCHES "^Q_DECLARE_INTERFACE\\(([A-Za-z0-9_]+), (\"[^\"]+\")\\)$")
        set(class "${CMAKE_MATCH_1}")
        set(iid "${CMAKE_MATCH_2}")
        qt_header(${class} header)
        if(header)
            file(STRINGS "${header}" hit REGEX "${iid}")
        endif()
        if(NOT header OR NOT hit)
            list(APPEND problems "${FACTS}: the interface id of ${class} is no longer ${iid}")
        endif()
    else()
        list(APPEND problems "${FACTS}: a line this check does not know: ${fact}")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "moc without Qt's headers:\n  ${text}")
endif()
list(LENGTH facts count)
message(STATUS "${read} files for moc, ${count} facts of Qt's headers: all known")
