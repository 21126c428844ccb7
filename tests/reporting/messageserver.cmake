# WebSocket message server (core/reporting/messageserver) against clients of
# python3-websockets on the loopback interface, and the web-channel transport.
set(TAMVORIN_TEST_PYTHON "/usr/bin/python3" CACHE FILEPATH
    "Python with the websockets module for the message server tests (scripts/setup.sh installs it)")

add_library(tamvorin_testsupport_websocket STATIC
    "${CMAKE_CURRENT_SOURCE_DIR}/WebSocketTestClients.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/WebSocketTestClients.cpp")
target_include_directories(tamvorin_testsupport_websocket PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(tamvorin_testsupport_websocket PUBLIC Qt6::Core)
target_compile_definitions(tamvorin_testsupport_websocket PRIVATE
    TAMVORIN_TEST_PYTHON="${TAMVORIN_TEST_PYTHON}"
    TAMVORIN_WEBSOCKET_CLIENT="${CMAKE_CURRENT_SOURCE_DIR}/websocket_client.py")
set_target_properties(tamvorin_testsupport_websocket PROPERTIES AUTOMOC ON)
target_compile_options(tamvorin_testsupport_websocket PRIVATE -Wall -Wextra)

foreach(topic IN ITEMS messageserver webchanneltransport)
    tamvorin_add_test(tst_${topic} SOURCES tst_${topic}.cpp
        LIBS tamvorin_messageserver tamvorin_testsupport_websocket LABEL reporting)
    target_compile_options(tst_${topic} PRIVATE -Wall -Wextra)
endforeach()
