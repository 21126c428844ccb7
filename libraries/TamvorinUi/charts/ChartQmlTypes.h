#pragma once

namespace TamvorinUi {

// Registers the painted chart item for QML as "ChartViewItem" in the module
// "TamvorinTypes" 1.0, together with everything of the chart model and the
// workflow that its pages use (registerDataViewQmlTypes(),
// registerControllerQmlTypes()) and the meta types its signals
// carry. The program's one place of QML registration calls it; repeating it
// has no effect. The program must run a QApplication: the plot is a widget.
void registerChartQmlTypes();

} // namespace TamvorinUi
