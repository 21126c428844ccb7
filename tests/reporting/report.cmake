# PDF rendering of report templates (core/reporting/report): the template
# format against its schema, print conditions, tables, images and page
# numbers, read back with poppler's tools (poppler-utils).
tamvorin_add_test(tst_reportrenderer SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_reportrenderer.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PdfTools.h"
    LIBS tamvorin_report Qt6::Gui LABEL reporting)
target_compile_options(tst_reportrenderer PRIVATE -Wall -Wextra)
target_compile_definitions(tst_reportrenderer PRIVATE
    TAMVORIN_REPORT_TEMPLATE_XSD="${PROJECT_SOURCE_DIR}/core/reporting/report/ReportTemplate.xsd")

tamvorin_add_test(tst_reporttemplates SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_reporttemplates.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PdfTools.h"
    LIBS tamvorin_report Qt6::Gui LABEL reporting)
target_compile_options(tst_reporttemplates PRIVATE -Wall -Wextra)
target_compile_definitions(tst_reporttemplates PRIVATE
    TAMVORIN_REPORT_TEMPLATE_XSD="${PROJECT_SOURCE_DIR}/core/reporting/report/ReportTemplate.xsd")

tamvorin_add_test(tst_pdfreportrun SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_pdfreportrun.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/PdfTools.h"
    LIBS tamvorin_report Qt6::Gui LABEL reporting)
target_compile_options(tst_pdfreportrun PRIVATE -Wall -Wextra)

# The applet's PDF report in the program's real window (Xvfb).
add_subdirectory("${CMAKE_CURRENT_LIST_DIR}/pdfshots" "${CMAKE_CURRENT_BINARY_DIR}/pdfshots")
