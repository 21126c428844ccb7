// The module TamvorinUi.ChartPlot of the chart item: its library registers
// the item when it is loaded (by the module's plugin, on the first import).
#include "ChartViewItem.h"

#include <QtQml/qqml.h>

namespace {

const bool chartItemRegistered = [] {
    qRegisterMetaType<TamvorinUi::ChartViewItem *>();
    qmlRegisterType<TamvorinUi::ChartViewItem>("TamvorinUi.ChartPlot", 1, 0, "ChartViewItem");
    return true;
}();

} // namespace
