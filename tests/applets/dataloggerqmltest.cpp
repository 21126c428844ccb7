// QML tests of the data-logger applet, on the generic applet runner with the
// program's data interfaces: a test helper "loggerStorage" that puts an SD
// card written by the storage fixture under the controller's storage
// detection.
#include "AppletQmlTest.h"
#include "logger/LoggerStorageFixture.h"

#include "applets/measurement/datalogger/DataLoggerAppletController.h"

#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

// An SD card with two log processes: three files of 10:00 and one of 08:00.
class LoggerStorageHelper : public QObject
{
    Q_OBJECT
public:
    explicit LoggerStorageHelper(QObject *parent)
        : QObject(parent)
    {
        m_card.addMemoryFolder();
        TamvorinTest::LoggerStorageFixture::LoggedFile older;
        older.fileName = QStringLiteral("08_00_00.XML");
        older.firstRow = QDateTime(QDate(2025, 3, 5), QTime(8, 0));
        older.processStart = older.firstRow;
        m_card.addLoggedFile(older);
        for (int i = 0; i < 3; ++i) {
            TamvorinTest::LoggerStorageFixture::LoggedFile file;
            file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(10 + i, 0));
            file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
            file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
            m_card.addLoggedFile(file);
        }
        m_card.writeLinkFile();
    }

    // Puts the card under the controller's detection.
    Q_INVOKABLE void attach(QObject *controllerObject)
    {
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerAppletController *>(controllerObject)) {
            controller->parser()->setDriveLister(m_card.driveLister());
            controller->parser()->setLocalStorageRoot(m_local.path() + QStringLiteral("/LOGGER"));
        }
    }
    // One step of the detection, as its timer makes it.
    Q_INVOKABLE void poll(QObject *controllerObject)
    {
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerAppletController *>(controllerObject))
            controller->parser()->storageDetection()->pollStorage();
    }

private:
    TamvorinTest::LoggerStorageFixture m_card;
    QTemporaryDir m_local;
};

namespace {
const TamvorinTest::AppletQmlTestSetUp loggerStorage([](QQmlEngine *engine) {
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    engine->rootContext()->setContextProperty(QStringLiteral("loggerStorage"), new LoggerStorageHelper(engine));
});
} // namespace

#include "dataloggerqmltest.moc"
