// Qt Quick Test runner for the live-data applet: the program's controller,
// chart and data-view types in "TamvorinTypes" on an application device
// provider without instrument, as the program registers them.
#include "TestEnvironment.h"

#include "applets/measurement/skarveth/SkarvethAppletController.h"

#include "app/QmlEngineHolder.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/SelectableDevice.h"

#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class SkarvethAppletTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // As the program registers them, with the data interfaces the share page uses.
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(engine);
        qmlRegisterType<TamvorinUi::SkarvethAppletController>("TamvorinTypes", 1, 0, "SkarvethAppletController");
    }
};

// The chart item paints with widgets' help: a QApplication is needed.
int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlSkarvethAppletTests");
    QApplication app(argc, argv);
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    SkarvethAppletTestSetup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_skarveth", nullptr, &setup);
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "skarvethqmltestmain.moc"
