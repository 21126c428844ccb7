#pragma once

#include <QString>

namespace TamvorinTest {

// Points HOME and the XDG folders at a fresh temporary folder, switches on
// QStandardPaths' test mode and sets an organisation name of the tests, so
// that no test reads or writes the user's settings or data. Call it before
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

// Like QTEST_MAIN / QTEST_GUILESS_MAIN / QTEST_APPLESS_MAIN, with isolate() first.
#define TAMVORIN_TEST_MAIN_IMPL(TestObject, AppClass)                    \
    int main(int argc, char *argv[])                                     \
    {                                                                    \
        TamvorinTest::isolate(#TestObject);                              \
        AppClass app(argc, argv);                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                         \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }

#define TAMVORIN_TEST_GUILESS_MAIN(TestObject)                           \
    int main(int argc, char *argv[])                                     \
    {                                                                    \
        TamvorinTest::isolate(#TestObject);                              \
        QCoreApplication app(argc, argv);                                \
        TestObject tc;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                       \
        return QTest::qExec(&tc, argc, argv);                            \
    }

#define TAMVORIN_TEST_GUI_MAIN(TestObject) TAMVORIN_TEST_MAIN_IMPL(TestObject, QGuiApplication)
#define TAMVORIN_TEST_WIDGETS_MAIN(TestObject) TAMVORIN_TEST_MAIN_IMPL(TestObject, QApplication)
