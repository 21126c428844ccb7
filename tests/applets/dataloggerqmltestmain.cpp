// Qt Quick Test runner for the data-logger applet: the program's controller,
// view-model, chart and data-view types in "TamvorinTypes", and a test helper
// "loggerStorage" that puts an SD card written by the storage fixture under
// the controller's storage detection.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "applets/measurement/datalogger/DataLoggerAppletController.h"

#include "app/QmlEngineHolder.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"
#include "libraries/TamvorinUi/logger/DataLoggerTableViewInterface.h"
#include "libraries/TamvorinUi/logger/FileInfoViewInterface.h"
#include "libraries/TamvorinUi/logger/LogProcessContentDataList.h"
#include "libraries/TamvorinUi/logger/LogProcessList.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/memory/LoggedFileData.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/SelectableDevice.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

#include <memory>

// An SD card with two log processes: three files of 10:00 and one of 08:00.
class LoggerStorageHelper : public QObject
{
    Q_OBJECT
public:
    // Writes the whole card before a controller can see it: the memory folder first, then the
    // logged files, and the link file once all of them have been added.
    LoggerStorageHelper()
    {
        m_card.addMemoryFolder();
        // This process has one file, so the time of its first row is also the start of the
        // process.
        TamvorinTest::LoggerStorageFixture::LoggedFile older;
        older.fileName = QStringLiteral("08_00_00.XML");
        older.firstRow = QDateTime(QDate(2025, 3, 5), QTime(8, 0));
        older.processStart = older.firstRow;
        m_card.addLoggedFile(older);
        // The three files share the process start 10:00 while their first rows move on by an hour:
        // 10:00, 11:00 and 12:00. That common start is what makes them one process and keeps them
        // apart from the 08:00 file.
        for (int i = 0; i < 3; ++i) {
            TamvorinTest::LoggerStorageFixture::LoggedFile file;
            file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(10 + i, 0));
            file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
            // The name follows from the first row: i = 1 gives 11:00 and so "11_00_00.XML", the
            // same pattern as the name written out for the older file.
            file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
            m_card.addLoggedFile(file);
        }
        m_card.writeLinkFile();
    }

    // Puts the card under the controller's detection.
    Q_INVOKABLE void attach(QObject *controllerObject)
    {
        // The cast gives null for a null object or one of another type. The call then changes
        // nothing and reports nothing, so a test that passes the wrong object simply sees no card.
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerAppletController *>(controllerObject)) {
            controller->parser()->setDriveLister(m_card.driveLister());
            // Local copies go below a temporary folder, so a test neither finds nor leaves logs in
            // the user's own storage.
            controller->parser()->setLocalStorageRoot(m_local.path() + QStringLiteral("/LOGGER"));
        }
    }
    // One step of the detection, as its timer makes it.
    Q_INVOKABLE void poll(QObject *controllerObject)
    {
        // Called directly, so a test decides when the detection moves on instead of waiting for
        // the timer.
        if (auto *controller = qobject_cast<TamvorinUi::DataLoggerAppletController *>(controllerObject))
            controller->parser()->storageDetection()->pollStorage();
    }

private:
    TamvorinTest::LoggerStorageFixture m_card;
    // QTemporaryDir deletes its folder when it is destroyed, so this object has to live as long as
    // a controller uses the path.
    QTemporaryDir m_local;
};

class DataLoggerAppletTestSetup : public QObject
{
    Q_OBJECT
public slots:
    // Qt Quick Test finds this slot by its name and signature, and calls it before a test file is
    // loaded. Under another name it would be skipped without an error, and the imports of the
    // tests would fail.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // As the program registers them, with the data interfaces the share page uses.
        TamvorinApplication::QmlEngineHolder::instance()->registerQmlTypes(engine);
        Tamvorin::registerMeasurementMetaTypes();
        const char *uri = "TamvorinTypes";
        qmlRegisterType<Tamvorin::SelectableDevice>(uri, 1, 0, "SelectableDevice");
        qmlRegisterType<Tamvorin::DataObjectModel>(uri, 1, 0, "DataObjectModel");
        qmlRegisterType<Tamvorin::FilterProxyModel>(uri, 1, 0, "FilterProxyModel");
        qmlRegisterType<Tamvorin::LoggedFileData>(uri, 1, 0, "LoggedFileData");
        TamvorinUi::registerDataViewQmlTypes();
        TamvorinUi::registerControllerQmlTypes();
        TamvorinUi::registerChartQmlTypes();
        qmlRegisterType<TamvorinUi::DataLoggerAppletController>(uri, 1, 0, "DataLoggerAppletController");
        qmlRegisterType<TamvorinUi::LogProcessList>(uri, 1, 0, "LogProcessList");
        qmlRegisterType<TamvorinUi::LogProcessContentDataList>(uri, 1, 0, "LogProcessContentDataList");
        qmlRegisterType<TamvorinUi::DataLoggerTableViewInterface>(uri, 1, 0, "DataLoggerTableViewInterface");
        qmlRegisterType<TamvorinUi::FileInfoViewInterface>(uri, 1, 0, "FileInfoViewInterface");
        qmlRegisterType<TamvorinUi::StorageContentViewInterface>(uri, 1, 0, "StorageContentViewInterface");
        // Type registrations hold for the whole process, but a context property belongs to one
        // engine, so it is set on the engine passed in. The engine does not take ownership of the
        // helper.
        engine->rootContext()->setContextProperty(QStringLiteral("loggerStorage"), &m_storage);
    }

private:
    // One card serves the whole run: it is not rebuilt between tests, so what one test changes on
    // it stays changed for the next.
    LoggerStorageHelper m_storage;
};

// The chart item paints with widgets' help: a QApplication is needed.
int main(int argc, char **argv)
{
    TamvorinTest::isolate("QmlDataLoggerAppletTests");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    // Set before the tests run, so that controllers created from QML find a provider. It is
    // declared before the setup object and therefore outlives it.
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    DataLoggerAppletTestSetup setup;
    // The null source folder in the next call makes the runner search the current directory for
    // tests unless -input names another place.
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = quick_test_main_with_setup(argc, argv, "tamvorin_qml_datalogger", nullptr, &setup);
    // The singleton holds a plain pointer to a local of main, so it is cleared before that local
    // goes out of scope.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    return result;
}

#include "dataloggerqmltestmain.moc"
