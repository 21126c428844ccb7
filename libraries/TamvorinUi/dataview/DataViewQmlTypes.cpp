/*
 * Makes the view classes and the types their signals carry known to the Qt type system and to QML
 * under one shared module name and version.
 */
#include "DataViewQmlTypes.h"

#include "DataViewData.h"
#include "DataViewInterface.h"
#include "DeviceDataViewInterface.h"
#include "EditableDataViewInterface.h"
#include "FilterDataViewInterface.h"
#include "RawDataViewInterface.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/MeasurementMetaTypes.h"

#include <QtQml/qqml.h>

namespace TamvorinUi {

namespace {
constexpr const char *Uri = "TamvorinTypes";
constexpr int Major = 1;
constexpr int Minor = 0;
} // namespace

void registerDataViewQmlTypes()
{
    static bool registered = false;
    // The flag is a plain bool read and set without a lock, so calls have to come from one thread.
    if (registered)
        return;
    registered = true;

    Tamvorin::registerMeasurementMetaTypes();
    Tamvorin::WorkflowState::registerMetaTypes();

    // QML creates these objects through a constructor callable without arguments; each view meets
    // this with its defaulted parent.
    qmlRegisterType<Tamvorin::WorkflowState>(Uri, Major, Minor, "WorkflowState");
    qmlRegisterType<DataViewData>(Uri, Major, Minor, "DataViewData");
    qmlRegisterType<DataViewInterface>(Uri, Major, Minor, "DataViewInterface");
    qmlRegisterType<EditableDataViewInterface>(Uri, Major, Minor, "EditableDataViewInterface");
    qmlRegisterType<FilterDataViewInterface>(Uri, Major, Minor, "FilterDataViewInterface");
    qmlRegisterType<DeviceDataViewInterface>(Uri, Major, Minor, "DeviceDataViewInterface");
    qmlRegisterType<RawDataViewInterface>(Uri, Major, Minor, "RawDataViewInterface");
}

} // namespace TamvorinUi
