#pragma once

#include <QPointer>
#include <QString>

#include <QQmlEngine>

namespace Tamvorin {
class DataBaseController;
class DeviceDataProvider;
class DeviceProvider;
class ReportXmlDataController;
} // namespace Tamvorin

namespace TamvorinApplication {

// The one process-wide object through which the application shell reaches
// the QML engine: it hands the data path, the database and the providers to
// the application-wide data interfaces, publishes the application data folder
// to QML as "appPath" and registers every QML type of the program (module
// "TamvorinTypes" 1.0) with the context properties of the data interfaces.
// Made on first use, never destroyed; GUI thread only.
class QmlEngineHolder
{
public:
    static QmlEngineHolder *instance();

    // Context property "appPath": the application data folder (prepared by
    // the application controller before).
    void setAppPathContextProperty(QQmlEngine *engine);

    // The master-data interfaces: the service company (its set-up clears the
    // report data template), the customers and the measuring locations
    // (those of no customer first).
    void initServiceCompanyInputInterface(const QString &dataPath,
                                          Tamvorin::ReportXmlDataController *reportXmlDataController);
    void initCustomerInputInterface(const QString &dataPath, Tamvorin::DataBaseController *dataBaseController,
                                    Tamvorin::ReportXmlDataController *reportXmlDataController);
    void initLocationInputInterface(const QString &dataPath, Tamvorin::DataBaseController *dataBaseController,
                                    Tamvorin::ReportXmlDataController *reportXmlDataController);
    // The project selection; it also becomes the one the applet controllers read.
    void initProjectManagementInterface(Tamvorin::DataBaseController *dataBaseController);

    // Hands the database and the report data writer (it fills
    // "ObjectValues.xml" during the CSV import) to the database actions
    // (backup, restore, CSV import).
    void initDataBaseActionsInterface(Tamvorin::DataBaseController *dataBaseController,
                                      Tamvorin::ReportXmlDataController *reportXmlDataController);

    // Hands the data path, the database, the report data writer and the
    // providers to the measurement input interface and the measurement data
    // controller (which from then on gets the data provider of the applet on
    // screen), and the device provider to DeviceProviderSingleton.
    void initMeasurementInterfaces(const QString &dataPath, Tamvorin::DataBaseController *dataBaseController,
                                   Tamvorin::ReportXmlDataController *reportXmlDataController,
                                   Tamvorin::DeviceProvider *deviceProvider,
                                   Tamvorin::DeviceDataProvider *deviceDataProvider);

    // Registers the QML types, meta types and context properties of the
    // program on the engine; once, before the root QML file is loaded.
    // The same as registerTypes() followed by setContextProperties().
    void registerQmlTypes(QQmlEngine *engine);
    // The types, meta types and the import path: all that compiling the QML
    // files needs, so that they can compile while the controller is made.
    void registerTypes(QQmlEngine *engine);
    // The context properties of the data interfaces (made and set up by the
    // application controller) and the constant values; before the root
    // object is created.
    void setContextProperties(QQmlEngine *engine);

    QQmlEngine *engine() const { return m_engine; }

    // The registration's module and the constant context property values.
    static const char *const TypesUri;
    static const QString QrCodeItemFile;

private:
    QmlEngineHolder() = default;

    QPointer<QQmlEngine> m_engine;
};

} // namespace TamvorinApplication
