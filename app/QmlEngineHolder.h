#pragma once

#include <QPointer>
#include <QString>

#include <QQmlEngine>

namespace Tamvorin {
class DataBaseController;
class DeviceDataProvider;
class DeviceProvider;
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

    // Hands the database to the database actions (backup, restore, CSV
    // import). [pending: report data] the report data writer follows.
    void initDataBaseActionsInterface(Tamvorin::DataBaseController *dataBaseController);

    // Hands the data path, the database and the providers to the measurement
    // interfaces and the device provider to DeviceProviderSingleton.
    // [pending: report data, project data] the report data writer joins the
    // arguments, the measurement input interface and the measurement data
    // controller the receivers.
    void initMeasurementInterfaces(const QString &dataPath, Tamvorin::DataBaseController *dataBaseController,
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
