#include "QmlEngineHolder.h"

#include "libraries/TamvorinUi/dbactions/DataBaseActionsInterface.h"

#include "core/database/FileHelper.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace TamvorinApplication {

QmlEngineHolder *QmlEngineHolder::instance()
{
    // Never destroyed: QML may still read the context properties while the
    // engine is torn down.
    static QmlEngineHolder *holder = new QmlEngineHolder();
    return holder;
}

void QmlEngineHolder::setAppPathContextProperty(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("appPath"),
                                              QVariant(Tamvorin::FileHelper::appDataPath()));
}

void QmlEngineHolder::initDataBaseActionsInterface(Tamvorin::DataBaseController *dataBaseController)
{
    TamvorinUi::DataBaseActionsInterface::instance()->setDatabaseController(dataBaseController);
    // [pending: report data] ->setReportDataHolder(reportXmlDataController)
}

void QmlEngineHolder::initMeasurementInterfaces(const QString &dataPath,
                                                Tamvorin::DataBaseController *dataBaseController,
                                                Tamvorin::DeviceProvider *deviceProvider,
                                                Tamvorin::DeviceDataProvider *deviceDataProvider)
{
    Q_UNUSED(dataPath)
    Q_UNUSED(dataBaseController)
    Q_UNUSED(deviceDataProvider)
    // [pending: project data] MeasurementInputInterface::setApplicationDataPath(dataPath);
    // MeasurementDataController: setApplicationDataPath, setDataBaseController,
    // setReportXmlDataController, setDeviceProviders(deviceProvider, deviceDataProvider), in this order.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(deviceProvider);
}

} // namespace TamvorinApplication
