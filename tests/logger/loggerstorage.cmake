# Logger storage: link file and logged files, the content scan, the logged-file
# parse, the parser with its worker threads, removal and export of log processes.
set(_loggerstorage_libs tamvorin_loggerstorage tamvorin_testsupport_logger)
tamvorin_add_test(tst_loggerstorageformat SOURCES tst_loggerstorageformat.cpp
    LIBS ${_loggerstorage_libs} LABEL logger)
tamvorin_add_test(tst_storagecontentscan SOURCES tst_storagecontentscan.cpp
    LIBS ${_loggerstorage_libs} LABEL logger)
tamvorin_add_test(tst_loggedfileparse SOURCES tst_loggedfileparse.cpp
    LIBS ${_loggerstorage_libs} LABEL logger)
tamvorin_add_test(tst_loggeddataparser SOURCES tst_loggeddataparser.cpp
    LIBS ${_loggerstorage_libs} LABEL logger)
tamvorin_add_test(tst_logprocessexport SOURCES tst_logprocessexport.cpp
    LIBS ${_loggerstorage_libs} LABEL logger)
