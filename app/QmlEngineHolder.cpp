/*
 * Passes the data path, the database controller, the report data controller and the device
 * providers on to the application-wide interface objects that QML and the applet controllers work
 * with. Each init method fetches its shared object and sets it up in place; the pointers go
 * straight through and none is kept in the holder. The methods do not call one another, so the
 * caller decides their order, but they have to run before setContextProperties() publishes the
 * interfaces to QML.
 */
#include "QmlEngineHolder.h"

#include "libraries/TamvorinUi/controller/AppletControllerServices.h"
#include "libraries/TamvorinUi/dbactions/DataBaseActionsInterface.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"
#include "libraries/TamvorinUi/project/ServiceCompanyInputInterface.h"

#include "core/database/FileHelper.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace TamvorinApplication {

// The local static is initialised once, on the first call, and later calls return the same
// pointer.
QmlEngineHolder *QmlEngineHolder::instance()
{
    // Never destroyed: QML may still read the context properties while the
    // engine is torn down.
    static QmlEngineHolder *holder = new QmlEngineHolder();
    return holder;
}

void QmlEngineHolder::setAppPathContextProperty(QQmlEngine *engine)
{
    // Set on the root context, so every QML document of this engine can read it. The path is read
    // once, at this call; a folder chosen later reaches QML only when this runs again.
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
    // The input interface first: it makes the controller and follows its model.
    TamvorinUi::MeasurementInputInterface::getInstance()->setApplicationDataPath(dataPath);
    // The controller gets the same data path as the input interface above; change both together,
    // or the two work on different folders.
    TamvorinUi::MeasurementDataController *controller = TamvorinUi::MeasurementDataController::getInstance();
    controller->setApplicationDataPath(dataPath);
    controller->setDataBaseController(dataBaseController);
    controller->setReportXmlDataController(reportXmlDataController);
    controller->setDeviceProviders(deviceProvider, deviceDataProvider);
    // Handed over only after the path, database, report data and providers are set, so the applet
    // controllers never receive a half-prepared controller.
    TamvorinUi::AppletControllerServices::setMeasurementDataController(controller);
    // The same provider the controller got above, so code that asks the singleton reaches the same
    // devices.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(deviceProvider);
}

void QmlEngineHolder::initServiceCompanyInputInterface(const QString &dataPath,
                                                       Tamvorin::ReportXmlDataController *reportXmlDataController)
{
    TamvorinUi::ServiceCompanyInputInterface *service = TamvorinUi::ServiceCompanyInputInterface::getInstance();
    // The report data controller goes in before the data path here, while the customer and
    // location interfaces take it last.
    service->setReportXmlDataController(reportXmlDataController);
    service->setApplicationDataPath(dataPath);
}

void QmlEngineHolder::initCustomerInputInterface(const QString &dataPath,
                                                 Tamvorin::DataBaseController *dataBaseController,
                                                 Tamvorin::ReportXmlDataController *reportXmlDataController)
{
    TamvorinUi::CustomerInputInterface *customers = TamvorinUi::CustomerInputInterface::getInstance();
    customers->setDataBaseController(dataBaseController);
    customers->setApplicationDataPath(dataPath);
    customers->setReportXmlDataController(reportXmlDataController);
}

void QmlEngineHolder::initLocationInputInterface(const QString &dataPath,
                                                 Tamvorin::DataBaseController *dataBaseController,
                                                 Tamvorin::ReportXmlDataController *reportXmlDataController)
{
    TamvorinUi::LocationInputInterface *locations = TamvorinUi::LocationInputInterface::getInstance();
    // The 0 is the customer whose locations are listed at first: none, so the list starts with
    // locations that belong to no customer.
    locations->setDataBaseController(dataBaseController, 0);
    locations->setApplicationDataPath(dataPath);
    locations->setReportXmlDataController(reportXmlDataController);
}

void QmlEngineHolder::initProjectManagementInterface(Tamvorin::DataBaseController *dataBaseController)
{
    TamvorinUi::ProjectManagementInterface *projects = TamvorinUi::ProjectManagementInterface::getInstance();
    projects->setDataBaseController(dataBaseController);
    // The applet controllers get the very object that was just given the database, so they and the
    // project pages share one selection.
    TamvorinUi::AppletControllerServices::setProjectSelection(projects);
}

} // namespace TamvorinApplication
