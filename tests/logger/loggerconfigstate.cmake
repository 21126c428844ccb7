# The working state of the logger configuration on a plugged logger (a
# serial-port list and a drive of the test's).
tamvorin_add_test(tst_loggerconfig SOURCES tst_loggerconfig.cpp
    LIBS tamvorin_loggerconfig tamvorin_testsupport_logger LABEL logger)
target_compile_options(tst_loggerconfig PRIVATE -Wall -Wextra)
