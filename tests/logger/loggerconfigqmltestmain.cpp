// Qt Quick Test runner for the logger configuration types, registered in
// "TamvorinTypes" under the names the program gives them.
#include "TestEnvironment.h"

#include "core/logger/config/AvailableQorbsSensType.h"
#include "core/logger/config/AvailableQorbsSensorDataType.h"
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigTriggerTypes.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class LoggerConfigQmlTestSetup : public QObject
{
    Q_OBJECT
public slots:
    // Quick Test finds this slot by its name and signature through the meta-object system, so
    // after a rename it would no longer be called. The types have to be registered before a test
    // document imports TamvorinTypes 1.0, or the import fails.
    void qmlEngineAvailable(QQmlEngine *)
    {
        qmlRegisterType<Tamvorin::AvailableQorbsSensType>("TamvorinTypes", 1, 0, "AvailableQorbsSensType");
        qmlRegisterType<Tamvorin::AvailableQorbsSensorDataType>("TamvorinTypes", 1, 0, "AvailableQorbsSensorDataType");
        qmlRegisterType<Tamvorin::LoggerConfigStartTriggerType>("TamvorinTypes", 1, 0, "LoggerConfigStartTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigStopTriggerType>("TamvorinTypes", 1, 0, "LoggerConfigStopTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigAlertTriggerType>("TamvorinTypes", 1, 0, "LoggerConfigAlertTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigDataType>("TamvorinTypes", 1, 0, "LoggerConfigDataType");
    }
};

int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlLoggerConfigTests");
    QGuiApplication app(argc, argv);
    // Has to outlive the test run, which gets only its address; main's stack holds it until the
    // run returns.
    LoggerConfigQmlTestSetup setup;
    // Records this source file's path, which QtTest uses to look up test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return quick_test_main_with_setup(argc, argv, "tamvorin_qml_loggerconfig", nullptr, &setup);
}

#include "loggerconfigqmltestmain.moc"
