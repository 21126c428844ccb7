#pragma once

#include <QString>

namespace TamvorinTest {

// Points HOME and the XDG folders at a fresh temporary folder, switches on
// QStandardPaths' test mode and sets an organisation name of the tests, so
// that no test reads or writes the user's settings or data, and pins the
// local time zone as the program's main() does. Call it before
// the application object is created (the TAMVORIN_TEST_MAIN macros do).
void isolate(const char *testName);

// The temporary home folder of this test process.
QString homePath();

// Folder of the checked-in fixtures (tests/fixtures).
QString fixturesPath();

// A fixture file: fixturePath("measurement/entity.json").
QString fixturePath(const QString &relative);

} // namespace TamvorinTest

#include <QtTest/QTest>

namespace TamvorinTest {

// A test class's whole run: application object, isolate(), QTest::qExec().
using TestRun = int (*)(int argc, char *argv[]);

// The tests of one folder are built into one program (fewer compiles and
// links); each test file registers its run under the file's base name, and
// CTest starts the program once per test: `<program> tst_topic [QtTest arguments]`.
bool registerTest(const char *sourceFile, TestRun run);
int runRegisteredTest(int argc, char *argv[]);

} // namespace TamvorinTest

// The body of a test program's main(). With TAMVORIN_TEST_FOLDER_PROGRAM (set
// by tamvorin_add_test for a folder's program) it becomes a registered run
// instead; the file's test class and helpers are unchanged either way.
#ifdef TAMVORIN_TEST_FOLDER_PROGRAM
#define TAMVORIN_TEST_ENTRY(TestObject)                                  \
    static int tamvorinTestRun_##TestObject(int argc, char *argv[]);     \
    static const bool tamvorinTestRegistered_##TestObject =              \
        TamvorinTest::registerTest(__FILE__, &tamvorinTestRun_##TestObject); \
    static int tamvorinTestRun_##TestObject(int argc, char *argv[])
#else
#define TAMVORIN_TEST_ENTRY(TestObject) int main(int argc, char *argv[])
#endif

// Like QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN, with isolate() first.
#define TAMVORIN_TEST_MAIN_IMPL(TestObject, AppClass)                    \
    TAMVORIN_TEST_ENTRY(TestObject)                                      \
    {                                                                    \
        TamvorinTest::isolate(#TestObject);                              \
        AppClass app(argc, argv);                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                         \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }

#define TAMVORIN_TEST_GUILESS_MAIN(TestObject)                           \
    TAMVORIN_TEST_ENTRY(TestObject)                                      \
    {                                                                    \
        TamvorinTest::isolate(#TestObject);                              \
        QCoreApplication app(argc, argv);                                \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }

#define TAMVORIN_TEST_GUI_MAIN(TestObject) TAMVORIN_TEST_MAIN_IMPL(TestObject, QGuiApplication)
#define TAMVORIN_TEST_WIDGETS_MAIN(TestObject) TAMVORIN_TEST_MAIN_IMPL(TestObject, QApplication)
