#pragma once

namespace TamvorinUi {

// Registers the painted chart item for QML as "ChartViewItem" in the module
// "TamvorinUi.ChartPlot" 1.0, together with everything of the chart model and
// the workflow that its pages use (registerDataViewQmlTypes(),
// registerControllerQmlTypes()) and the meta types its signals carry. For
// programs that link tamvorin_ui_charts (tests, benchmarks); the program
// registers the rest itself and gets the item from the module's plugin.
// Repeating it has no effect. The program must run a QApplication: the plot
// is a widget.
void registerChartQmlTypes();

} // namespace TamvorinUi
