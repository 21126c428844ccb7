// Qt Quick Test runner for the validation table and the device-settings
// applets: the program's controller types in "TamvorinTypes" on an
// application device provider without instrument, and the default
// validation table as the context property "defaultValidationValues".
#include "TestEnvironment.h"

#include "applets/measurement/devicesettings/DeviceSettingsSkarvethAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/m6150/settings/DeviceSettings.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/SelectableDevice.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// Prepares each QML engine that Qt Quick Test creates, then runs the tests with an application
// device provider in place. main() publishes the provider through the singleton before the runner
// starts, so types created by the tests can find it there. The runner then hands each new engine
// to the setup object, which registers the types and loads the settings before the test file is
// evaluated. The engine owns the settings object, so the values in the context live as long as
// that engine.
class DeviceSettingsTestSetup : public QObject
{
    Q_OBJECT
public slots:
    // Qt Quick Test finds this slot by its name and signature, so renaming it would silently leave
    // the tests without types and values.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Tamvorin::registerMeasurementMetaTypes();
        const char *uri = "TamvorinTypes";
        qmlRegisterType<Tamvorin::SelectableDevice>(uri, 1, 0, "SelectableDevice");
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerControllerQmlTypes();
        qmlRegisterType<TamvorinUi::DeviceSettingsSkarvethAppletController>(uri, 1, 0,
                                                                          "DeviceSettingsSkarvethAppletController");
        qmlRegisterType<Tamvorin::DeviceSettings>(uri, 1, 0, "DeviceSettings");
        qmlRegisterType<Tamvorin::DeviceSettingsDataValue>(uri, 1, 0, "DeviceSettingsDataValue");
        qmlRegisterType<Tamvorin::DeviceSettingsDataValueList>(uri, 1, 0, "DeviceSettingsDataValueList");
        qmlRegisterType<Tamvorin::DeviceSettingsValidationValues>(uri, 1, 0, "DeviceSettingsValidationValues");
        qmlRegisterType<Tamvorin::DeviceSettingsServiceDongle>(uri, 1, 0, "DeviceSettingsServiceDongle");
        qRegisterMetaType<Tamvorin::DeviceSettingsServiceDongle::DongleProcessState>(
                "DeviceSettingsServiceDongle::DongleProcessState");
        // The engine is the parent, so each engine gets a settings object of its own and deletes
        // it when it goes; the member just points to the latest one.
        m_settings = new Tamvorin::DeviceSettings(engine);
        m_settings->loadDeviceSettings();
        m_settings->loadDeviceValidationValues();
        engine->rootContext()->setContextProperty(QStringLiteral("defaultValidationValues"),
                                                  m_settings->deviceValidationValues());
    }

private:
    Tamvorin::DeviceSettings *m_settings = nullptr;
};

int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlDeviceSettingsTests");
    QGuiApplication app(argc, argv);
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    DeviceSettingsTestSetup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_devicesettings", nullptr, &setup);
    // The provider is a local of main(), so the singleton must let go of it before it is
    // destroyed.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "devicesettingsqmltestmain.moc"
