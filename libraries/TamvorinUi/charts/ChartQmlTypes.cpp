#include "ChartQmlTypes.h"

#include "ChartViewItem.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QtQml/qqml.h>

namespace TamvorinUi {

void registerChartQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    registerDataViewQmlTypes();
    registerControllerQmlTypes();
    qRegisterMetaType<Tamvorin::LoggedDataType>("Tamvorin::LoggedDataType");
    qRegisterMetaType<QList<Tamvorin::MeasurementValueDescription>>();
    qRegisterMetaType<ChartViewItem *>();
    qmlRegisterType<ChartViewItem>("TamvorinTypes", 1, 0, "ChartViewItem");
}

} // namespace TamvorinUi
