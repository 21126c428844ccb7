/*
 * Makes the controller and chart classes known to Qt's type system and to QML in one guarded call.
 * Meta types come first, so that values carried by signals and properties are known before QML can
 * create the classes using them.
 */
#include "ControllerQmlTypes.h"

#include "AppletControllerBase.h"
#include "AppletControllerM6150.h"
#include "AppletControllerQorbs.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/charts/ChartState.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/MeasurementMetaTypes.h"

#include <QtQml/qqml.h>

namespace TamvorinUi {

namespace {
// registerAppletTypes in the header spells out the same module name and version, so a change here
// must be made there too.
constexpr const char *Uri = "TamvorinTypes";
constexpr int Major = 1;
constexpr int Minor = 0;
} // namespace

void registerControllerQmlTypes()
{
    // A plain flag without a lock, so calls belong in one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    Tamvorin::registerMeasurementMetaTypes();
    Tamvorin::WorkflowState::registerMetaTypes();
    ChartState::registerMetaTypes();
    qRegisterMetaType<ChartSettingsType *>();
    qRegisterMetaType<QList<ChartSettingsType *>>();
    // Registers the list under its unqualified spelling as well, for lookups by that name.
    qRegisterMetaType<QList<ChartSettingsType *>>("QList<ChartSettingsType*>");
    qRegisterMetaType<ChartConfigurationType *>();
    qRegisterMetaType<ChartConfigurationDataCollection *>();
    qRegisterMetaType<Tamvorin::SelectableDevice::SelectableDeviceType>();
    qRegisterMetaType<Tamvorin::QorbsIdType>("Tamvorin::QorbsIdType");

    // qmlRegisterType needs a default constructor; the controllers provide it through default
    // arguments, which must therefore stay.
    qmlRegisterType<AppletControllerBase>(Uri, Major, Minor, "AppletControllerBase");
    qmlRegisterType<AppletControllerQorbs>(Uri, Major, Minor, "AppletControllerQorbs");
    qmlRegisterType<AppletControllerM6150>(Uri, Major, Minor, "AppletControllerM6150");
    qmlRegisterType<ChartState>(Uri, Major, Minor, "ChartState");
    qmlRegisterType<ChartSettingsType>(Uri, Major, Minor, "ChartSettingsType");
    qmlRegisterType<ChartConfigurationType>(Uri, Major, Minor, "ChartConfigurationType");
}

} // namespace TamvorinUi
