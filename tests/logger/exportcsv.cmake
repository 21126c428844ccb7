# The data logger's CSV export task (core/logger/LoggerExportCsvTask).
tamvorin_add_test(tst_loggerexportcsv SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_loggerexportcsv.cpp"
    LIBS tamvorin_logger LABEL logger)
