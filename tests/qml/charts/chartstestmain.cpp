// Qt Quick Test runner of the chart pages: a widget application (the chart's
// plot is a widget), the chart types registered as the program registers
// them, the application's device provider and the images folder.
#include "ChartTestFeeder.h"
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"

#include "core/database/FileHelper.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class ChartsTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        TamvorinUi::registerChartQmlTypes();
        qmlRegisterType<ChartTestFeeder>("TamvorinTest", 1, 0, "ChartTestFeeder");
    }
};

int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlChartTests");
    QApplication app(argc, argv);
    Tamvorin::FileHelper::initApplicationData(nullptr, nullptr);
    Tamvorin::DeviceProvider provider;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
    ChartsTestSetup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_charts", nullptr, &setup);
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "chartstestmain.moc"
