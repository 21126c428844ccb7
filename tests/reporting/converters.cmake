# Data converters (core/reporting/converters): RIR XML against golden files and
# the format's schema (xmllint), JSON/CBOR against an independent CBOR reader
# (python3-cbor2), and the stand-alone conversion of stored analyser replies.
add_library(tamvorin_testsupport_converters STATIC
    "${CMAKE_CURRENT_LIST_DIR}/ConverterTestFiles.h" "${CMAKE_CURRENT_LIST_DIR}/ConverterTestFiles.cpp")
target_link_libraries(tamvorin_testsupport_converters PUBLIC tamvorin_testsupport Qt6::Core)
target_compile_options(tamvorin_testsupport_converters PRIVATE -Wall -Wextra)

foreach(topic IN ITEMS dataconverterrir dataconvertercbor)
    tamvorin_add_test(tst_${topic} SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_${topic}.cpp"
        LIBS tamvorin_converters tamvorin_testsupport_converters LABEL reporting)
    target_compile_options(tst_${topic} PRIVATE -Wall -Wextra)
endforeach()
tamvorin_add_test(tst_standaloneconverterdata1rir
    SOURCES "${CMAKE_CURRENT_LIST_DIR}/tst_standaloneconverterdata1rir.cpp"
    LIBS tamvorin_converters tamvorin_testsupport_converters tamvorin_testsupport_connection LABEL reporting)
target_compile_options(tst_standaloneconverterdata1rir PRIVATE -Wall -Wextra)
add_subdirectory("${CMAKE_CURRENT_LIST_DIR}/exportshots" "${CMAKE_CURRENT_BINARY_DIR}/exportshots")
