# Logger configuration: value types, the lists and configuration record, and
# the profile files on a logger's drive.
set(_loggerconfig_libs tamvorin_loggerconfig)
tamvorin_add_test(tst_loggerconfigtypes SOURCES tst_loggerconfigtypes.cpp
    LIBS ${_loggerconfig_libs} LABEL logger)
tamvorin_add_test(tst_loggerconfigmodels SOURCES tst_loggerconfigmodels.cpp
    LIBS ${_loggerconfig_libs} LABEL logger)
tamvorin_add_test(tst_loggerconfigprofiles SOURCES tst_loggerconfigprofiles.cpp
    LIBS ${_loggerconfig_libs} LABEL logger)

# Writes one profile over and over until it is killed; the profile test kills
# it mid-way and reads what is left on the drive.
add_executable(loggerconfig_crash_writer loggerconfig_crash_writer.cpp)
target_link_libraries(loggerconfig_crash_writer PRIVATE tamvorin_loggerconfig)
add_dependencies(tst_loggerconfigprofiles loggerconfig_crash_writer)
target_compile_definitions(tst_loggerconfigprofiles PRIVATE
    TAMVORIN_LOGGERCONFIG_CRASH_WRITER="$<TARGET_FILE:loggerconfig_crash_writer>")

# The configuration record and its trigger lists as the QML pages use them.
tamvorin_add_qml_test(tst_qml_loggerconfig DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/qmlconfig"
    SOURCES "${CMAKE_CURRENT_LIST_DIR}/loggerconfigqmltestmain.cpp"
    LIBS ${_loggerconfig_libs} LABEL logger)
