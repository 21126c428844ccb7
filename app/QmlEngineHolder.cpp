#include "QmlEngineHolder.h"

#include "libraries/TamvorinUi/dbactions/DataBaseActionsInterface.h"

#include "core/database/FileHelper.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"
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

void QmlEngineHolder::initDataBaseActionsInterface(Tamvorin::DataBaseController *dataBaseController,
                                                   Tamvorin::ReportXmlDataController *reportXmlDataController)
{
    TamvorinUi::DataBaseActionsInterface *actions = TamvorinUi::DataBaseActionsInterface::instance();
    actions->setDatabaseController(dataBaseController);
    actions->setReportDataHolder(reportXmlDataController);
}

void QmlEngineHolder::initMeasurementInterfaces(const QString &dataPath,
                                                Tamvorin::DataBaseController *dataBaseController,
                                                Tamvorin::ReportXmlDataController *reportXmlDataController,
                                                Tamvorin::DeviceProvider *deviceProvider,
                                                Tamvorin::DeviceDataProvider *deviceDataProvider)
{
    Q_UNUSED(dataPath)
    Q_UNUSED(dataBaseController)
    Q_UNUSED(reportXmlDataController)
    Q_UNUSED(deviceDataProvider)
    // [pending: project data] MeasurementInputInterface::setApplicationDataPath(dataPath);
    // MeasurementDataController: setApplicationDataPath, setDataBaseController,
    // setReportXmlDataController, setDeviceProviders(deviceProvider, deviceDataProvider), in this order.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(deviceProvider);
}

} // namespace TamvorinApplication
