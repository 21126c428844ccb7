// QML tests of the logger-configuration applet, on the generic applet runner:
// a German default locale (decimal comma), and a test helper "pluggedLogger"
// that puts a logger (serial-port list and drive) under the controller's
// detection.
#include "AppletQmlTest.h"
#include "logger/PluggedLoggerFixture.h"

#include "applets/measurement/dataloggerconfig/DataLoggerConfigAppletController.h"

#include "core/logger/config/LoggerConfig.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

class PluggedLoggerHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A fresh logger (and its drive) for the controller, plugged.
    Q_INVOKABLE void attach(QObject *controllerObject)
    {
        m_logger = std::make_unique<TamvorinTest::PluggedLoggerFixture>();
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerConfigAppletController *>(controllerObject)) {
            Tamvorin::LoggerConfig *config = controller->loggerConfig();
            config->storageDetection()->setSerialPortLister(m_logger->portLister());
            config->storageDetection()->setDriveLister(m_logger->driveLister());
            // The logger of the previous test is forgotten, as when the applet is left.
            const bool detecting = config->storageDetection()->isDetecting();
            config->stopStorageDetection();
            if (detecting)
                config->startStorageDetection();
        }
    }
    // One step of the detection, as its timer makes it.
    Q_INVOKABLE void poll(QObject *controllerObject)
    {
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerConfigAppletController *>(controllerObject))
            controller->loggerConfig()->storageDetection()->pollStorage();
    }
    Q_INVOKABLE void setPlugged(bool plugged) { m_logger->setPlugged(plugged); }
    // A profile file below CONFIG ("006/310/001").
    Q_INVOKABLE void writeProfile(const QString &folder, const QString &name, const QString &extraLines = QString())
    {
        m_logger->write(QStringLiteral("CONFIG/") + folder + QStringLiteral("/config.cfg"),
                        (QStringLiteral("Config_Version=1.0\r\nProfile_Name=") + name
                         + QStringLiteral("\r\nLogger_Settings=10;0;1;0\r\n") + extraLines)
                                .toUtf8());
    }
    Q_INVOKABLE QString readProfile(const QString &folder) const
    {
        return QString::fromUtf8(m_logger->read(QStringLiteral("CONFIG/") + folder + QStringLiteral("/config.cfg")));
    }
    Q_INVOKABLE QStringList folders(const QString &relative) const
    {
        return m_logger->folders(QStringLiteral("CONFIG/") + relative);
    }

private:
    std::unique_ptr<TamvorinTest::PluggedLoggerFixture> m_logger;
};

namespace {
const TamvorinTest::AppletQmlTestSetUp pluggedLogger([](QQmlEngine *engine) {
    // Limits are typed as a German technician types them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    engine->rootContext()->setContextProperty(QStringLiteral("pluggedLogger"), new PluggedLoggerHelper(engine));
});
} // namespace

#include "dataloggerconfigqmltest.moc"
