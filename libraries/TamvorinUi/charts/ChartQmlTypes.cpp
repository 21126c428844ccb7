#include "ChartQmlTypes.h"

#include "ChartViewItem.h"

#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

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
    // The module of the chart item (see CMakeLists.txt), registered on its
    // first import as its library would: the engine then does not load the
    // module's (optional) plugin.
    static const QQmlModuleRegistration chartPlotModule("TamvorinUi.ChartPlot", [] {
        qmlRegisterType<ChartViewItem>("TamvorinUi.ChartPlot", 1, 0, "ChartViewItem");
    });
}

} // namespace TamvorinUi
