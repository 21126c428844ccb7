// The program's QML vocabulary, in one place: every class that QML creates or
// whose enumerations QML reads is registered here, creatable, in the module
// "TamvorinTypes" 1.0 under its class name without namespace; and the context
// properties of the application-wide data interfaces are set here.
//
// Adding a type is one line in the list below (plus its include); an applet
// adds its types to its module's table (registerMeasurementAppletTypes(),
// registerSettingsAppletTypes()). A line
// marked [pending: ...] names a type whose class joins the program later;
// it becomes a registration when that class exists.

#include "QmlEngineHolder.h"

#include "applets/measurement/MeasurementAppletTypes.h"
#include "applets/settings/SettingsAppletTypes.h"


#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"
#include "libraries/TamvorinUi/dbactions/DataBaseActionsInterface.h"
#include "libraries/TamvorinUi/media/MediaQmlTypes.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementDataModel.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectDataModels.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"
#include "libraries/TamvorinUi/project/ServiceCompanyInputInterface.h"
#include "libraries/TamvorinUi/services/DelayedTaskManager.h"

#include "core/device/DeviceData.h"
#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/device/memory/DeviceMemory.h"
#include "core/device/memory/DeviceMemoryDataValue.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/device/memory/DeviceMemoryMeasurementValue.h"


#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/OrderType.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace TamvorinApplication {

const char *const QmlEngineHolder::TypesUri = "TamvorinTypes";
const QString QmlEngineHolder::QrCodeItemFile =
    QStringLiteral("qrc:/TamvorinUi/Media/media/QrCodeItemScodes.qml");

namespace {
template <typename T>
void type(const char *qmlName)
{
    qmlRegisterType<T>(QmlEngineHolder::TypesUri, 1, 0, qmlName);
}

// Makes `name` resolve to T in signal, slot and property signatures.
template <typename T>
void metaType(const char *name)
{
    qRegisterMetaType<T>(name);
}

// Context properties of the root context. Objects that C++ owns are marked
// so, so that QML never collects one it was handed.
class ContextProperties
{
public:
    explicit ContextProperties(QQmlEngine *engine)
        : m_context(engine->rootContext())
    {
    }
    void object(const QString &name, QObject *object)
    {
        if (object)
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        m_context->setContextProperty(name, object);
    }
    void value(const QString &name, const QVariant &value) { m_context->setContextProperty(name, value); }

private:
    QQmlContext *m_context;
};
} // namespace

void QmlEngineHolder::registerQmlTypes(QQmlEngine *engine)
{
    registerTypes(engine);
    setContextProperties(engine);
}

void QmlEngineHolder::setContextProperties(QQmlEngine *engine)
{
    ContextProperties context(engine);
    // Internal features (controls for the maker's own staff) stay hidden in this edition.
    context.value(QStringLiteral("enableInternalFeatures"), false);

    // Application-wide data interfaces.
    context.object(QStringLiteral("serviceInterface"), TamvorinUi::ServiceCompanyInputInterface::getInstance());
    context.object(QStringLiteral("dbActionsInterface"), TamvorinUi::DataBaseActionsInterface::instance());
    context.object(QStringLiteral("customerInterface"), TamvorinUi::CustomerInputInterface::getInstance());
    context.object(QStringLiteral("locationInterface"), TamvorinUi::LocationInputInterface::getInstance());
    context.object(QStringLiteral("measurementInterface"), TamvorinUi::MeasurementInputInterface::getInstance());
    context.object(QStringLiteral("measurementDataController"), TamvorinUi::MeasurementDataController::getInstance());
    context.object(QStringLiteral("projectInterface"), TamvorinUi::ProjectManagementInterface::getInstance());

    // Media: the QR-code applet loads its camera item from this address.
    context.value(QStringLiteral("qrCodeItemFile"), QrCodeItemFile);
}

void QmlEngineHolder::registerTypes(QQmlEngine *engine)
{
    m_engine = engine;

    // Measurement data model.
    Tamvorin::registerMeasurementMetaTypes(); // "Tamvorin::MeasurementEntityMultiMap" among them
    type<Tamvorin::SelectableDevice>("SelectableDevice");
    metaType<Tamvorin::SelectableDevice::SelectableDeviceType>("SelectableDevice::SelectableDeviceType");

    // Delayed tasks, list models and database records.
    type<TamvorinUi::DelayedTaskManager>("DelayedTaskManager");
    type<Tamvorin::DataObjectModel>("DataObjectModel");
    metaType<Tamvorin::DataObjectModel *>("DataObjectModel*");
    type<Tamvorin::ContactType>("ContactType");
    metaType<Tamvorin::ContactType *>("ContactType*");
    type<Tamvorin::MeasLocationType>("MeasLocationType");
    metaType<Tamvorin::MeasLocationType *>("MeasLocationType*");
    type<Tamvorin::MeasurementType>("MeasurementType");
    metaType<Tamvorin::MeasurementType *>("MeasurementType*");
    type<Tamvorin::InspectionType>("InspectionType");
    metaType<Tamvorin::InspectionType *>("InspectionType*");
    type<Tamvorin::FilterProxyModel>("FilterProxyModel");
    metaType<Tamvorin::FilterProxyModel *>("FilterProxyModel*");
    type<Tamvorin::DeviceData>("DeviceData");
    // ImagePickerInterface and FilePickerInterface, the hooks of the platform pickers, and
    // ImageFileWriter, through which the signature pad saves its picture:
    TamvorinUi::registerMediaQmlTypes();

    // Orders, project lists, charts and the applet framework's views.
    type<Tamvorin::OrderType>("OrderType");
    type<Tamvorin::MeasLocationType>("RoomType");
    type<TamvorinUi::MeasurementDataModel>("MeasurementDataModel");
    metaType<TamvorinUi::MeasurementDataModel *>("MeasurementDataModel*");
    type<TamvorinUi::OrderDataModel>("OrderDataModel");
    metaType<TamvorinUi::OrderDataModel *>("OrderDataModel*");
    type<TamvorinUi::LocationDataModel>("LocationDataModel");
    metaType<TamvorinUi::LocationDataModel *>("LocationDataModel*");
    type<TamvorinUi::RoomDataModel>("RoomDataModel");
    metaType<TamvorinUi::RoomDataModel *>("RoomDataModel*");
    type<TamvorinUi::InspectionDataModel>("InspectionDataModel");
    metaType<TamvorinUi::InspectionDataModel *>("InspectionDataModel*");
    // The chart pages' types and the meta types the chart item's signals carry,
    // in the order they always had (the item itself is the module
    // TamvorinUi.ChartPlot, loaded on the first chart page):
    TamvorinUi::registerDataViewQmlTypes();
    TamvorinUi::registerControllerQmlTypes();
    qRegisterMetaType<Tamvorin::LoggedDataType>("Tamvorin::LoggedDataType");
    qRegisterMetaType<QList<Tamvorin::MeasurementValueDescription>>();
    // WorkflowState (+ "WorkflowState::WorkflowStateType"), DataViewData, DataViewInterface,
    // EditableDataViewInterface, FilterDataViewInterface, RawDataViewInterface, DeviceDataViewInterface:
    TamvorinUi::registerDataViewQmlTypes();

    // Applet framework and applets.
    // AppletControllerBase, AppletControllerQorbs, AppletControllerM6150, and from the charts ChartState
    // (+ "ChartState::ChartStateType"), ChartSettingsType, ChartConfigurationType:
    TamvorinUi::registerControllerQmlTypes();
    // The applets' controllers and the types of their own pages, one table per applet module.
    TamvorinUi::registerMeasurementAppletTypes();
    TamvorinUi::registerSettingsAppletTypes();

    // Device memory of the device line.
    type<Tamvorin::DeviceMemory>("DeviceMemory");
    type<Tamvorin::DeviceDatabaseEntryValue>("DeviceDatabaseEntryValue");
    type<Tamvorin::DeviceDatabaseEntryList>("DeviceDatabaseEntryList");
    type<Tamvorin::DeviceMemoryDataValue>("DeviceMemoryDataValue");
    type<Tamvorin::DeviceMemoryDataValueList>("DeviceMemoryDataValueList");
    type<Tamvorin::DeviceMemoryMeasurementValue>("DeviceMemoryMeasurementValue");

    // [pending: update check] the download type of the application frame, if it is a C++ type.

    // Qt's modules are found in Qt's QML folder. The copies of their qmldir
    // files in Qt's resources (the default import path
    // "qrc:/qt-project.org/imports") serve only a static Qt: with a shared Qt
    // the engine reads such a copy first, finds no plugin beside it and goes
    // on to Qt's folder, and every module name is looked up in that path too,
    // each look-up walking all resource roots. The documents of Qt's modules
    // stay the compiled ones in the resources (their qmldir files in Qt's
    // folder prefer them).
#ifndef QT_STATIC
    QStringList importPaths = engine->importPathList();
    importPaths.removeAll(QStringLiteral("qrc:/qt-project.org/imports"));
    engine->setImportPathList(importPaths);
#endif
    // The modules with a plugin of their own (TamvorinUi.Scanner, the barcode
    // scanner on Qt Multimedia and zxing-cpp) lie in "qml" beside the program;
    // the engine loads a plugin on its module's first import. Every other
    // module is in the resources, which are searched first.
    engine->addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/qml"));
    engine->addImportPath(QStringLiteral("qrc:///"));
}

} // namespace TamvorinApplication
