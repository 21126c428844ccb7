// Qt Quick Test runner for the logger-configuration applet: the program's
// controller and logger-configuration types in "TamvorinTypes", a German
// default locale (decimal comma), and a test helper "pluggedLogger" that puts
// a logger (serial-port list and drive) under the controller's detection.
#include "TestEnvironment.h"
#include "logger/PluggedLoggerFixture.h"

#include "applets/measurement/dataloggerconfig/DataLoggerConfigAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/logger/config/AvailableQorbsSensType.h"
#include "core/logger/config/AvailableQorbsSensorDataType.h"
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/logger/config/LoggerConfigTriggerTypes.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/SelectableDevice.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <memory>

// Runs the applet's QML tests against a simulated logger instead of real hardware. The main
// function prepares the process and hands a setup object to Qt Quick Test, which passes it the QML
// engine; the setup registers the types the QML imports and publishes the helper to the scripts. A
// script calls attach first, because that creates the fixture the other helper calls work on. It
// then steps the detection with poll, and changes or inspects the simulated drive through the
// remaining calls.
class PluggedLoggerHelper : public QObject
{
    Q_OBJECT
public:
    // A fresh logger (and its drive) for the controller, plugged.
    Q_INVOKABLE void attach(QObject *controllerObject)
    {
        // Made before the cast, so the helper has a fixture even when the argument is not the
        // expected controller.
        m_logger = std::make_unique<TamvorinTest::PluggedLoggerFixture>();
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerConfigAppletController *>(controllerObject)) {
            Tamvorin::LoggerConfig *config = controller->loggerConfig();
            // Both listers are replaced before detection restarts, so its first look already goes
            // to the new fixture.
            config->storageDetection()->setSerialPortLister(m_logger->portLister());
            config->storageDetection()->setDriveLister(m_logger->driveLister());
            // The logger of the previous test is forgotten, as when the applet is left.
            const bool detecting = config->storageDetection()->isDetecting();
            config->stopStorageDetection();
            // Restarts only what was running: a controller that was idle before attach stays idle.
            // The flag has to be read before the stop.
            if (detecting)
                config->startStorageDetection();
        }
    }
    // One step of the detection, as its timer makes it.
    Q_INVOKABLE void poll(QObject *controllerObject)
    {
        // A null or an object of another class fails the cast, and the call does nothing.
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerConfigAppletController *>(controllerObject))
            controller->loggerConfig()->storageDetection()->pollStorage();
    }
    // Needs an earlier attach, as do the file calls below.
    Q_INVOKABLE void setPlugged(bool plugged) { m_logger->setPlugged(plugged); }
    // A profile file below CONFIG ("006/310/001").
    Q_INVOKABLE void writeProfile(const QString &folder, const QString &name, const QString &extraLines = QString())
    {
        // Folder "006/310/001" and name "Roof" give CONFIG/006/310/001/config.cfg with the line
        // Profile_Name=Roof. The extra lines are appended as they are, so each must bring its own
        // \r\n.
        m_logger->write(QStringLiteral("CONFIG/") + folder + QStringLiteral("/config.cfg"),
                        (QStringLiteral("Config_Version=1.0\r\nProfile_Name=") + name
                         + QStringLiteral("\r\nLogger_Settings=10;0;1;0\r\n") + extraLines)
                                .toUtf8());
    }
    Q_INVOKABLE QString readProfile(const QString &folder) const
    {
        // Decodes as UTF-8 to match writeProfile, so names with umlauts come back unchanged.
        return QString::fromUtf8(m_logger->read(QStringLiteral("CONFIG/") + folder + QStringLiteral("/config.cfg")));
    }
    Q_INVOKABLE QStringList folders(const QString &relative) const
    {
        return m_logger->folders(QStringLiteral("CONFIG/") + relative);
    }

private:
    // Null until the first attach; each further attach replaces the fixture and destroys the old
    // one.
    std::unique_ptr<TamvorinTest::PluggedLoggerFixture> m_logger;
};

class DataLoggerConfigAppletTestSetup : public QObject
{
    Q_OBJECT
public slots:
    // Qt Quick Test finds this slot by its name and signature through the meta-object, so renaming
    // it would silently skip the whole setup.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Tamvorin::registerMeasurementMetaTypes();
        const char *uri = "TamvorinTypes";
        // The tests' imports must match this URI and version 1.0, or the QML type is not found.
        qmlRegisterType<Tamvorin::SelectableDevice>(uri, 1, 0, "SelectableDevice");
        qmlRegisterType<Tamvorin::DataObjectModel>(uri, 1, 0, "DataObjectModel");
        qmlRegisterType<Tamvorin::FilterProxyModel>(uri, 1, 0, "FilterProxyModel");
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerControllerQmlTypes();
        qmlRegisterType<TamvorinUi::DataLoggerConfigAppletController>(uri, 1, 0, "DataLoggerConfigAppletController");
        qmlRegisterType<Tamvorin::AvailableQorbsSensType>(uri, 1, 0, "AvailableQorbsSensType");
        qmlRegisterType<Tamvorin::AvailableQorbsSensorDataType>(uri, 1, 0, "AvailableQorbsSensorDataType");
        qmlRegisterType<Tamvorin::LoggerConfigStartTriggerType>(uri, 1, 0, "LoggerConfigStartTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigStopTriggerType>(uri, 1, 0, "LoggerConfigStopTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigAlertTriggerType>(uri, 1, 0, "LoggerConfigAlertTriggerType");
        qmlRegisterType<Tamvorin::LoggerConfigDataType>(uri, 1, 0, "LoggerConfigDataType");
        // The context does not take ownership of the helper, which stays a member of this object.
        engine->rootContext()->setContextProperty(QStringLiteral("pluggedLogger"), &m_logger);
    }

private:
    PluggedLoggerHelper m_logger;
};

int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlDataLoggerConfigAppletTests");
    // Limits are typed as a German technician types them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    Tamvorin::DeviceProvider devices;
    // The singleton is given the address of a local, so it must be reset before main returns.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    DataLoggerConfigAppletTestSetup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_dataloggerconfig", nullptr, &setup);
    // The result is kept in a variable so that this reset runs while the provider still exists.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "dataloggerconfigqmltestmain.moc"
