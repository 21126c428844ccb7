// Qt Quick Test runner for the remote display page, the remote-control
// applets, the data console and the firmware-update applets: the program's controller types in
// "TamvorinTypes" on an application device provider without instrument,
// and the engine's remote-display image providers, as the program has them.
#include "TestEnvironment.h"

#include "applets/measurement/remotecontrol/RemoteControlAppletController.h"
#include "applets/settings/dataconsole/DataConsoleAppletController.h"
#include "applets/settings/fwupdatem6150/FwUpdateM6150AppletController.h"
#include "applets/settings/fwupdateqorbs/FwUpdateQorbsModuleAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"
#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/SelectableDevice.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class RemoteAppletsTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Tamvorin::registerMeasurementMetaTypes();
        qmlRegisterType<Tamvorin::SelectableDevice>("TamvorinTypes", 1, 0, "SelectableDevice");
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerControllerQmlTypes();
        qmlRegisterType<TamvorinUi::RemoteControlAppletController>("TamvorinTypes", 1, 0,
                                                                   "RemoteControlAppletController");
        qmlRegisterType<TamvorinUi::DataConsoleAppletController>("TamvorinTypes", 1, 0, "DataConsoleAppletController");
        qmlRegisterType<TamvorinUi::FwUpdateQorbsModuleAppletController>("TamvorinTypes", 1, 0,
                                                                         "FwUpdateQorbsModuleAppletController");
        qmlRegisterType<TamvorinUi::FwUpdateM6150AppletController>("TamvorinTypes", 1, 0,
                                                                   "FwUpdateM6150AppletController");
        // The page of a fake controller reads the providers a real controller makes.
        TamvorinUi::M6150PixmapProvider::provideIn(engine);
        TamvorinUi::M7250PixmapProvider::provideIn(engine);
    }
};

int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlRemoteAppletsTests");
    QGuiApplication app(argc, argv);
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    RemoteAppletsTestSetup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_remote", nullptr, &setup);
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "remoteqmltestmain.moc"
