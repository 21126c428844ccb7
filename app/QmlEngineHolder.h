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

    // [pending: project data] initServiceCompanyInputInterface(dataPath,
    // reportXmlDataController), initCustomerInputInterface(dataPath,
    // dataBaseController, reportXmlDataController) and
    // initLocationInputInterface(dataPath, dataBaseController,
    // reportXmlDataController) join here with the project data interfaces.

    // Hands the database and the report data writer (it fills
    // "ObjectValues.xml" during the CSV import) to the database actions
    // (backup, restore, CSV import).
    void initDataBaseActionsInterface(Tamvorin::DataBaseController *dataBaseController,
                                      Tamvorin::ReportXmlDataController *reportXmlDataController);

    // Hands the data path, the database, the report data writer and the
    // providers to the measurement interfaces and the device provider to
    // DeviceProviderSingleton. [pending: project data] the measurement input
    // interface and the measurement data controller join the receivers.
    void initMeasurementInterfaces(const QString &dataPath, Tamvorin::DataBaseController *dataBaseController,
                                   Tamvorin::ReportXmlDataController *reportXmlDataController,
                                   Tamvorin::DeviceProvider *deviceProvider,
                                   Tamvorin::DeviceDataProvider *deviceDataProvider);

    // Registers the QML types, meta types and context properties of the
    // program on the engine; once, before the root QML file is loaded.
    void registerQmlTypes(QQmlEngine *engine);

    QQmlEngine *engine() const { return m_engine; }

    // The registration's module and the constant context property values.
    static const char *const TypesUri;
    static const QString QrCodeItemFile;

private:
    QmlEngineHolder() = default;

    QPointer<QQmlEngine> m_engine;
};

} // namespace TamvorinApplication
