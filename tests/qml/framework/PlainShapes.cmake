# Fails when a QML file of the program makes a plain Shape: Qt 6.4's
# software renderer crashes on a plain Shape that leaves the window and comes
# back before the next frame; TvShape (libraries/TamvorinUi/framework) is the
# Shape to use.
#   cmake -DSOURCE_DIR=<source tree> -P PlainShapes.cmake
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/app/*.qml" "${SOURCE_DIR}/applets/*.qml" "${SOURCE_DIR}/libraries/*.qml")
set(found "")
foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "(^|[^A-Za-z0-9_])Shape[ \t]*{")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND found "${file}: ${line}")
    endforeach()
endforeach()
list(LENGTH files count)
if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "plain Shape items (use TvShape):\n  ${text}")
endif()
message(STATUS "${count} QML files, no plain Shape")
