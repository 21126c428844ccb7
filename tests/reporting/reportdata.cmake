# Report data files (core/reporting/reportdata): the document cycle and the
# shipped files, the field value rules, the measurement table, the contact and
# location tables, and a save interrupted by a kill.

# xmllint (libxml2-utils) judges every file the tests write.
add_library(tamvorin_testsupport_xml STATIC
    "${PROJECT_SOURCE_DIR}/tests/support/xml/XmlLint.h"
    "${PROJECT_SOURCE_DIR}/tests/support/xml/XmlLint.cpp")
target_include_directories(tamvorin_testsupport_xml PUBLIC "${PROJECT_SOURCE_DIR}/tests/support")
target_link_libraries(tamvorin_testsupport_xml PUBLIC Qt6::Core)
target_compile_options(tamvorin_testsupport_xml PRIVATE -Wall -Wextra)

foreach(topic IN ITEMS reportdatafile reportfieldvalues contactlocationtables)
    tamvorin_add_test(tst_${topic} SOURCES tst_${topic}.cpp ReportDataTestFiles.h
        LIBS tamvorin_reportdata tamvorin_testsupport_xml LABEL reporting)
    target_compile_options(tst_${topic} PRIVATE -Wall -Wextra)
endforeach()

tamvorin_add_test(tst_measurementreporttable SOURCES tst_measurementreporttable.cpp ReportDataTestFiles.h
    LIBS tamvorin_reportdata tamvorin_testsupport_xml tamvorin_testsupport_device LABEL reporting)
target_compile_options(tst_measurementreporttable PRIVATE -Wall -Wextra)

# Saves in a loop until the test kills it.
add_executable(report_data_crash_writer report_data_crash_writer.cpp)
target_link_libraries(report_data_crash_writer PRIVATE tamvorin_reportdata)
tamvorin_add_test(tst_reportdatacrash SOURCES tst_reportdatacrash.cpp ReportDataTestFiles.h
    LIBS tamvorin_reportdata tamvorin_testsupport_xml LABEL reporting)
add_dependencies(tst_reportdatacrash report_data_crash_writer)
target_compile_definitions(tst_reportdatacrash PRIVATE
    TAMVORIN_REPORT_DATA_CRASH_WRITER="$<TARGET_FILE:report_data_crash_writer>")
target_compile_options(tst_reportdatacrash PRIVATE -Wall -Wextra)
